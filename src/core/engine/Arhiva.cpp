// The archive file: every unit's header and configuration and the value of every table cell,
// written as one value stream. Tables and formulas are not stored: they are generated again,
// each unit's when it is first used, and the stored values go into the cells that are writable
// then. A unit whose tables were never made is saved as it was read.

#include "engine/ContinutArhiva.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/Configurator.h"
#include "engine/Sablon.h"
#include "engine/ValueStream.h"
#include "platform/Ceas.h"
#include "platform/Progres.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace dds {

namespace {

constexpr const char* kMagic = "DUVIRU::2006.01";
constexpr const char* kSfarsit = "<<DONE>>";
constexpr const char* kAntetUnitate = "TUnitate";
constexpr const char* kNumeLista = "TListaConfiguratieGUID";
constexpr const char* kNumeElement = "TConfiguratieGUID";
constexpr std::int32_t kVersiuneLista = 1;
constexpr int kVersiuneUnitate = 6;
constexpr std::int64_t kPauzaMesajeMs = 2000;
// The fewest bytes a value takes (a type byte and one more): a count read from the file is
// checked against the bytes that remain before anything is made for what it counts.
constexpr std::size_t kMinimValoare = 2;

[[noreturn]] void StreamInvalid() {
    throw Eroare("Invalid stream");
}

void CitesteNumeSiVersiune(TReader& r, const char* nume, std::int32_t versiune) {
    if (r.ReadString() != nume || r.ReadInteger() != versiune) {
        StreamInvalid();
    }
}

// ---- placing loaded values ---------------------------------------------------------------------

enum class FelCod { Unitate, Tabel, LinieSauColoana };

// True when the code can stand in a reference and, written there, names exactly this one unit,
// table, line or column: only the characters a reference may hold, no pattern characters, no
// "@", no "/" inside a line or column code, and not the "." that means the current unit. Other
// codes never came from this system; their values are dropped.
bool CodExact(const std::string& cod, FelCod fel) {
    if (cod.empty() || (fel == FelCod::Unitate && cod == ".")) {
        return false;
    }
    for (const char c : cod) {
        const bool literaSauCifra =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (literaSauCifra || c == '_' || c == '.') {
            continue;
        }
        if (c == '/' && fel != FelCod::LinieSauColoana) {
            continue;
        }
        return false;
    }
    return true;
}

// Writes a loaded value into the row's current cell of the column when that cell is writable now.
// A value that cannot be placed is dropped.
void Plaseaza(TLinieDate& linie, int coloana, Currency valoare) {
    const auto k = static_cast<std::size_t>(coloana);
    if (k >= linie.Celule.size()) {
        return;
    }
    try {
        if (linie.SlotProtejat(k)) {
            return;
        }
        const TBancaDeDate* banca = linie.BancaDeDate();
        if (banca != nullptr && banca->PunValoriIncarcate && !linie.Celule.Explicita(k) &&
            linie.FormulaSablon(k) == nullptr) {
            linie.Valori[k] = valoare; // the document's own value: nothing to journal or undo
            return;
        }
        linie.Celule[k]->SetValue(valoare);
    } catch (const Eroare&) {
        // A value that cannot be placed is dropped; loading goes on.
    }
}

// Reads the tables of one data block (what follows the unit's code), placing their values into
// the unit's tables when a unit is given. Codes are looked up directly, never by building a
// reference text from them: a code read from a file could otherwise change what the reference
// selects.
void CitesteTabele(TUnitate* unitate, TReader& r) {
    const std::size_t tabele = r.ReadCount(kMinimValoare);
    for (std::size_t t = 0; t < tabele; ++t) {
        const std::string codTabel = r.ReadString();
        const std::int32_t numarLinii = r.ReadInteger();
        const std::size_t coloane = r.ReadCount(kMinimValoare);
        TTabelDate* tabel = unitate != nullptr && CodExact(codTabel, FelCod::Tabel)
                                ? unitate->ListaTabele.TabCuId(codTabel)
                                : nullptr;
        std::vector<int> indexColoana;
        indexColoana.reserve(coloane);
        for (std::size_t c = 0; c < coloane; ++c) {
            const std::string codColoana = r.ReadString();
            indexColoana.push_back(tabel != nullptr && CodExact(codColoana, FelCod::LinieSauColoana)
                                       ? tabel->IndexColoana(codColoana)
                                       : -1);
        }
        // A row is its code and one value per column.
        const std::size_t linii = r.CheckCount(numarLinii, kMinimValoare * (1 + coloane));
        for (std::size_t l = 0; l < linii; ++l) {
            const std::string codLinie = r.ReadString();
            // Rows come in the table's order when the table was written by this program.
            TLinieDate* linie = tabel != nullptr && CodExact(codLinie, FelCod::LinieSauColoana)
                                    ? tabel->ListaLinii.LiniaCuId(codLinie, l)
                                    : nullptr;
            for (const int k : indexColoana) {
                const Currency valoare = r.ReadCurrency();
                if (linie != nullptr && k >= 0) {
                    Plaseaza(*linie, k, valoare);
                }
            }
        }
    }
}

// The unit a data block's code names, when it names one exactly.
TUnitate* UnitateaBlocului(const TBancaDeDate& banca, const std::string& codUnitate) {
    return CodExact(codUnitate, FelCod::Unitate) ? banca.ListaUnitati.UnitateCuId(codUnitate)
                                                 : nullptr;
}

// Reads the data blocks up to "<<DONE>>".
void CitesteDate(TBancaDeDate& banca, TReader& r) {
    for (std::string codUnitate = r.ReadString(); codUnitate != kSfarsit;
         codUnitate = r.ReadString()) {
        CitesteTabele(UnitateaBlocului(banca, codUnitate), r);
    }
}

// ---- writing ---------------------------------------------------------------------------------

std::int32_t Numar(std::size_t n) {
    if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw Eroare("Prea multe elemente pentru arhiva");
    }
    return static_cast<std::int32_t>(n);
}

