/*
 * Opens, locks and saves archives for the commands, and turns their text arguments into units and
 * months. PregatesteDocumentul has to run before DeschideArhivaPentruScriere, because it sets the
 * program name, the dialog and the waiting time on the document that takes the lock. Failures
 * leave as exceptions, with EroareUtilizare for a badly written argument.
 */
#include "Arhiva.h"

#include "Comenzi.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/BlocareArhiva.h"
#include "monthly/Document.h"
#include "platform/Dialog.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>

namespace dds::cli {

namespace {

// The command asks nothing; what the core has to warn about goes to standard error.
class DialogAvertismente : public IDialog {
public:
    // Every question is answered No, so a command never stops to wait for a reply.
    TRaspuns Intreaba(const std::string&, TButoane, TTipMesaj) override { return TRaspuns::Nu; }
    void Arata(const std::string& text, TTipMesaj tip) override {
        if (tip == TTipMesaj::Avertisment || tip == TTipMesaj::Eroare) {
            std::cerr << InlocuiesteTot(text, "\r\n", "\n") << "\n";
        }
    }
};

} // namespace

TBancaDeDate& DeschideArhiva(TDocument& document, const std::string& fisier) {
    return document.Deschide(fisier, false);
}

TBancaDeDate& DeschideArhivaPentruScriere(TDocument& document, const std::string& fisier) {
    try {
        // The lock first: a command that changes the archive never runs without it.
        document.BlocheazaArhiva(fisier);
        return document.Deschide(fisier, true);
    } catch (const EroareArhivaBlocata& e) {
        // Rethrown as a plain Eroare with advice added; other failures pass through unchanged.
        throw Eroare(std::string(e.what()) +
                     " Incercati din nou dupa ce o inchide, sau asteptati-o cu --wait SECUNDE.");
    }
}

void NuPesteIntrare(const std::string& iesire, const std::string& intrare) {
    std::error_code ec;
    // Compares the files themselves, not their names, so another path or a link to the input is
    // caught too. An output that does not exist yet is accepted, since an error here counts as
    // different.
    if (std::filesystem::equivalent(iesire, intrare, ec) && !ec) {
        throw Eroare(Formateaza("Fisierul %s este chiar fisierul citit %s; alegeti alt nume",
                                iesire, intrare));
    }
}

void PregatesteDocumentul(TDocument& document, std::vector<std::string>& args) {
    document.ProgramBlocare = "dds-cli";
    document.Servicii().PuneDialog(std::make_shared<DialogAvertismente>());
    // Presence is tested separately because ScoateOptiune returns an empty string for a missing
    // option, while an empty `--wait=` must be refused.
    if (std::find(args.begin(), args.end(), "--wait") == args.end()) {
        return;
    }
    const std::string text = ScoateOptiune(args, "--wait");
    double secunde = -1;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), secunde);
    // `5s` fails because parsing stops before the end. The negated comparison also rejects NaN,
    // which `secunde < 0` would let through.
    if (ec != std::errc() || p != text.data() + text.size() || !(secunde >= 0) || secunde > 86400) {
        throw EroareUtilizare("--wait cere un numar de secunde intre 0 si 86400: " + text);
    }
    document.AsteptareBlocareSecunde = secunde;
}

void SalveazaArhiva(TDocument& document, const std::string& fisier) {
    document.Banca().PrepTab();
    document.Salveaza(fisier);
}

TUnitate& UnitateaDin(TBancaDeDate& banca, const std::string& cod) {
    TUnitate* u = banca.ListaUnitati.UnitateCuId(cod);
    if (u == nullptr) {
        // Turns an unknown code into an error, so callers get a reference and need no null check.
        throw Eroare("Nu exista unitatea " + cod);
    }
    return *u;
}

Luna LunaDin(const std::string& text) {
    int luna = 0;
    // The whole text must be a number: `3x` stops at the `x` and is refused. The range is left to
    // the Luna constructor, whose Eroare is turned into a usage error below.
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), luna);
    if (ec != std::errc() || p != text.data() + text.size()) {
        throw EroareUtilizare("luna trebuie sa fie un numar de la 1 la 12: " + text);
    }
    try {
        return Luna(luna);
    } catch (const Eroare& e) {
        throw EroareUtilizare(e.what());
    }
}

} // namespace dds::cli
