#pragma once
// Finding an entry of the menu bar by the captions on its path ("Fisier", "Deschide"), for
// scripted runs of the program: the tests and the screenshot.

#include <QStringList>

class QAction;
class QMenuBar;

namespace dds {

// The entry at the end of the path, or null when one of the captions is missing.
QAction* ActiuneDinMeniu(const QMenuBar& bara, const QStringList& cale);

} // namespace dds