// The value a slot reports now; a slot whose computation fails (a cycle, a division by zero)
// is saved as 0, so that one faulty formula never stops the data from being saved.
Currency ValoareDeSalvat(TLinieDate& linie, std::size_t k) {
    try {
        return linie.ValoareSlot(k);
    } catch (const Eroare&) {
        return Currency{};
    }
}

void ScrieTabel(TWriter& w, const TTabelDate& tabel) {
    w.WriteString(tabel.CodTabel);
    w.WriteInteger(Numar(tabel.ListaLinii.Count()));
    w.WriteInteger(Numar(tabel.ListaColoane.size()));
    for (const auto& cod : tabel.ListaColoane) {
        w.WriteString(cod);
    }
    for (const auto& linie : tabel.ListaLinii) {
        w.WriteString(linie->CodLinie);
        for (std::size_t k = 0; k < tabel.ListaColoane.size(); ++k) {
            w.WriteCurrency(k < linie->Celule.size() ? ValoareDeSalvat(*linie, k) : Currency{});
        }
    }
}

// The magic text and the four zero bytes that open an archive.
void ScrieInceputul(TWriter& w) {
    w.WriteString(kMagic);
    const unsigned char zero[4] = {0, 0, 0, 0};
    w.WriteRaw(zero, sizeof zero);
}

void CitesteInceputul(TReader& r, const std::string& numeFisier) {
    // A file that does not even start with a text (an empty file, another kind of file) is as
    // invalid as one with another magic text.
    bool valid = false;
    try {
        valid = r.ReadString() == kMagic;
    } catch (const Eroare&) {
    }
    if (!valid) {
        throw Eroare("Fisierul \"" + numeFisier + "\" nu este valid");
    }
    unsigned char zero[4];
    r.ReadRaw(zero, sizeof zero);
    if (zero[0] != 0 || zero[1] != 0 || zero[2] != 0 || zero[3] != 0) {
        throw Eroare("Fisierul este corupt");
    }
}

} // namespace

// ---- tables made on first use -----------------------------------------------------------------

