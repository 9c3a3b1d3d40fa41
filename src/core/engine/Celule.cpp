#include "engine/Celule.h"

#include "engine/BancaDeDate.h"
#include "engine/Eroare.h"
#include "engine/ListaReferinta.h"
#include "engine/Text.h"

namespace dds {

// ---- stored cell ----

std::string TCelulaDateBazaImp::GetStringValue() {
    throw Eroare("Nu pot converti Currency la string");
}

bool TCelulaDateBazaImp::GetBooleanValue() {
    throw Eroare("Nu pot converti Currency la Boolean");
}

Currency TCelulaDateBazaImp::GetValue() {
    return LinieDate->Valori[static_cast<std::size_t>(Coloana)];
}

void TCelulaDateBazaImp::SetValue(Currency value) {
    Currency& valoare = LinieDate->Valori[static_cast<std::size_t>(Coloana)];
    const Currency vechi = valoare;
    valoare = value;
    if (TBancaDeDate* banca = LinieDate->BancaDeDate()) {
        banca->ValoareScrisa(*this, vechi, value);
    }
}

std::string TCelulaDateBazaImp::Id() {
    const TTabelDate& t = *LinieDate->Tabel;
    std::string id = LinieDate->CodLinie + "/" + t.ListaColoane[static_cast<std::size_t>(Coloana)] +
                     "@" + t.CodTabel + ":/" + t.Unitate->Cod;
    id = InlocuiesteRepetat(std::move(id), "@@", "@");
    id = InlocuiesteTot(id, "\\", "/");
    return InlocuiesteRepetat(std::move(id), "//", "/");
}

void TCelulaDateBazaImp::Extrage(TListaReferinta& LE, int, int) {
    LE.AddReff(Self(), "");
}

std::string TCelulaDateBazaImp::Descriere() {
    const TTabelDate& t = *LinieDate->Tabel;
    return t.NumeTabel() + ", linia " + LinieDate->CodLinie + ", coloana " + t.NumeColoana(Coloana);
}

// ---- slot reference ----

ICelulaDate& TCelulaDateBazaImpDyn::Tinta() const {
    return *LinieDate->Celule[static_cast<std::size_t>(Coloana)];
}

std::string TCelulaDateBazaImpDyn::GetStringValue() {
    throw Eroare("Nu pot converti de la currency la string");
}

bool TCelulaDateBazaImpDyn::GetBooleanValue() {
    throw Eroare("Nu pot converti de la currency la boolean");
}

namespace {

// Marks a slot as being followed for the duration of one call, so that a slot whose cell leads
// back to itself is detected instead of being followed for ever.
class SlotUrmarit {
public:
    explicit SlotUrmarit(unsigned char& flag) : f(flag), liber(flag == 0) { f = 1; }
    ~SlotUrmarit() {
        if (liber) {
            f = 0;
        }
    }
    SlotUrmarit(const SlotUrmarit&) = delete;
    SlotUrmarit& operator=(const SlotUrmarit&) = delete;
    bool Liber() const { return liber; }

private:
    unsigned char& f;
    bool liber;
};

} // namespace

Currency TCelulaDateBazaImpDyn::GetValue() {
    SlotUrmarit garda(LinieDate->CalculezAcum[static_cast<std::size_t>(Coloana)]);
    if (!garda.Liber()) {
        throw Eroare("Referinta circulara");
    }
    // Keep the target alive for the read even if the read installs another cell in the slot.
    PCelula tinta = LinieDate->Celule[static_cast<std::size_t>(Coloana)];
    return tinta->GetValue();
}

// The other operations follow the slot too; on a cycle a slot is a read-only cell without
// description, which ignores writes.
template <typename F, typename R> R TCelulaDateBazaImpDyn::Urmeaza(F operatie, R laCiclu) {
    SlotUrmarit garda(LinieDate->CalculezAcum[static_cast<std::size_t>(Coloana)]);
    if (!garda.Liber()) {
        return laCiclu;
    }
    PCelula tinta = LinieDate->Celule[static_cast<std::size_t>(Coloana)];
    return operatie(*tinta);
}

void TCelulaDateBazaImpDyn::SetValue(Currency value) {
    Urmeaza(
        [&](ICelulaDate& t) {
            t.SetValue(value);
            return true;
        },
        false);
}
bool TCelulaDateBazaImpDyn::IsReadOnly() {
    return Urmeaza([](ICelulaDate& t) { return t.IsReadOnly(); }, true);
}
std::string TCelulaDateBazaImpDyn::Id() {
    return Urmeaza([](ICelulaDate& t) { return t.Id(); }, std::string("!!exp"));
}
bool TCelulaDateBazaImpDyn::ReferintaReala() {
    return Urmeaza([](ICelulaDate& t) { return t.ReferintaReala(); }, false);
}
std::string TCelulaDateBazaImpDyn::Descriere() {
    return Urmeaza([](ICelulaDate& t) { return t.Descriere(); }, std::string());
}

void TCelulaDateBazaImpDyn::Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) {
    PCelula tinta = LinieDate->Celule[static_cast<std::size_t>(Coloana)];
    if (Adancime < MaxAdancime) {
        tinta->Extrage(LE, Adancime + 1, MaxAdancime);
    } else {
        LE.AddReff(tinta, "");
    }
}

