#pragma once
// The format window "Printare si export de date": the paper format a grid is printed in, with the
// choice remembered for the rest of the day when the user asks for it. A4 and A3 give the page
// report in the preview window, their long variants the continuous-paper print.

#include "platform/Ceas.h"
#include "printing/Raport.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace dds {

class TKvoVirtualGrid;
class TTiparireGrile;

// Where the remembered choice lives, in the current user's settings.
inline constexpr const char* kCheieFormatTiparire = "Software\\Kelvora SOFT\\GenericGridPrint\\1\\";

class TGenericGridPrint : public QDialog {
    Q_OBJECT
public:
    // The entries of the format list, in their order.
    enum TFormat {
        kA4,
        kA3,
        kA4Lung,
        kA3Lung,
        kDotMatrixA4,
        kDotMatrixA3,
        kCsv,
        kXls,
        kXml,
    };

    // Reads the remembered choice: the check box is checked when one was confirmed with it, and
    // the remembered entry is selected when that was today.
    explicit TGenericGridPrint(TTiparireGrile& tiparire, QWidget* parinte = nullptr);

    // The print of a grid: a grid without lines is refused with a message; a choice remembered
    // for today is carried out at once; otherwise the window asks.
    void PrintGrid(TKvoVirtualGrid& grila);

    // 1 when the remembered choice belongs to today.
    int UltimaZi() const { return FUltimaZi; }
    // 1 once a report has been built.
    int NrPaginaDePrintat() const { return FNrPaginaDePrintat; }

    QComboBox* Formate() const { return FFormate; }
    QCheckBox* TineMinte() const { return FTineMinte; }
    QPushButton* ButonOk() const { return FOk; }
    QPushButton* ButonRenunt() const { return FRenunt; }

private:
    // "Ok": refuses a missing or an unusable entry with its message, the window staying open.
    void Ok();
    // Carries out an entry (0 to 3), then remembers it.
    void Executa(int index);
    void Tine(int index);
    // The page report on A4 or A3, stored in the temporary folder while the preview shows it.
    void GenereazaQRP(bool a3);
    // The continuous-paper print, A4 or A3 wide, in the same preview.
    void PrintSd2(bool a3);
    void Previzualizeaza(const tiparire::TRaport& raport);

    TTiparireGrile& FTiparire;
    TKvoVirtualGrid* Grid = nullptr;
    int FUltimaZi = 0;
    int FNrPaginaDePrintat = 0;
    QComboBox* FFormate = nullptr;
    QCheckBox* FTineMinte = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FRenunt = nullptr;
};

// Today's date as the remembered choice writes it (the system's short date form).
std::string TextAzi(ICeas& ceas);

} // namespace dds