struct TDateIncarcate {
    // The archive's bytes, into which the views below point.
    std::shared_ptr<const std::string> Continut;
    // The unit's data blocks in the file's order, each without the unit's code before it.
    std::vector<std::string_view> Blocuri;
    // The unit's one data block, its code included, when writing the tables made from it would
    // write exactly these bytes again.
    std::optional<std::string_view> CaLaSalvare;
    // What makes the tables, as it was when the archive was loaded.
    std::vector<std::shared_ptr<TConfigurator>> Configuratoare;
    TListaConfiguratieGUID Config;
};

namespace {

TListaConfiguratieGUID Copie(const TListaConfiguratieGUID& lista) {
    TListaConfiguratieGUID copie;
    for (const auto& e : lista.Elemente) {
        copie.Elemente.push_back(std::make_unique<TConfiguratieGUID>(*e));
    }
    return copie;
}

bool Egale(const TListaConfiguratieGUID& a, const TListaConfiguratieGUID& b) {
    return std::equal(
        a.Elemente.begin(), a.Elemente.end(), b.Elemente.begin(), b.Elemente.end(),
        [](const auto& x, const auto& y) { return x->guid == y->guid && x->Config == y->Config; });
}

// The rows and columns a table made from the template has, as its unit holds them.
struct FormaSablon {
    bool Valida = true; // false when two rows share a code: no table can be made from it
    std::vector<std::string> Coloane;
    std::vector<std::string> Linii;
};

FormaSablon FormaDin(const TSablonTabelDate& sablon) {
    FormaSablon forma;
    TTabelDate proba(nullptr, &sablon, {}, {});
    for (const auto& c : sablon.ListaColoane) {
        proba.AdaugaColoana(c.Cod);
    }
    forma.Coloane = std::move(proba.ListaColoane);
    std::unordered_set<std::string> vazute;
    for (const auto& l : sablon.ListaLinii) {
        std::string cod = UpperAscii(l.Cod);
        forma.Valida = forma.Valida && vazute.insert(cod).second;
        forma.Linii.push_back(std::move(cod));
    }
    return forma;
}

struct FormaTabel {
    std::string Cod;
    const FormaSablon* Forma;
};

using FormeSabloane = std::unordered_map<const TSablonTabelDate*, FormaSablon>;

// The tables the listed generation makes, in order; nothing when making them is more than adding
// each table once.
std::optional<std::vector<FormaTabel>> FormaPlanului(const std::vector<TTabelPlanificat>& plan,
                                                     FormeSabloane& forme) {
    std::vector<FormaTabel> tabele;
    std::unordered_set<std::string> coduri;
    for (const TTabelPlanificat& p : plan) {
        std::string cod = UpperAscii(p.Cod);
        auto it = forme.find(p.Sablon);
        if (it == forme.end()) {
            it = forme.emplace(p.Sablon, FormaDin(*p.Sablon)).first;
        }
        if (!coduri.insert(cod).second || !it->second.Valida) {
            return std::nullopt;
        }
        tabele.push_back({std::move(cod), &it->second});
    }
    return tabele;
}

// Reads a data block's tables, after the unit's code that starts at `inceput`, when they are
// exactly the tables `tabele` describes and every byte is what writing them writes: true with the
// reader past the block, else false with the reader anywhere.
bool CitesteCaLaSalvare(TReader& r, std::string_view continut, std::size_t inceput,
                        const std::string& codUnitate, const std::vector<FormaTabel>& tabele) {
    TWriter w;
    w.WriteString(codUnitate);
    w.WriteInteger(Numar(tabele.size()));
    try {
        if (r.ReadInteger() != Numar(tabele.size())) {
            return false;
        }
        for (const FormaTabel& t : tabele) {
            const auto& coloane = t.Forma->Coloane;
            const auto& linii = t.Forma->Linii;
            if (r.ReadString() != t.Cod || r.ReadInteger() != Numar(linii.size()) ||
                r.ReadInteger() != Numar(coloane.size())) {
                return false;
            }
            w.WriteString(t.Cod);
            w.WriteInteger(Numar(linii.size()));
            w.WriteInteger(Numar(coloane.size()));
            for (const std::string& c : coloane) {
                if (r.ReadString() != c) {
                    return false;
                }
                w.WriteString(c);
            }
            for (const std::string& l : linii) {
                if (r.ReadString() != l) {
                    return false;
                }
                w.WriteString(l);
                for (std::size_t k = 0; k < coloane.size(); ++k) {
                    w.WriteCurrency(r.ReadCurrency());
                }
            }
        }
    } catch (const Eroare&) {
        return false;
    }
    return w.TakeBytes() == continut.substr(inceput, r.Position() - inceput);
}

// Makes a loaded unit's tables as loading made them before they waited: by the configurators and
// from the configuration of that time, then with the file's values. Those values are the
// document's own: the document stays as modified as it was, and neither the journal nor the
// undo history hears of them.
void FaTabeleleIncarcate(TBancaDeDate& banca, TUnitate& unitate) {
    const std::shared_ptr<TDateIncarcate> d = std::exchange(unitate.DateIncarcate, nullptr);
    if (!d) {
        return;
    }
    struct Restabilire {
        TBancaDeDate& banca;
        TUnitate& unitate;
        TDateIncarcate& date;
        bool modificat;
        bool puneri;
        ~Restabilire() {
            std::swap(unitate.ListaConfig.Elemente, date.Config.Elemente);
            banca.PunValoriIncarcate = puneri;
            banca.SetModificat(modificat);
        }
    } restabilire{banca, unitate, *d, banca.Modificat(), banca.PunValoriIncarcate};
    std::swap(unitate.ListaConfig.Elemente, d->Config.Elemente);
    banca.PunValoriIncarcate = true;
    for (const auto& cfg : d->Configuratoare) {
        cfg->GenereazaTabele(banca, unitate);
    }
    for (const std::string_view bloc : d->Blocuri) {
        TReader r(bloc);
        CitesteTabele(&unitate, r);
    }
    // Tables that hold what the block holds write it again as it was read until they change.
    unitate.BlocNeschimbat.reset();
    if (d->CaLaSalvare) {
        unitate.BlocNeschimbat = TUnitate::TBlocNeschimbat{d->Continut, *d->CaLaSalvare};
    }
}

} // namespace

