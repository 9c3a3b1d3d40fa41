#pragma once
// Finding an entry of the menu bar by the captions on its path ("Fisier", "Deschide"), for
// scripted runs of the program: the tests and the screenshot.

#include <QString>
#include <QStringList>

class QAction;
class QMenuBar;

namespace dds {

// The caption of an entry as shown, without its Alt+letter marker ("&Fisier" gives "Fisier",
// "&&" stands for "&").
QString CaptieFaraAccelerator(const QString& text);

// The texts to show for captions of one menu level: each gets an "&" before its first letter no
// caption before it has taken, when there is one; a caption that has a marker keeps it. Empty
// captions (separators) stay empty.
QStringList CuAcceleratori(const QStringList& captii);

// The text of an entry that shows a name beside its caption ("51.02.01 - Autoritati executive"):
// the name's own "&" doubled, so that it marks no letter. The caption alone without a name.
QString TextCuDenumire(const QString& caption, const QString& denumire);

// Where an entry whose text shows a name keeps its caption, which alone names it in a path.
inline constexpr const char* kProprietateCaptie = "ddsCaptie";

// The caption that names an entry in a path: the kept caption, otherwise its text as shown.
QString CaptieActiune(const QAction& actiune);

// The entry at the end of the path, or null when one of the captions is missing; the captions
// are compared without the Alt+letter markers and without a name shown beside them.
QAction* ActiuneDinMeniu(const QMenuBar& bara, const QStringList& cale);

} // namespace dds