// ---- computed kinds without text ----

std::string TCelulaNumerica::GetStringValue() {
    throw Eroare("Nu pot converti de la currency la string");
}

bool TCelulaNumerica::GetBooleanValue() {
    throw Eroare("Nu pot converti de la currency la boolean");
}

// ---- list of matched cells ----

Currency TListaCeluleDateBazaImp::GetValue() {
    Currency s = 0;
    for (const auto& c : FLista) {
        s = AdunaCurrency(s, c->GetValue());
    }
    return s;
}

bool TListaCeluleDateBazaImp::IsReadOnly() {
    if (FLista.size() >= 2) {
        return true;
    }
    // With no member there is nothing to write to.
    return FLista.empty() || FLista[0]->IsReadOnly();
}

void TListaCeluleDateBazaImp::SetValue(Currency value) {
    if (!IsReadOnly()) {
        FLista[0]->SetValue(value);
    }
}

void TListaCeluleDateBazaImp::Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) {
    if (Adancime >= MaxAdancime) {
        LE.AddReff(Self(), "");
        return;
    }
    if (FLista.empty()) {
        LE.AddSemn("0");
        return;
    }
    for (const auto& c : FLista) {
        c->Extrage(LE, Adancime + 1, MaxAdancime);
    }
}

std::string TListaCeluleDateBazaImp::Descriere() {
    return FLista.size() == 1 ? FLista[0]->Descriere() : std::string();
}

// ---- constants ----

Currency TCellDataConst::GetValue() {
    return DinUnitati(Val);
}

void TCellDataConst::Extrage(TListaReferinta& LE, int, int) {
    LE.AddSemn(std::to_string(Val));
}

bool TCellDataConstText::GetBooleanValue() {
    throw Eroare("Nu stiu converti string la boolean");
}
Currency TCellDataConstText::GetValue() {
    throw Eroare("Nu stiu converti string la currency");
}
void TCellDataConstText::SetValue(Currency) {
    throw Eroare("Constantele sunt read-only");
}
void TCellDataConstText::Extrage(TListaReferinta& LE, int, int) {
    LE.AddSemn(Val);
}

// ---- unary operator ----

Currency TCellDataUni::GetValue() {
    const Currency v = Baza->GetValue();
    return Op == "-" ? ScadeCurrency(0, v) : v;
}

void TCellDataUni::SetValue(Currency value) {
    if (Baza->IsReadOnly()) {
        return;
    }
    Baza->SetValue(Op == "-" ? ScadeCurrency(0, value) : value);
}

void TCellDataUni::Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) {
    if (Adancime < MaxAdancime) {
        LE.AddSemn(Op);
        Baza->Extrage(LE, Adancime + 1, MaxAdancime);
    } else {
        LE.AddReff(Self(), "");
    }
}

// ---- two-operand operator ----