void IncarcaOcteti(TBancaDeDate& banca, std::shared_ptr<const std::string> octeti,
                   const std::string& numeFisier) {
    const std::string_view continut = *octeti;
    TReader r(continut);
    CitesteInceputul(r, numeFisier);
    const std::size_t n = r.ReadCount(kMinimValoare);
    for (std::size_t i = 0; i < n; ++i) {
        auto unitate = std::make_unique<TUnitate>(&banca);
        unitate->ReadHeader(r);
        banca.ListaUnitati.Add(std::move(unitate));
    }

    // The configurators run over the units as making the tables runs them (they may complete a
    // unit's configuration on the way), only listing the tables they would make.
    const std::vector<std::shared_ptr<TConfigurator>> configuratoare =
        banca.Configuratoare.Elemente;
    const std::size_t unitati = banca.ListaUnitati.Count();
    std::vector<std::vector<TTabelPlanificat>> planuri(unitati);
    for (const auto& cfg : configuratoare) {
        for (std::size_t u = 0; u < unitati; ++u) {
            TUnitate& unitate = banca.ListaUnitati[u];
            struct Sfarsit {
                TUnitate& u;
                ~Sfarsit() { u.TabelePlanificate = nullptr; }
            } sfarsit{unitate};
            unitate.TabelePlanificate = &planuri[u];
            cfg->GenereazaTabele(banca, unitate);
        }
    }

    std::unordered_map<const TUnitate*, std::size_t> pozitii;
    std::vector<std::shared_ptr<TDateIncarcate>> date;
    for (std::size_t u = 0; u < unitati; ++u) {
        pozitii.emplace(&banca.ListaUnitati[u], u);
        auto d = std::make_shared<TDateIncarcate>();
        d->Continut = octeti;
        d->Configuratoare = configuratoare;
        d->Config = Copie(banca.ListaUnitati[u].ListaConfig);
        date.push_back(std::move(d));
    }

    FormeSabloane forme;
    for (;;) {
        const std::size_t inceput = r.Position();
        const std::string codUnitate = r.ReadString();
        if (codUnitate == kSfarsit) {
            break;
        }
        TUnitate* unitate = UnitateaBlocului(banca, codUnitate);
        const std::size_t dupaCod = r.Position();
        bool caLaSalvare = false;
        if (unitate != nullptr && unitate->Cod == codUnitate) {
            const std::size_t u = pozitii.at(unitate);
            const auto tabele =
                date[u]->Blocuri.empty() ? FormaPlanului(planuri[u], forme) : std::nullopt;
            TReader proba = r;
            if (tabele && CitesteCaLaSalvare(proba, continut, inceput, codUnitate, *tabele)) {
                r = proba;
                caLaSalvare = true;
            }
        }
        if (!caLaSalvare) {
            CitesteTabele(nullptr, r);
        }
        if (unitate != nullptr) {
            TDateIncarcate& d = *date[pozitii.at(unitate)];
            d.Blocuri.push_back(continut.substr(dupaCod, r.Position() - dupaCod));
            d.CaLaSalvare.reset();
            if (caLaSalvare) {
                d.CaLaSalvare = continut.substr(inceput, r.Position() - inceput);
            }
        }
    }

    for (std::size_t u = 0; u < unitati; ++u) {
        TUnitate& unitate = banca.ListaUnitati[u];
        unitate.DateIncarcate = std::move(date[u]);
        unitate.ListaTabele.AmanaGenerarea(
            [&banca, &unitate] { FaTabeleleIncarcate(banca, unitate); });
    }
    banca.SetModificat(false);
}

