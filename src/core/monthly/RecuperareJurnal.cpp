#include "monthly/RecuperareJurnal.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/Celule.h"
#include "engine/Jurnal.h"
#include "engine/Tabel.h"
#include "engine/Unitate.h"
#include "engine/ValueStream.h"
#include "monthly/Document.h"
#include "monthly/Stergere.h"
#include "platform/Ceas.h"
#include "platform/Dialog.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

namespace dds {

namespace {

// The stored cell an address names now, or nothing.
TLinieDate* Linie(TBancaDeDate& banca, const TInregistrareJurnal& i, int& coloana) {
    TUnitate* u = banca.ListaUnitati.UnitateCuId(i.Unitate);
    TTabelDate* t = u == nullptr ? nullptr : u->ListaTabele.TabCuId(i.Tabel);
    TLinieDate* l = t == nullptr ? nullptr : t->ListaLinii.LiniaCuId(i.Linie);
    coloana = t == nullptr ? -1 : t->IndexColoana(i.Coloana);
    return coloana < 0 ? nullptr : l;
}

// Replaces the header of the unit with the record's code, or adds the unit. A header that does
// not read changes nothing.
bool AplicaAntet(TBancaDeDate& banca, const std::string& antet) {
    auto noua = std::make_unique<TUnitate>(&banca);
    try {
        TReader r(antet);
        noua->ReadHeader(r);
    } catch (const Eroare&) {
        return false;
    }
    TUnitate* existenta = banca.ListaUnitati.UnitateCuId(noua->Cod);
    if (existenta == nullptr) {
        banca.ListaUnitati.Add(std::move(noua));
    } else {
        TReader r(antet);
        existenta->ReadHeader(r);
    }
    return true;
}

} // namespace

std::size_t AplicaJurnal(TDocument& document,
                         const std::vector<TInregistrareJurnal>& inregistrari) {
    std::size_t aplicate = 0;
    bool tabeleNoi = false;
    for (const TInregistrareJurnal& i : inregistrari) {
        // Taking a paragraph or unit out, or putting it back, replaces the bank.
        TBancaDeDate& banca = document.Banca();
        if (i.Tip == TTipInregistrare::Unitate) {
            if (AplicaAntet(banca, i.Antet)) {
                ++aplicate;
                tabeleNoi = true;
            }
            continue;
        }
        if (tabeleNoi) {
            banca.PrepTab();
            tabeleNoi = false;
        }
        if (i.Tip != TTipInregistrare::Valoare) {
            try {
                RefaStergereaDinJurnal(document, i);
                ++aplicate;
            } catch (const Eroare&) {
                // What it took out is not there, or what it puts back is there already.
            }
            continue;
        }
        int coloana = -1;
        if (TLinieDate* linie = Linie(banca, i, coloana)) {
            std::make_shared<TCelulaDateBazaImp>(linie, coloana)->SetValue(i.Valoare);
            ++aplicate;
        }
    }
    TBancaDeDate& banca = document.Banca();
    if (tabeleNoi) {
        banca.PrepTab();
    }
    if (aplicate > 0) {
        banca.SetModificat(true);
    }
    return aplicate;
}

namespace {

namespace fs = std::filesystem;

// Keeps the journal under its dated name: a copy when the journal itself stays in use, else the
// journal is renamed. Returns the name, or nothing when even that failed.
std::optional<std::string> Pastreaza(ICeas& ceas, const std::string& arhiva, bool copie) {
    const std::string pastrat = NumeJurnalPastrat(ceas, arhiva);
    std::error_code ec;
    if (copie) {
        fs::copy_file(NumeJurnal(arhiva), pastrat, ec);
    } else {
        fs::rename(NumeJurnal(arhiva), pastrat, ec);
    }
    if (ec) {
        return std::nullopt;
    }
    return pastrat;
}

// Tells the user that a journal was not replayed and where it is kept.
void SpunePastrat(const TServicii& servicii, const std::string& arhiva, const char* motiv) {
    const auto pastrat = Pastreaza(servicii.Ceas(), arhiva, false);
    servicii.Dialog().Arata(Formateaza(motiv, pastrat.value_or(NumeJurnal(arhiva))),
                            TTipMesaj::Avertisment);
}

} // namespace

std::string NumeJurnalPastrat(ICeas& ceas, const std::string& arhiva) {
    const DataOra d = ceas.AcumLocal();
    char stampila[32];
    std::snprintf(stampila, sizeof stampila, "%04d-%02d-%02d_%02d%02d", d.An, d.Luna, d.Zi, d.Ora,
                  d.Minut);
    const std::string baza = NumeJurnal(arhiva) + "." + stampila;
    std::string nume = baza;
    std::error_code ec;
    for (int i = 2; fs::exists(nume, ec); ++i) {
        nume = baza + "_" + std::to_string(i);
    }
    return nume;
}

void PornesteJurnal(TDocument& document) {
    // Nothing replayed below is journaled again: the journal keeps its records.
    document.OpresteJurnalul();
    // Replaying a removal replaces the data bank: it is not held across the replay.
    const std::string arhiva = document.Banca().NumeFisier();
    const TServicii& servicii = document.Servicii();
    if (arhiva.empty()) {
        return;
    }
    const TIdentitateArhiva identitate = IdentitateArhiva(arhiva);
    const std::string jurnal = NumeJurnal(arhiva);
    std::error_code ec;
    std::size_t pastreaza = 0;
    if (fs::exists(jurnal, ec) && fs::file_size(jurnal, ec) > 0 && !ec) {
        std::optional<TContinutJurnal> continut;
        try {
            continut = CitesteJurnal(CitesteFisier(jurnal, &servicii));
        } catch (const Eroare&) {
        }
        if (!continut) {
            SpunePastrat(servicii, arhiva,
                         "Jurnalul de recuperare al arhivei nu poate fi citit; l-am "
                         "pastrat in fisierul %s.");
        } else if (!(continut->Identitate == identitate)) {
            SpunePastrat(servicii, arhiva,
                         "Jurnalul de recuperare a fost scris pentru alta versiune a "
                         "arhivei si nu poate fi aplicat; l-am pastrat in fisierul %s.");
        } else if (!continut->Inregistrari.empty() || continut->Intrerupt) {
            // A journal damaged from its first record (or whose first record is of a kind this
            // program does not know) is a damaged tail with nothing before it: asked about and
            // kept whole like one, never emptied without a word.
            if (servicii.Dialog().Intreaba(kIntrebareRecuperare, TButoane::DaNu,
                                           TTipMesaj::Intrebare) == TRaspuns::Da) {
                // A damaged tail is kept whole beside the archive before it is cut off.
                std::optional<std::string> copie;
                if (continut->Intrerupt) {
                    copie = Pastreaza(servicii.Ceas(), arhiva, true);
                }
                const std::size_t aplicate = AplicaJurnal(document, continut->Inregistrari);
                pastreaza = continut->Sfarsit;
                std::string mesaj = Formateaza("Am recuperat %d modificari.", aplicate);
                if (copie) {
                    mesaj += Formateaza(continut->Inregistrari.empty()
                                            ? "\nJurnalul era deteriorat de la prima "
                                              "inregistrare; jurnalul intreg este pastrat in "
                                              "fisierul %s."
                                            : "\nSfarsitul jurnalului era deteriorat; jurnalul "
                                              "intreg este pastrat in fisierul %s.",
                                        *copie);
                }
                servicii.Dialog().Arata(mesaj, TTipMesaj::Informatie);
            } else {
                Pastreaza(servicii.Ceas(), arhiva, false);
            }
        }
    }
    document.PornesteJurnalul(identitate, pastreaza);
}

} // namespace dds