namespace {
std::int64_t Intreg(Currency v) {
    return v / kUnitateCurrency;
}

std::int64_t IntregNenul(Currency v) {
    const std::int64_t w = Intreg(v);
    if (w == 0) {
        throw EroareImpartireLaZero();
    }
    return w;
}
} // namespace

Currency TCellDataBi::Combina(Currency l, Currency r, const std::string& op) {
    if (op == "+") {
        return AdunaCurrency(l, r);
    }
    if (op == "-") {
        return ScadeCurrency(l, r);
    }
    if (op == "*") {
        return InmultesteCurrency(l, r);
    }
    if (op == "/") {
        return ImparteCurrency(l, r);
    }
    if (op == "%" || op == "div") {
        const std::int64_t dr = IntregNenul(r);
        return DinUnitati(Intreg(l) / dr);
    }
    if (op == "mod") {
        const std::int64_t dr = IntregNenul(r);
        return DinUnitati(Intreg(l) % dr);
    }
    throw Eroare("Nu cunosc operatorul " + op);
}

Currency TCellDataBi::GetValue() {
    const Currency l = St->GetValue();
    const Currency r = Dr->GetValue();
    return Combina(l, r, Op);
}

void TCellDataBi::Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) {
    if (Adancime >= MaxAdancime) {
        LE.AddReff(Self(), "");
        return;
    }
    TListaReferinta a;
    TListaReferinta b;
    St->Extrage(a, Adancime + 1, MaxAdancime);
    Dr->Extrage(b, Adancime + 1, MaxAdancime);
    if (a.Count() == 1 && b.Count() == 1) {
        LE.AddOp(a.Extract(0), b.Extract(0), Op);
        return;
    }
    LE.AddSemn("(");
    St->Extrage(LE, Adancime + 1, MaxAdancime);
    LE.AddSemn(Op);
    Dr->Extrage(LE, Adancime + 1, MaxAdancime);
    LE.AddSemn(")");
}

bool TCellDataBi::EsteOp(PCelula& st, PCelula& dr, std::string& op) const {
    st = St;
    dr = Dr;
    op = Op;
    return true;
}

namespace {
PCelula Aplatizat(const PCelula& c) {
    if (auto* bi = dynamic_cast<TCellDataBi*>(c.get())) {
        return bi->Covert();
    }
    return c;
}
} // namespace

PCelula TCellDataBi::Covert() {
    if (Op != "+" && Op != "-") {
        return Self();
    }
    const PCelula l = Aplatizat(St);
    const PCelula r = Aplatizat(Dr);
    auto s = std::make_shared<TSumaDeCelule>(FNumeFormula);
    if (auto* sl = dynamic_cast<TSumaDeCelule*>(l.get())) {
        s->FLista = sl->FLista;
    } else {
        s->Adauga(true, l);
    }
    const bool inversez = Op == "-";
    if (auto* sr = dynamic_cast<TSumaDeCelule*>(r.get())) {
        for (const auto& t : sr->FLista) {
            s->Adauga(inversez ? !t.FPlus : t.FPlus, t.FCelula);
        }
    } else {
        s->Adauga(!inversez, r);
    }
    return s;
}

// ---- sum ----

std::string TSumaDeCelule::GetStringValue() {
    throw Eroare("Nu pot converti currency la string");
}
bool TSumaDeCelule::GetBooleanValue() {
    throw Eroare("Nu pot converti currency la boolean");
}

Currency TSumaDeCelule::GetValue() {
    Currency s = 0;
    for (const auto& t : FLista) {
        const Currency v = t.FCelula->GetValue();
        s = t.FPlus ? AdunaCurrency(s, v) : ScadeCurrency(s, v);
    }
    return s;
}

void TSumaDeCelule::Extrage(TListaReferinta& LE, int, int) {
    for (const auto& t : FLista) {
        LE.AddReff(t.FCelula, t.FPlus ? "+ " : "- ");
    }
}

std::string TSumaDeCelule::Descriere() {
    return Trim("Suma: " + FNumeFormula);
}

} // namespace dds