namespace {

// The bytes of the unit's data block that writing its tables would give, when they are known
// without making or reading the tables: those of the archive, for tables not made yet or
// unchanged since.
std::optional<std::string_view> BlocCaLaSalvare(const TUnitate& u) {
    if (const TDateIncarcate* d = u.DateIncarcate.get(); d != nullptr) {
        return d->CaLaSalvare;
    }
    if (u.BlocNeschimbat) {
        return u.BlocNeschimbat->Bloc;
    }
    return std::nullopt;
}

// Writes a data block that writing the unit's tables would give, with only the tables `alege`
// picks (all without it): what writing just those tables gives.
void ScrieBloc(std::string_view bloc, const TAlegeTabel& alege, TWriter& w) {
    if (!alege) {
        w.WriteRaw(bloc.data(), bloc.size());
        return;
    }
    TReader r(bloc);
    const std::string codUnitate = r.ReadString();
    const std::size_t tabele = r.ReadCount(kMinimValoare);
    std::vector<std::string_view> alese;
    for (std::size_t t = 0; t < tabele; ++t) {
        const std::size_t inceput = r.Position();
        const std::string codTabel = r.ReadString();
        const std::int32_t numarLinii = r.ReadInteger();
        const std::size_t coloane = r.ReadCount(kMinimValoare);
        for (std::size_t c = 0; c < coloane; ++c) {
            r.ReadString();
        }
        const std::size_t linii = r.CheckCount(numarLinii, kMinimValoare * (1 + coloane));
        for (std::size_t l = 0; l < linii; ++l) {
            r.ReadString();
            for (std::size_t c = 0; c < coloane; ++c) {
                r.ReadCurrency();
            }
        }
        if (alege(codTabel)) {
            alese.push_back(bloc.substr(inceput, r.Position() - inceput));
        }
    }
    w.WriteString(codUnitate);
    w.WriteInteger(Numar(alese.size()));
    for (const std::string_view t : alese) {
        w.WriteRaw(t.data(), t.size());
    }
}

// Work in memory is part of a step that shows its own progress.
class ProgresAscuns : public IProgres {
public:
    void Incepe(const std::string&) override {}
    void Mesaj(const std::string&) override {}
    void Termina() override {}
};

} // namespace

