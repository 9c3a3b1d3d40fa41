#include "lot/ExportLot.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/CopiereFisier.h"
#include "engine/ListaElemConfig.h"
#include "formula/Compilator.h"
#include "lot/ListaTransfer.h"
#include "lot/ScriereSigura.h"
#include "lot/TabelDbf.h"
#include "monthly/Anexe.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"
#include "monthly/LiniiTabelLunar.h"
#include "platform/Cai.h"
#include "platform/Dialog.h"

#include <filesystem>
#include <set>

namespace dds {

namespace fs = std::filesystem;

namespace {

// Pads to two digits: 7 gives "VAL07" and 12 gives "VAL12".
std::string NumeVal(int i) {
    return "VAL" + std::string(i < 10 ? "0" : "") + std::to_string(i);
}

// An empty text passes, so callers check the length first.
bool DoarCifre(const std::string& s) {
    for (const char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// A null field reads as an empty text, so it can go straight into a key or a comparison.
std::string Text(const TTabelDbf& t, std::uint32_t nr, const char* camp) {
    const TValoareDbf v = t.Citeste(nr, camp);
    return v.EsteNul() ? std::string() : v.Text();
}

// Value k (from 1) of every line of the definition added to the working amount `tinta` of the
// catalogue line in the same place; a formula that gives no cell adds nothing.
void AdunaValori(TBancaDeDate& banca, const TTabelGUI* definitie, std::size_t valoare,
                 std::size_t tinta, TListaLiniiTabelLunar& linii) {
    if (definitie == nullptr) {
        return;
    }
    // Lines are paired by position, and the shorter of the two lists ends the loop.
    for (std::size_t i = 0; i < linii.Count() && i < definitie->Linii.size(); ++i) {
        const TLinieTabelGui& lg = *definitie->Linii[i];
        // `valoare` counts from 1 while Valori is indexed from 0. A line with fewer formulas is
        // passed over.
        if (valoare - 1 >= lg.Valori.size()) {
            continue;
        }
        const std::string& formula = lg.Valori[valoare - 1];
        const PCelula celula = CompileazaFormula(banca, formula, formula, true);
        if (celula) {
            // Adds rather than assigns, so several entries with the same item sum into one amount.
            // The caller must clear the working amounts first.
            linii[i].UserValues[tinta] += celula->GetValue();
        }
    }
}

// OCTV: 1 when any of VAL01 to VAL15 is not zero.
void ScrieOctv(TTabelDbf& t, std::uint32_t nr) {
    bool nenul = false;
    for (int k = 1; k <= 15 && !nenul; ++k) {
        nenul = t.Citeste(nr, NumeVal(k)).Suma() != Currency{};
    }
    t.Scrie(nr, "OCTV", TValoareDbf::DinIntreg(nenul ? 1 : 0));
}

// A missing template also says where the templates go and how to make them again.
void ExistaSablon(const fs::path& cale) {
    if (!fs::exists(cale)) {
        const std::string dosar = TextCale(cale.parent_path());
        throw Eroare("Fisierul " + TextCale(cale) +
                     " nu exista!\nSabloanele loturilor (LOT0000 "
                     "si LOT0001, fisierele .DBF si .CDX) trebuie sa fie in dosarul programului, " +
                     dosar + ". Le puteti crea cu comanda: dds-cli lot-template --out \"" + dosar +
                     "\"");
    }
}

} // namespace

// ---- lists ----

TCFSiUnitate& TListaCFSiUnitate::Add(std::unique_ptr<TCFSiUnitate> intrare) {
    Elemente.push_back(std::move(intrare));
    return *Elemente.back();
}

// Makes padding and letter case irrelevant: "21", "a " and "5100" give "21.A.5100". Prepared lines
// and table records both build their keys here, so a change of format reaches both sides together.
std::string CheieLot(const std::string& codform, const std::string& tipind,
                     const std::string& codind) {
    return Formateaza("%s.%s.%s", UpperAscii(Trim(codform)), UpperAscii(Trim(tipind)),
                      UpperAscii(Trim(codind)));
}

std::string TLinieDeExportat::Key() const {
    return CheieLot(CODFORM, TIPIND, CODIND);
}

TLinieDeExportat& TListaLiniiDeExportat::Add(std::unique_ptr<TLinieDeExportat> linie) {
    // The raw pointer is taken before the move empties `linie`. The key is computed once, now: the
    // three code fields must be filled before Add, because a later change would not reach the
    // index.
    TLinieDeExportat* p = linie.get();
    Elemente.push_back(std::move(linie));
    FIndex.emplace(p->Key(), p);
    return *p;
}

// Takes the line out of both the index and the list and gives it to the caller; null means that no
// line has this key. Transfera relies on the removal: what remains in the list has not been
// matched to a record.
std::unique_ptr<TLinieDeExportat> TListaLiniiDeExportat::ExtractWithKey(const std::string& key) {
    const auto it = FIndex.find(key);
    if (it == FIndex.end()) {
        return nullptr;
    }
    TLinieDeExportat* p = it->second;
    FIndex.erase(it);
    for (auto e = Elemente.begin(); e != Elemente.end(); ++e) {
        if (e->get() == p) {
            std::unique_ptr<TLinieDeExportat> r = std::move(*e);
            Elemente.erase(e);
            return r;
        }
    }
    // Reached when the index names a line that the list does not hold, which means the two have
    // fallen out of step.
    throw Eroare("UPS - inregistrarea indexata " + key + " lipseste din lista");
}

// ---- codes and templates ----

std::string CodFormularLot(const std::string& codBuget, TTipAnexa anexa) {
    // The columns follow the order of the annexes, not of the numbers: budget "15" has 98 for
    // annex 2a and 97 for 2b. Budget "10" with annex 2b gives "74"; a budget outside the table
    // gives an empty text.
    struct Coduri {
        const char* Buget;
        const char* Formulare[4]; // annexes 2, 2a, 2b, 2c
    };
    static const Coduri kCoduri[] = {
        {"02", {"21", "22", "23", "24"}},
        {"10", {"72", "73", "74", "75"}},
        {"15", {"96", "98", "97", "95"}},
    };
    int coloana = -1;
    switch (anexa) {
    case TTipAnexa::Anexa2:
        coloana = 0;
        break;
    case TTipAnexa::Anexa2a:
        coloana = 1;
        break;
    case TTipAnexa::Anexa2b:
        coloana = 2;
        break;
    case TTipAnexa::Anexa2c:
        coloana = 3;
        break;
    case TTipAnexa::Anexa2abc:
        // The combined annex has no single form code.
        return {};
    }
    for (const Coduri& c : kCoduri) {
        if (codBuget == c.Buget) {
            return c.Formulare[coloana];
        }
    }
    return {};
}

std::string NumeSablonLot(Luna luna) {
    return luna.IncheieTrimestrul() ? "LOT0000" : "LOT0001";
}

// ---- the window's checks ----

std::optional<TCampuriExportLot> VerificaCampuriExportLot(IDialog& dialog, const TUnitate* unitate,
                                                          const std::string& lot,
                                                          const std::string& destinatie) {
    // A missing unit is reported in the dialog and gives an empty result, while badly formed texts
    // below throw.
    if (unitate == nullptr) {
        dialog.Arata("Nici o unitate selectata?", TTipMesaj::Avertisment);
        return std::nullopt;
    }
    TCampuriExportLot r;
    r.Lot = Trim(lot);
    // The parenthesis is left open on purpose; each message that uses this beginning closes it.
    const std::string inceput =
        "Numele lotului este format din exact 4 cifre. Textul introdus de dvs (\"" + r.Lot + "\"";
    if (r.Lot.size() != 4) {
        throw Eroare(inceput + ") nu este valid.");
    }
    if (!DoarCifre(r.Lot)) {
        throw Eroare(inceput + ") nu este valid intrucat include caractere altele decat cifre.");
    }
    r.Destinatie = Trim(destinatie);
    // The lower limit matters to ExportaLot, which splits the code into its first digit and a
    // remainder that must not be empty.
    if (r.Destinatie.size() < 2 || r.Destinatie.size() > 10) {
        throw Eroare("Codul titular este format din 2 pana la 10 cifre. Va rugam corectati codul "
                     "titular si incercati din nou");
    }
    if (!DoarCifre(r.Destinatie)) {
        throw Eroare("Codul titular este format din 2 pana la 10 cifre. (\"" + r.Destinatie +
                     "\") nu este valid intrucat include caractere altele decat cifre.");
    }
    return r;
}

// ---- export entries ----

TListaCFSiUnitate PregatesteExportLot(TConfiguratorLunar& cfg, TUnitate& unitate, Luna luna) {
    TListaCFSiUnitate r;
    const std::vector<std::string> iteme = unitate.ListaConfig.ByGUID(kConfigCF).Config;
    for (const std::string& item : iteme) {
        TPerCapitol& pc = cfg.ListaCF.Intrare(&unitate, luna, item);
        struct Ascuns {
            TPerCapitol& Pc;
            explicit Ascuns(TPerCapitol& pc) : Pc(pc) { Pc.NuAfisezTabel = true; }
            ~Ascuns() { Pc.NuAfisezTabel = false; }
        } ascuns(pc);
        auto e = std::make_unique<TCFSiUnitate>();
        e->CF = item;
        e->UN = &unitate;
        e->A = &DefinitieAnexa(pc, TTipAnexa::Anexa2a);
        e->B = &DefinitieAnexa(pc, TTipAnexa::Anexa2b);
        e->C = &DefinitieAnexa(pc, TTipAnexa::Anexa2c);
        e->Luna = &DefinitieAnexa(pc, TTipAnexa::Anexa2);
        r.Add(std::move(e));
    }
    return r;
}

// ---- the batch table ----

TReferinteLot CitesteReferinteLot(const TTabelDbf& tabel) {
    TReferinteLot r;
    struct Camp {
        const char* Nume;
        std::string* Referinta;
    };
    // Pairs each column with the member of `r` it fills, so one loop serves all three codes.
    const Camp campuri[] = {{"TIPUNT", &r.TIPUNT}, {"CODSECT", &r.CODSECT}, {"CODORD", &r.CODORD}};
    for (std::uint32_t nr = 1; nr <= tabel.NumarInregistrari(); ++nr) {
        if (tabel.EsteStearsa(nr)) {
            continue;
        }
        for (const Camp& c : campuri) {
            const std::string v = Trim(Text(tabel, nr, c.Nume));
            // Blank values are passed over until the first filled one. From then on every live
            // record must carry the same code, and a blank counts as different.
            if (c.Referinta->empty()) {
                *c.Referinta = v;
            } else if (v != *c.Referinta) {
                throw Eroare(std::string("In fisierul LOT destinatie apar cel putin 2 coduri "
                                         "distincte pentru ") +
                             c.Nume + ": " + *c.Referinta + " si " + v);
            }
        }
    }
    for (const Camp& c : campuri) {
        // A table without live records, or with a column left blank throughout, ends here.
        if (c.Referinta->empty()) {
            throw Eroare(std::string("NU pot determina ") + c.Nume +
                         "; Fisierul LOT nu a fost initializat?");
        }
    }
    return r;
}

TListaLiniiDeExportat PregatesteLiniiLot(TBancaDeDate& banca, const TListaCFSiUnitate& intrari,
                                         Luna luna) {
    TListaLiniiDeExportat r;
    std::set<std::string> iteme;
    for (std::size_t i = 0; i < intrari.Count(); ++i) {
        iteme.insert(intrari[i].CF);
    }
    TUnitateCurentaPastrata pastrata(banca);
    TListaLiniiTabelLunar linii;
    for (const std::string& cf : iteme) {
        for (std::size_t i = 0; i < linii.Count(); ++i) {
            linii[i].UserValues.assign(6, Currency{});
        }
        for (std::size_t e = 0; e < intrari.Count(); ++e) {
            const TCFSiUnitate& intrare = intrari[e];
            if (intrare.CF != cf) {
                continue;
            }
            banca.UnitateImplicita = intrare.UN;
            AdunaValori(banca, intrare.Luna, 6, 0, linii);
            AdunaValori(banca, intrare.Luna, 7, 1, linii);
            AdunaValori(banca, intrare.Luna, 8, 2, linii);
            AdunaValori(banca, intrare.A, 6, 3, linii);
            AdunaValori(banca, intrare.B, 6, 4, linii);
            AdunaValori(banca, intrare.C, 6, 5, linii);
        }

        const std::string cod = DoarLitereSiCifre(cf);
        const std::string buget = cod.substr(0, 2);
        const std::string capitol = cod.size() > 2 ? cod.substr(2, 4) : std::string();
        auto prepara = [&](TTipAnexa anexa, int nrval, std::size_t prima) {
            const std::string form = CodFormularLot(buget, anexa);
            for (std::size_t i = 0; i < linii.Count(); ++i) {
                const TLinieTabelLunar& l = linii[i];
                auto p = std::make_unique<TLinieDeExportat>();
                p->CODFORM = form;
                p->CODIND = capitol + form +
                            std::string(l.Rand.size() < 3 ? 3 - l.Rand.size() : 0, '0') + l.Rand;
                p->NRVAL = nrval;
                for (int k = 0; k < nrval; ++k) {
                    p->VAL[static_cast<std::size_t>(k)] = l.UserValues[prima + k];
                }
                r.Add(std::move(p));
            }
        };
        prepara(TTipAnexa::Anexa2, 3, 0);
        if (luna.IncheieTrimestrul()) {
            prepara(TTipAnexa::Anexa2a, 1, 3);
            prepara(TTipAnexa::Anexa2b, 1, 4);
            prepara(TTipAnexa::Anexa2c, 1, 5);
        }
    }
    return r;
}

TRezultatTransferLot Transfera(TBancaDeDate& banca, TTabelDbf& tabel,
                               const TListaCFSiUnitate& intrari, Luna luna,
                               const TReferinteLot& referinte, const TProgresLot& progres) {
    TListaLiniiDeExportat pregatite = PregatesteLiniiLot(banca, intrari, luna);
    TRezultatTransferLot r;
    r.Total = pregatite.Count();

    const std::uint32_t existente = tabel.NumarInregistrari();
    if (progres) {
        progres(0, existente);
    }
    for (std::uint32_t nr = 1; nr <= existente; ++nr) {
        if (progres) {
            progres(nr, existente);
        }
        if (tabel.EsteStearsa(nr)) {
            continue;
        }
        const std::string cheie = CheieLot(Text(tabel, nr, "CODFORM"), Text(tabel, nr, "TIPIND"),
                                           Text(tabel, nr, "CODIND"));
        const std::unique_ptr<TLinieDeExportat> p = pregatite.ExtractWithKey(cheie);
        if (!p) {
            continue;
        }
        ++r.Gasite;
        if (tabel.Citeste(nr, "NRVAL").Intreg() != p->NRVAL) {
            throw Eroare("Diferenta la numarul de coloane de date!");
        }
        for (int k = 1; k <= p->NRVAL; ++k) {
            tabel.Scrie(nr, NumeVal(k),
                        TValoareDbf::DinSuma(p->VAL[static_cast<std::size_t>(k - 1)]));
        }
        ScrieOctv(tabel, nr);
    }

    for (std::size_t i = 0; i < pregatite.Count(); ++i) {
        const TLinieDeExportat& p = pregatite[i];
        if (p.VAL[0] == Currency{} && p.VAL[1] == Currency{} && p.VAL[2] == Currency{}) {
            continue;
        }
        const std::uint32_t nr = tabel.Adauga();
        for (int k = 1; k <= 15; ++k) {
            tabel.Scrie(nr, NumeVal(k), TValoareDbf::DinSuma(Currency{}));
        }
        tabel.Scrie(nr, "TIPUNT", TValoareDbf::DinText(referinte.TIPUNT));
        tabel.Scrie(nr, "CODSECT", TValoareDbf::DinText(referinte.CODSECT));
        tabel.Scrie(nr, "CODORD", TValoareDbf::DinText(referinte.CODORD));
        tabel.Scrie(nr, "NRVAL", TValoareDbf::DinIntreg(0));
        tabel.Scrie(nr, "OCTV", TValoareDbf::DinIntreg(0));
        tabel.Scrie(nr, "OCTBL", TValoareDbf::DinText("n"));
        tabel.Scrie(nr, "CODFORM", TValoareDbf::DinText(p.CODFORM));
        tabel.Scrie(nr, "TIPIND", TValoareDbf::DinText(p.TIPIND));
        tabel.Scrie(nr, "CODIND", TValoareDbf::DinText(p.CODIND));
        tabel.Scrie(nr, "NRVAL", TValoareDbf::DinIntreg(p.NRVAL));
        for (int k = 1; k <= 3; ++k) {
            tabel.Scrie(nr, NumeVal(k),
                        TValoareDbf::DinSuma(p.VAL[static_cast<std::size_t>(k - 1)]));
        }
        ScrieOctv(tabel, nr);
        ++r.Inserate;
    }
    return r;
}

// ---- the export ----

std::string ExportaLot(TDocument& document, TUnitate& unitate, Luna luna, const std::string& lot,
                       const std::string& destinatie, TListaFisiereDeTransferat* transfer,
                       const TProgresLot& progres) {
    const std::optional<TCampuriExportLot> campuri =
        VerificaCampuriExportLot(document.Servicii().Dialog(), &unitate, lot, destinatie);
    if (!campuri) {
        throw Eroare("Nici o unitate selectata?");
    }
    TBancaDeDate& banca = document.Banca();
    const TListaCFSiUnitate intrari = PregatesteExportLot(document.Lunar(), unitate, luna);

    // The batch number is exactly four digits: it cannot name anything outside the folder.
    // The templates are the program's own files; the batch is written where the program writes.
    const fs::path program = DosarFisiereProgram();
    const fs::path dosar = DosarDateProgram() / "ExportFinante" / campuri->Lot;
    // Without its template nothing is made, not even the batch's folder.
    const std::string sablon = NumeSablonLot(luna);
    const fs::path sablonDbf = program / (sablon + ".DBF");
    const fs::path sablonCdx = program / (sablon + ".CDX");
    ExistaSablon(sablonDbf);
    ExistaSablon(sablonCdx);

    std::error_code ec;
    fs::create_directories(dosar, ec);
    if (ec) {
        throw Eroare(Formateaza("Nu pot crea dosarul %s", TextCale(dosar)));
    }
    const std::string nume = "LOT" + campuri->Lot;
    const fs::path lotDbf = dosar / (nume + ".DBF");
    const fs::path lotCdx = dosar / (nume + ".CDX");

    // The batch is made from the template in memory and written over the batch files of an earlier
    // export only when it is whole: a full disk, a folder that refuses files or a file that cannot
    // be replaced leaves those files as they were.
    TTabelDbf tabel = TTabelDbf::Deschide(sablonDbf);
    tabel.MutaLa(lotDbf);
    TRezultatTransferLot rezultat;
    try {
        const TReferinteLot referinte = CitesteReferinteLot(tabel);
        rezultat = Transfera(banca, tabel, intrari, luna, referinte, progres);
    } catch (const Eroare&) {
        // A template the export cannot fill still becomes the batch, as a copy of the template
        // would, so that the finance office's files show what was wrong with it.
        try {
            ScrieFisiereSigur({{lotDbf, CitesteFisier(TextCale(sablonDbf), &document.Servicii())},
                               {lotCdx, CitesteFisier(TextCale(sablonCdx), &document.Servicii())}},
                              &document.Servicii());
        } catch (const Eroare&) {
            // The template's fault is the one to tell; the old batch files stay.
        }
        throw;
    }

    // The destination code stamps every record: its first digit the sector, the rest the payer.
    const TValoareDbf sec = TValoareDbf::DinText(campuri->Destinatie.substr(0, 1));
    const TValoareDbf ord = TValoareDbf::DinText(campuri->Destinatie.substr(1));
    for (std::uint32_t nr = 1; nr <= tabel.NumarInregistrari(); ++nr) {
        if (!tabel.EsteStearsa(nr)) {
            tabel.Scrie(nr, "CODSECT", sec);
            tabel.Scrie(nr, "CODORD", ord);
        }
    }
    tabel.Salveaza(document.Servicii());

    if (transfer != nullptr) {
        transfer->QA(TextCale(lotDbf), TextCale(lotDbf.filename()), "", "");
        transfer->QA(TextCale(lotCdx), TextCale(lotCdx.filename()), "", "");
    }
    return Formateaza("Export in programul de finante: total=%d;gasite=%d;inserate=%d",
                      rezultat.Total, rezultat.Gasite, rezultat.Inserate);
}

} // namespace dds
