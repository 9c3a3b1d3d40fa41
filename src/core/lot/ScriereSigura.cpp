/*
 * Replaces a group of files in three passes over the same list: write the new contents to
 * temporaries, keep a second name or copy of each existing target, then rename the temporaries
 * over the targets. The vectors temporare and copii run parallel to fisiere, so one index links a
 * target with its new and old content. An error in a pass removes the helper files and throws; in
 * the rename pass the targets already replaced are first put back.
 */
#include "lot/ScriereSigura.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/CopiereFisier.h"
#include "platform/SistemFisiere.h"

#include <algorithm>

namespace dds {

namespace {

namespace fs = std::filesystem;

void Sterge(const fs::path& cale) {
    // The error_code form does not throw, so a file that is already gone or cannot be deleted
    // never hides the Eroare the caller is about to throw.
    std::error_code ec;
    fs::remove(cale, ec);
}

} // namespace

void ScrieFisiereSigur(const std::vector<TFisierDeScris>& fisiere, const TServicii* servicii) {
    std::vector<fs::path> temporare;
    auto curataTemporare = [&temporare] {
        for (const auto& t : temporare) {
            Sterge(t);
        }
    };

    for (const auto& f : fisiere) {
        fs::path temp;
        TFisier h(servicii);
        if (!CreeazaFisierLanga(f.Cale, ".tmp", temp, h)) {
            curataTemporare();
            throw Eroare(Formateaza("Nu pot scrie fisierul %s", TextCale(f.Cale)));
        }
        // Listed before the first byte is written, so that a failed Scrie or Finalizeaza leaves
        // this file to curataTemporare as well.
        temporare.push_back(temp);
        try {
            h.Scrie(f.Continut);
            h.Finalizeaza();
        } catch (const Eroare&) {
            h.Abandoneaza();
            curataTemporare();
            throw Eroare(Formateaza("Nu pot scrie fisierul %s", TextCale(f.Cale)));
        }
    }

    // Copies of the old files, so that a replacement failing midway can be undone.
    std::vector<fs::path> copii(fisiere.size());
    auto curataCopii = [&copii] {
        for (const auto& c : copii) {
            if (!c.empty()) {
                Sterge(c);
            }
        }
    };
    for (std::size_t i = 0; i < fisiere.size(); ++i) {
        std::error_code ec;
        if (!fs::is_regular_file(fisiere[i].Cale, ec)) {
            continue; // nothing to give back
        }
        fs::path copie;
        TFisier h(servicii);
        bool facuta = CreeazaFisierLanga(fisiere[i].Cale, ".bak", copie, h);
        if (facuta) {
            // The file created here only reserved a name, and it has to go because
            // create_hard_link fails when its destination exists. The link keeps the old content
            // reachable once the rename replaces the target's directory entry; where linking
            // fails, a full copy is made.
            h.Abandoneaza();
            Sterge(copie);
            fs::create_hard_link(fisiere[i].Cale, copie, ec);
            if (ec) {
                ec.clear();
                fs::copy_file(fisiere[i].Cale, copie, ec);
            }
            facuta = !ec;
        }
        if (!facuta) {
            Sterge(copie);
            curataCopii();
            curataTemporare();
            throw Eroare(Formateaza("Nu pot inlocui fisierul %s", TextCale(fisiere[i].Cale)));
        }
        copii[i] = copie;
    }

    for (std::size_t i = 0; i < fisiere.size(); ++i) {
        std::error_code ec;
        if (OperatiePermisa(servicii, OperatieFisier::Redenumire, TextCale(fisiere[i].Cale))) {
            fs::rename(temporare[i], fisiere[i].Cale, ec);
        } else {
            ec = std::make_error_code(std::errc::io_error);
        }
        if (ec) {
            // Only targets 0 to i-1 were replaced. An empty entry in copii means the target did
            // not exist before, so undoing means removing it.
            for (std::size_t j = 0; j < i; ++j) {
                std::error_code ec2;
                if (copii[j].empty()) {
                    fs::remove(fisiere[j].Cale, ec2);
                } else {
                    fs::rename(copii[j], fisiere[j].Cale, ec2);
                }
            }
            curataCopii();
            curataTemporare();
            throw Eroare(Formateaza("Nu pot inlocui fisierul %s", TextCale(fisiere[i].Cale)));
        }
    }
    curataCopii();
    // The files of one save mostly share their folder: each folder is sent to the disk once.
    std::vector<fs::path> dosare;
    for (const auto& f : fisiere) {
        const fs::path dosar = f.Cale.parent_path();
        if (std::find(dosare.begin(), dosare.end(), dosar) == dosare.end()) {
            dosare.push_back(dosar);
            SincronizeazaDosar(dosar);
        }
    }
}

} // namespace dds