void ScrieContinut(const TBancaDeDate& banca, TWriter& w, IProgres& progres,
                   const TAlegeTabel& alege) {
    ICeas& ceas = banca.Servicii->Ceas();
    ScrieInceputul(w);
    w.WriteInteger(Numar(banca.ListaUnitati.Count()));
    for (const auto& u : banca.ListaUnitati) {
        progres.Mesaj("Header unitatea " + u->Denumire);
        u->WriteHeader(w);
    }

    std::int64_t ultimulMesaj = ceas.Milisecunde();
    for (const auto& u : banca.ListaUnitati) {
        progres.Mesaj("Date unitatea " + u->Denumire);
        // Tables not made yet, or unchanged since, would be written as they were read.
        if (const auto bloc = BlocCaLaSalvare(*u)) {
            ScrieBloc(*bloc, alege, w);
            continue;
        }
        w.WriteString(u->Cod);
        const std::size_t tabele = u->ListaTabele.Count();
        std::size_t alese = tabele;
        if (alege) {
            alese = static_cast<std::size_t>(
                std::count_if(u->ListaTabele.begin(), u->ListaTabele.end(),
                              [&](const auto& t) { return alege(t->CodTabel); }));
        }
        w.WriteInteger(Numar(alese));
        for (std::size_t t = 0; t < tabele; ++t) {
            const TTabelDate& tabel = u->ListaTabele[t];
            if (alege && !alege(tabel.CodTabel)) {
                continue;
            }
            const std::int64_t acum = ceas.Milisecunde();
            if (acum - ultimulMesaj > kPauzaMesajeMs) {
                ultimulMesaj = acum;
                progres.Mesaj("Date unitatea " + u->Denumire + ", tabelul " +
                              std::to_string(t + 1) + "/" + std::to_string(tabele) + ": " +
                              tabel.CodTabel);
            }
            ScrieTabel(w, tabel);
        }
    }
    w.WriteString(kSfarsit);
    w.Flush();
}

// ---- unit headers
// --------------------------------------------------------------------------------

void TConfiguratieGUID::Read(TReader& r) {
    CitesteNumeSiVersiune(r, kNumeElement, kVersiuneLista);
    std::string cheie = r.ReadString();
    const std::size_t n = r.ReadCount(kMinimValoare);
    std::vector<std::string> linii;
    for (std::size_t i = 0; i < n; ++i) {
        linii.push_back(r.ReadString());
    }
    guid = std::move(cheie);
    Config = std::move(linii);
}

void TConfiguratieGUID::Write(TWriter& w) const {
    w.WriteString(kNumeElement);
    w.WriteInteger(kVersiuneLista);
    w.WriteString(guid);
    w.WriteInteger(Numar(Config.size()));
    for (const auto& linie : Config) {
        w.WriteString(linie);
    }
}

void TListaConfiguratieGUID::Read(TReader& r) {
    CitesteNumeSiVersiune(r, kNumeLista, kVersiuneLista);
    const std::size_t n = r.ReadCount(kMinimValoare);
    std::vector<std::unique_ptr<TConfiguratieGUID>> elemente;
    for (std::size_t i = 0; i < n; ++i) {
        auto e = std::make_unique<TConfiguratieGUID>();
        e->Read(r);
        elemente.push_back(std::move(e));
    }
    Elemente = std::move(elemente);
}

void TListaConfiguratieGUID::Write(TWriter& w) const {
    w.WriteString(kNumeLista);
    w.WriteInteger(kVersiuneLista);
    w.WriteInteger(Numar(Elemente.size()));
    for (const auto& e : Elemente) {
        e->Write(w);
    }
}

void TUnitate::ReadHeader(TReader& r) {
    const std::string antet = r.ReadString();
    int versiune = 0;
    for (int v = 1; v <= kVersiuneUnitate && versiune == 0; ++v) {
        const std::string nume =
            v == 1 ? std::string(kAntetUnitate) : kAntetUnitate + ("/" + std::to_string(v));
        if (antet == nume) {
            versiune = v;
        }
    }
    if (versiune == 0) {
        StreamInvalid();
    }

    Cod = r.ReadString();
    Denumire = versiune == 1 ? "Cod " + Cod : r.ReadString();
    if (versiune >= 3) {
        for (std::string* camp :
             {&CodFiscal, &CodCaen, &NumeDirector, &NumeContabil, &Antet1, &Antet2, &Antet3}) {
            *camp = r.ReadString();
        }
    }
    ListaConfig.Read(r);
    if (versiune >= 4) {
        TrimConfig.Read(r);
        for (auto& lista : TrimCOnfigLuna) {
            lista.Read(r);
        }
    }
    if (versiune >= 5) {
        for (bool& fara : FaraLunileAnterioare) {
            fara = r.ReadBoolean();
        }
    }
    if (versiune >= 6) {
        for (std::string* camp : {&NumeIntocmit, &Telefon, &Ordonator1, &Ordonator2}) {
            *camp = r.ReadString();
        }
    }
}

