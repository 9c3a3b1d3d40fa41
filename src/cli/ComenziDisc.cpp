// dds-cli media, burn and drives: the CD/DVD window's media check and writer on one recorder, and
// the removable drives the archive can be copied to.

#include "Arhiva.h"
#include "Comenzi.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "disc/DiscLibburn.h"
#include "lot/ListaTransfer.h"
#include "monthly/Document.h"
#include "qtplatform/QtSettingsStore.h"
#include "transfer/DispozitiveWindows.h"
#include "transfer/ScriereDisc.h"
#include "transfer/StickuriUSB.h"

#include <filesystem>
#include <iostream>

namespace dds::cli {

namespace {

const char* const kFaraInregistrator = "Nici o unitate compatibila CD sau DVD nu este disponibila.";
const char* const kTextFaraDisc = "Nu am nici un disc in unitatea optica, sau am un disc pe care "
                                  "nu-l pot identifica (defect). Va rog introduceti un disc.";

// The recorder the command works on; a drive that cannot be used is refused as the window leaves
// it out of its list.
std::string Inregistrator(IMasterDisc& master) {
    const auto linii = ListaInregistratoare(master);
    if (linii.empty()) {
        throw Eroare(kFaraInregistrator);
    }
    return linii.front().Id;
}

// The file of a pseudo-drive "stdio:PATH"; empty for a real recorder.
std::string FisierImagine(const std::string& drive) {
    const std::string prefix = "stdio:";
    return drive.rfind(prefix, 0) == 0 ? drive.substr(prefix.size()) : std::string();
}

// The disc maker of the command: libburn on the one recorder the user named. A folder is no
// recorder and no disc image, whatever libburn would make of it.
void InstaleazaRecorder(TServicii& servicii, const std::string& drive) {
    std::error_code ec;
    const std::string imagine = FisierImagine(drive);
    if (!imagine.empty() && std::filesystem::is_directory(imagine, ec)) {
        throw Eroare(Formateaza("%s nu este o unitate optica (CD sau DVD writer): %s este un dosar",
                                drive, imagine));
    }
    servicii.PuneFabricaDisc([drive] { return CreeazaMasterLibburn({drive}); });
}

std::string TextStare(const TVerificareMedia& v) {
    return v.Pagina == PaginaDisc::FaraDisc ? kTextFaraDisc : v.InfoStareMedia;
}

} // namespace

int ComandaMedia(TDocument& doc, Argumente args) {
    const std::string drive = ScoateOptiune(args, "--drive");
    VerificaPozitionale(args, 0, 0);
    if (drive.empty()) {
        throw EroareUtilizare("lipseste --drive");
    }
    InstaleazaRecorder(doc.Servicii(), drive);
    const auto master = doc.Servicii().CreeazaMasterDisc();
    const TVerificareMedia v = VerificaMedia(*master, Inregistrator(*master));
    std::cout << v.NumeMedia << "\n"
              << TextStare(v) << "\n"
              << (v.PotScrie ? "writable" : "not writable") << "\n";
    return 0;
}

int ComandaBurn(TDocument& doc, Argumente args) {
    const std::string drive = ScoateOptiune(args, "--drive");
    VerificaPozitionale(args, 1, 1000000);
    if (drive.empty()) {
        throw EroareUtilizare("lipseste --drive");
    }
    TListaFisiereDeTransferat lista;
    for (const std::string& f : args) {
        // Only files are written: a folder would go onto the disc as nothing at all.
        std::error_code ec;
        if (std::filesystem::is_directory(f, ec)) {
            throw Eroare(
                Formateaza("Nu pot scrie pe disc %s: este un dosar; alegeti fisierele din el", f));
        }
        if (const std::string imagine = FisierImagine(drive); !imagine.empty()) {
            NuPesteIntrare(imagine, f);
        }
        const std::filesystem::path cale = std::filesystem::absolute(f);
        lista.QA(cale.string(), cale.filename().string(), "", "");
    }
    InstaleazaRecorder(doc.Servicii(), drive);
    const auto master = doc.Servicii().CreeazaMasterDisc();
    const std::string id = Inregistrator(*master);
    // The window writes only when the check allows it.
    const TVerificareMedia v = VerificaMedia(*master, id);
    if (!v.PotScrie) {
        throw Eroare(v.NumeMedia + " " + TextStare(v));
    }
    try {
        ScrieDisc(*master, id, lista,
                  [](const std::string& mesaj) { std::cout << LinieJurnal(mesaj) << std::endl; });
    } catch (const std::exception& e) {
        throw Eroare(MesajEsecScriere(e));
    }
    return 0;
}

int ComandaDrives(TDocument& doc, Argumente args) {
    VerificaPozitionale(args, 0, 0);
    TServicii& servicii = doc.Servicii();
    servicii.PuneSetari(std::make_shared<QtSettingsStore>(DomeniuSetari::Utilizator));
    servicii.PuneDispozitive(DispozitiveSistem(servicii));
    for (const std::string& linie : TListaInfoUSBDrive(servicii.Dispozitive()).Linii()) {
        std::cout << linie << "\n";
    }
    std::cout << "floppy: " << NumeStareFloppy(servicii.Dispozitive().StareFloppy()) << "\n";
    return 0;
}

} // namespace dds::cli
