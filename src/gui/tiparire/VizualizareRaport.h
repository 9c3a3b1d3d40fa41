#pragma once
// The preview window "Vizualizare raport": the pages of a built report, maximised, with the
// commands to print, to move between pages, to zoom and to save the same pages as PDF.

#include "printing/Raport.h"

#include <QDialog>

class QAction;
class QLabel;
class QScrollArea;

namespace dds {

class TTiparireGrile;
class TVederePagina;

// Said by the print command when no printer is installed.
inline constexpr const char* kFaraImprimanta =
    "Nu este instalata nici o imprimanta pe acest calculator.\nPuteti salva raportul cu "
    "\"Salveaza ca PDF\" si il puteti tipari apoi de pe alt calculator.";

class TVizualizareRaport : public QDialog {
    Q_OBJECT
public:
    // The report must outlive the window.
    TVizualizareRaport(const tiparire::TRaport& raport, TTiparireGrile& tiparire,
                       QWidget* parinte = nullptr);

    // The page shown, from 0, and the zoom (screen pixels per layout unit).
    int Pagina() const { return FPagina; }
    double Zoom() const;

    QAction* ActiuneTipareste() const { return FTipareste; }
    QAction* ActiunePrima() const { return FPrima; }
    QAction* ActiuneAnterioara() const { return FAnterioara; }
    QAction* ActiuneUrmatoare() const { return FUrmatoare; }
    QAction* ActiuneUltima() const { return FUltima; }
    QAction* ActiunePotrivirePagina() const { return FPotrivirePagina; }
    QAction* ActiunePotrivireLatime() const { return FPotrivireLatime; }
    QAction* ActiuneMareste() const { return FMareste; }
    QAction* ActiuneMicsoreaza() const { return FMicsoreaza; }
    QAction* ActiuneSalveazaPdf() const { return FSalveazaPdf; }
    QAction* ActiuneExit() const { return FExit; }
    QLabel* IndicatorPagina() const { return FIndicator; }

protected:
    // Keeps the page fitted while the visible area changes size.
    bool eventFilter(QObject* obiect, QEvent* eveniment) override;

private:
    enum class TPotrivire { Libera, Pagina, Latime };

    void ArataPagina(int pagina);
    void Potriveste(TPotrivire potrivire);
    void SchimbaZoom(double pas);
    void Tipareste();
    void SalveazaPdf();

    const tiparire::TRaport& FRaport;
    TTiparireGrile& FTiparire;
    int FPagina = 0;
    TPotrivire FPotrivire = TPotrivire::Latime;
    TVederePagina* FVedere = nullptr;
    QScrollArea* FDerulare = nullptr;
    QLabel* FIndicator = nullptr;
    QAction* FTipareste = nullptr;
    QAction* FPrima = nullptr;
    QAction* FAnterioara = nullptr;
    QAction* FUrmatoare = nullptr;
    QAction* FUltima = nullptr;
    QAction* FPotrivirePagina = nullptr;
    QAction* FPotrivireLatime = nullptr;
    QAction* FMareste = nullptr;
    QAction* FMicsoreaza = nullptr;
    QAction* FSalveazaPdf = nullptr;
    QAction* FExit = nullptr;
};

} // namespace dds