void TUnitate::WriteHeader(TWriter& w) const {
    w.WriteString(kAntetUnitate + ("/" + std::to_string(kVersiuneUnitate)));
    for (const std::string* camp : {&Cod, &Denumire, &CodFiscal, &CodCaen, &NumeDirector,
                                    &NumeContabil, &Antet1, &Antet2, &Antet3}) {
        w.WriteString(*camp);
    }
    ListaConfig.Write(w);
    TrimConfig.Write(w);
    for (const auto& lista : TrimCOnfigLuna) {
        lista.Write(w);
    }
    for (const bool fara : FaraLunileAnterioare) {
        w.WriteBoolean(fara);
    }
    for (const std::string* camp : {&NumeIntocmit, &Telefon, &Ordonator1, &Ordonator2}) {
        w.WriteString(*camp);
    }
}

// ---- values of chosen tables ------------------------------------------------------------------

std::string DateTabele(const TUnitate& unitate, const TAlegeTabel& alege) {
    TWriter w; // in memory: without a destination the bytes stay in the writer
    if (const auto bloc = BlocCaLaSalvare(unitate)) {
        ScrieBloc(*bloc, alege, w);
        w.WriteString(kSfarsit);
        return w.TakeBytes();
    }
    std::vector<const TTabelDate*> alese;
    for (const auto& t : unitate.ListaTabele) {
        if (alege(t->CodTabel)) {
            alese.push_back(t.get());
        }
    }
    w.WriteString(unitate.Cod);
    w.WriteInteger(Numar(alese.size()));
    for (const TTabelDate* t : alese) {
        ScrieTabel(w, *t);
    }
    w.WriteString(kSfarsit);
    return w.TakeBytes();
}

void PuneDateTabele(TBancaDeDate& banca, std::string_view date) {
    TReader r(date);
    CitesteDate(banca, r);
}

// ---- the data bank from bytes ------------------------------------------------------------------

void TBancaDeDate::LoadFromBytes(std::string_view continut, const std::string& fileName) {
    IncarcaContinut(*this, continut, fileName);
}

bool TabeleleAsteapta(const TUnitate& unitate) {
    const TDateIncarcate* d = unitate.DateIncarcate.get();
    return d != nullptr && unitate.BancaDate != nullptr &&
           d->Configuratoare == unitate.BancaDate->Configuratoare.Elemente &&
           Egale(d->Config, unitate.ListaConfig);
}

std::string ContinutArhiva(const TBancaDeDate& banca, const TAlegeTabel& alege) {
    TWriter w;
    ProgresAscuns faraProgres;
    ScrieContinut(banca, w, faraProgres, alege);
    return w.TakeBytes();
}

void IncarcaContinut(TBancaDeDate& banca, std::string_view continut,
                     const std::string& numeFisier) {
    IncarcaOcteti(banca, std::make_shared<const std::string>(continut), numeFisier);
}

std::string
SchimbaAntetele(std::string_view continut,
                const std::function<void(std::vector<std::unique_ptr<TUnitate>>&)>& schimba) {
    TReader r(continut);
    CitesteInceputul(r, {});
    const std::size_t n = r.ReadCount(kMinimValoare);
    std::vector<std::unique_ptr<TUnitate>> unitati;
    for (std::size_t i = 0; i < n; ++i) {
        unitati.push_back(std::make_unique<TUnitate>(nullptr));
        unitati.back()->ReadHeader(r);
    }
    schimba(unitati);
    TWriter w;
    ScrieInceputul(w);
    w.WriteInteger(Numar(unitati.size()));
    for (const auto& u : unitati) {
        u->WriteHeader(w);
    }
    // The data blocks as they were: those of a unit no longer there are skipped when loading.
    std::string rezultat = w.TakeBytes();
    rezultat.append(continut.substr(r.Position()));
    return rezultat;
}

} // namespace dds
