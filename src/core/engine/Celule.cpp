/*
 * Implements the kinds of cell a formula network is built from: stored figures, slot references,
 * lists, constants, operators and sums. Reading a composite cell, or writing through one that
 * passes writes on, starts a walk in Calcul.h, which calls back the cell's Pas... steps until no
 * further cell is returned. The progress of a read is kept in the walk's frames, not in the cells.
 * The marks in the row's CalculezAcum are shared by all these walks and by Urmeaza, which is how a
 * slot that leads back to itself is noticed. Cells that hold others give them up through
 * CedeazaOperanzi when destroyed.
 */
#include "engine/Celule.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/Calcul.h"
#include "engine/Jurnal.h"
#include "engine/ListaReferinta.h"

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
    // A copy, because `valoare` is a reference into the row and the old figure is gone once it is
    // assigned.
    const Currency vechi = valoare;
    TBancaDeDate* banca = LinieDate->BancaDeDate();
    // While loaded values are being put in place, the figure goes straight into the row: no change
    // signal, no journal entry and no notice to the bank.
    if (banca != nullptr && banca->PunValoriIncarcate) {
        valoare = value;
        return;
    }
    if (TUnitate* unitate = LinieDate->Tabel != nullptr ? LinieDate->Tabel->Unitate : nullptr) {
        unitate->TabeleSchimbate();
    }
    // The recovery journal holds the value on disk before it is stored.
    if (banca != nullptr) {
        ValoareScrisa(*banca, *LinieDate, Coloana, value);
    }
    // Stored only after the journal call, so an exception from that call leaves the old figure in
    // the row; the bank is told afterwards, when the row already holds the new one.
    valoare = value;
    if (banca != nullptr) {
        banca->ValoareScrisa(*this, vechi, value);
    }
}

// Row "10", column "C1", table "T1" and unit "U" give "10/C1@T1:/U". Needs a row with a table and
// a unit, which SetValue can do without.
std::string TCelulaDateBazaImp::Id() {
    const TTabelDate& t = *LinieDate->Tabel;
    std::string id = LinieDate->CodLinie + "/" + t.ListaColoane[static_cast<std::size_t>(Coloana)] +
                     "@" + t.CodTabel + ":/" + t.Unitate->Cod;
    id = InlocuiesteRepetat(std::move(id), "@@", "@");
    // Backslashes are turned before the last step, so that double slashes which arise from them
    // are reduced as well.
    id = InlocuiesteTot(id, "\\", "/");
    return InlocuiesteRepetat(std::move(id), "//", "/");
}

// A stored cell has nothing beneath it, so both depths are ignored. Self() requires that the cell
// is owned by a shared_ptr.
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
    // `liber` takes the flag's state before the body sets it. Only the guard that found the flag
    // at 0 clears it; a nested guard on the same slot must leave the outer one's mark standing.
    explicit SlotUrmarit(unsigned char& flag) : f(flag), liber(flag == 0) { f = 1; }
    ~SlotUrmarit() {
        if (liber) {
            f = 0;
        }
    }
    // A copy would clear the mark when destroyed, while the original is still following the slot.
    SlotUrmarit(const SlotUrmarit&) = delete;
    SlotUrmarit& operator=(const SlotUrmarit&) = delete;
    bool Liber() const { return liber; }

private:
    unsigned char& f;
    bool liber;
};

} // namespace

// The walk calls back PasCalcul below. A class that reads this way must override that step, since
// the inherited one calls GetValue and would come straight back here.
Currency TCelulaDateBazaImpDyn::GetValue() {
    return Calculeaza(*this);
}

namespace {

// Enters slot k of a row for the frame: marks it as followed and returns what stands in it (its
// own cell, kept alive for the read even if the read installs another cell in the slot, or its
// template's formula, given the slot to stand in), nullptr with the stored value in c.Valoare
// when the slot holds only that. `ciclu` tells that the slot is followed already.
ICelulaDate* IntraInSlot(TCadruCalcul& c, TLinieDate& linie, std::size_t k, bool& ciclu) {
    unsigned char& urmarit = linie.CalculezAcum[k];
    ciclu = urmarit != 0;
    if (ciclu) {
        // c.Urmarit stays null here: the mark belongs to a frame further down, and taking this
        // frame off must not clear it.
        return nullptr;
    }
    // The slot's own cell goes before the template's formula, and the stored figure counts only
    // when there is neither.
    if (const PCelula& proprie = linie.Celule.Explicita(k)) {
        urmarit = 1;
        c.Urmarit = &urmarit;
        c.Tinta = proprie;
        return c.Tinta.get();
    }
    if (ICelulaDate* formula = linie.FormulaSablon(k)) {
        urmarit = 1;
        c.Urmarit = &urmarit;
        // A template's formula is one object for many slots, so it can't know its row and column
        // by itself. Parcurge moves these two into the operand's frame as Linie and Coloana.
        c.LinieOperand = &linie;
        c.ColoanaOperand = k;
        return formula;
    }
    // Nothing is followed from here, so the slot gets no mark.
    c.Valoare = linie.Valori[k];
    return nullptr;
}

// If slot A reads B and B reads A, A and B are marked in turn, and the second visit to A finds its
// mark and throws. Parcurge then takes its frames off and clears both marks, so the slots can be
// read again later.
ICelulaDate* PasCalculSlot(TCadruCalcul& c, TLinieDate& linie, std::size_t k) {
    if (c.Pas == 0) {
        bool ciclu = false;
        ICelulaDate* tinta = IntraInSlot(c, linie, k, ciclu);
        if (ciclu) {
            throw Eroare("Referinta circulara");
        }
        return tinta;
    }
    c.Valoare = c.Primit;
    return nullptr;
}

// On a cycle a slot is a read-only cell, which ignores writes; a stored value is writable.
ICelulaDate* PasProtectieSlot(TCadruCalcul& c, TLinieDate& linie, std::size_t k) {
    if (c.Pas == 0) {
        bool ciclu = false;
        ICelulaDate* tinta = IntraInSlot(c, linie, k, ciclu);
        // Overwrites the stored figure that IntraInSlot may have left in c.Valoare: a stored 25
        // would otherwise count as a non-zero answer, that is, as read-only. When there is a
        // target, its own answer replaces this one at the next step.
        c.Valoare = Currency::DinBrut(ciclu ? 1 : 0);
        return tinta;
    }
    c.Valoare = c.Primit;
    return nullptr;
}

// Follows the slot its frame stands in, as a slot reference to it would.
class TUrmareSlot final : public TCelulaDeCadru {
public:
    // Uses the frame's Linie without a test, so whoever hands out this cell must supply the slot,
    // either as the start of the walk or through LinieOperand.
    ICelulaDate* PasCalcul(TCadruCalcul& c) override {
        return PasCalculSlot(c, *c.Linie, c.Coloana);
    }
    ICelulaDate* PasProtectie(TCadruCalcul& c) override {
        return PasProtectieSlot(c, *c.Linie, c.Coloana);
    }
};

} // namespace

ICelulaDate& UrmareSlot() {
    // One object serves every slot because the steps keep their state in the frame. No shared_ptr
    // owns it, so Self() must not be called on it.
    static TUrmareSlot urmare;
    return urmare;
}

ICelulaDate* TCelulaDateBazaImpDyn::PasCalcul(TCadruCalcul& c) {
    return PasCalculSlot(c, *LinieDate, static_cast<std::size_t>(Coloana));
}

ICelulaDate* TCelulaDateBazaImpDyn::PasProtectie(TCadruCalcul& c) {
    return PasProtectieSlot(c, *LinieDate, static_cast<std::size_t>(Coloana));
}

ICelulaDate* TCelulaDateBazaImpDyn::PasScriere(TScriereCalcul& s, Currency&) {
    // A mark found here means that this write, or a walk still under way, has already come through
    // the slot; the write is then dropped without an error. Marks set here last until Scrie ends,
    // not just for this step.
    unsigned char& urmarit = LinieDate->CalculezAcum[static_cast<std::size_t>(Coloana)];
    if (urmarit != 0) {
        return nullptr;
    }
    urmarit = 1;
    s.Urmarite.push_back(&urmarit);
    s.Tinte.push_back(LinieDate->Celule[static_cast<std::size_t>(Coloana)]);
    // The pointer is to the cell, not to the vector's element, so it stays good when Tinte grows.
    return s.Tinte.back().get();
}

// The other operations follow the slot too; on a cycle a slot is a read-only cell without
// description, which ignores writes.
template <typename F, typename R> R TCelulaDateBazaImpDyn::Urmeaza(F operatie, R laCiclu) {
    SlotUrmarit garda(LinieDate->CalculezAcum[static_cast<std::size_t>(Coloana)]);
    if (!garda.Liber()) {
        return laCiclu;
    }
    // Holding a share keeps the target alive even if the operation puts another cell in the slot.
    PCelula tinta = LinieDate->Celule[static_cast<std::size_t>(Coloana)];
    return operatie(*tinta);
}

void TCelulaDateBazaImpDyn::SetValue(Currency value) {
    Scrie(*this, value);
}
bool TCelulaDateBazaImpDyn::IsReadOnly() {
    return EsteProtejata(*this);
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

// Sets no mark: a cycle ends because each level adds 1 to Adancime. At the limit the slot's cell
// is listed, not this reference to it.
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

Currency TCelulaDeCadru::GetValue() {
    throw Eroare("UPS: celula citita in afara unui slot");
}

// ---- list of matched cells ----

TListaCeluleDateBazaImp::~TListaCeluleDateBazaImp() {
    // Each class that holds cells needs this call in its own destructor. From the base destructor
    // the virtual CedeazaOperanzi would resolve to the empty base version, and the operands would
    // be freed recursively.
    ElibereazaOperanzi(*this);
}

Currency TListaCeluleDateBazaImp::GetValue() {
    return Calculeaza(*this);
}

// Members of 10, 20 and 5 are added at Pas 1, 2 and 3, and at Pas 3 the list is used up with 35 in
// c.Valoare. An empty list ends at Pas 0 with the frame's initial zero.
ICelulaDate* TListaCeluleDateBazaImp::PasCalcul(TCadruCalcul& c) {
    if (c.Pas > 0) {
        c.Valoare += c.Primit;
    }
    return c.Pas < FLista.size() ? FLista[c.Pas].get() : nullptr;
}

bool TListaCeluleDateBazaImp::IsReadOnly() {
    return EsteProtejata(*this);
}

// With two or more members it is read-only; with none there is nothing to write to.
ICelulaDate* TListaCeluleDateBazaImp::PasProtectie(TCadruCalcul& c) {
    if (FLista.size() != 1) {
        c.Valoare = Currency::DinBrut(1);
        return nullptr;
    }
    return PasToateProtejate(c, 1, [this](std::size_t) { return FLista[0].get(); });
}

void TListaCeluleDateBazaImp::SetValue(Currency value) {
    Scrie(*this, value);
}

ICelulaDate* TListaCeluleDateBazaImp::PasScriere(TScriereCalcul&, Currency&) {
    // IsReadOnly runs a walk of its own and is true unless there is exactly one member, so
    // FLista[0] is not touched on an empty list.
    return IsReadOnly() ? nullptr : FLista[0].get();
}

void TListaCeluleDateBazaImp::CedeazaOperanzi(std::vector<PCelula>& operanzi) {
    for (auto& c : FLista) {
        operanzi.push_back(std::move(c));
    }
    FLista.clear();
}

void TListaCeluleDateBazaImp::Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) {
    // The depth test comes first, so an empty list at the limit is listed as itself and not as
    // "0".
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
    return Currency::DinUnitati(Val);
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
    // A numeric constant ignores a write, but this one throws. A slot reference passes a write on
    // without asking IsReadOnly, so a write can arrive here that way.
    throw Eroare("Constantele sunt read-only");
}
void TCellDataConstText::Extrage(TListaReferinta& LE, int, int) {
    LE.AddSemn(Val);
}

// ---- unary operator ----

TCellDataUni::~TCellDataUni() {
    ElibereazaOperanzi(*this);
}

Currency TCellDataUni::GetValue() {
    return Calculeaza(*this);
}

ICelulaDate* TCellDataUni::PasCalcul(TCadruCalcul& c) {
    if (c.Pas == 0) {
        return Baza.get();
    }
    c.Valoare = Op == "-" ? -c.Primit : c.Primit;
    return nullptr;
}

bool TCellDataUni::IsReadOnly() {
    return EsteProtejata(*this);
}

ICelulaDate* TCellDataUni::PasProtectie(TCadruCalcul& c) {
    // With one operand, Pas 0 asks for it and Pas 1 turns its answer, 0 or not, into this cell's.
    return PasToateProtejate(c, 1, [this](std::size_t) { return Baza.get(); });
}

void TCellDataUni::SetValue(Currency value) {
    Scrie(*this, value);
}

// A run of unary operators passes the write to the first cell below it that is not one, when that
// cell takes writes (every operator of the run is read-only exactly when that cell is); each "-"
// of the run negates the value on the way down.
ICelulaDate* TCellDataUni::PasScriere(TScriereCalcul&, Currency& valoare) {
    std::size_t negatii = 0;
    ICelulaDate* jos = this;
    while (auto* u = dynamic_cast<TCellDataUni*>(jos)) {
        negatii += u->Op == "-" ? 1 : 0;
        jos = u->Baza.get();
    }
    // One test serves the whole run, where a test per operator would walk the rest of the run each
    // time. Slots this write has followed are still marked, so a path back to one of them answers
    // read-only and ends the write.
    if (jos->IsReadOnly()) {
        return nullptr;
    }
    // Writing 5 through three "-" gives -5, 5, -5; the cell below gets -5, and reading back
    // through the three signs yields 5 again.
    for (std::size_t i = 0; i < negatii; ++i) {
        valoare = -valoare;
    }
    return jos;
}

void TCellDataUni::CedeazaOperanzi(std::vector<PCelula>& operanzi) {
    // Leaves Baza null. If the destructor calls this again, it hands over a null pointer, which
    // ElibereazaFaraRecursie skips.
    operanzi.push_back(std::move(Baza));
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
    return v.UnitatiIntregi();
}

// The test is on the whole units, so a divisor that is not zero itself but has none is refused
// too.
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
        return l + r;
    }
    if (op == "-") {
        return l - r;
    }
    if (op == "*") {
        return l * r;
    }
    if (op == "/") {
        return l / r;
    }
    // "%" is whole-number division here, the same as "div"; the remainder is "mod". So 17 % 5
    // gives 3 and 17 mod 5 gives 2. Both follow C++ and cut toward zero: -7 div 2 is -3 and -7 mod
    // 2 is -1.
    if (op == "%" || op == "div") {
        const std::int64_t dr = IntregNenul(r);
        return Currency::DinUnitati(Intreg(l) / dr);
    }
    if (op == "mod") {
        const std::int64_t dr = IntregNenul(r);
        return Currency::DinUnitati(Intreg(l) % dr);
    }
    // The constructor takes any text as operator, so an unknown one shows up only when the cell is
    // computed.
    throw Eroare("Nu cunosc operatorul " + op);
}

TCellDataBi::~TCellDataBi() {
    ElibereazaOperanzi(*this);
}

Currency TCellDataBi::GetValue() {
    return Calculeaza(*this);
}

// The left operand first, then the right one.
ICelulaDate* TCellDataBi::PasCalcul(TCadruCalcul& c) {
    switch (c.Pas) {
    case 0:
        return St.get();
    case 1:
        // c.Primit is overwritten when the right operand's result arrives. For 10 - 4, the 10
        // waits in Retinut[0] and Combina gets 10 and 4 at Pas 2.
        c.Retinut[0] = c.Primit;
        return Dr.get();
    default:
        c.Valoare = Combina(c.Retinut[0], c.Primit, Op);
        return nullptr;
    }
}

void TCellDataBi::CedeazaOperanzi(std::vector<PCelula>& operanzi) {
    operanzi.push_back(std::move(St));
    operanzi.push_back(std::move(Dr));
}

void TCellDataBi::Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) {
    if (Adancime >= MaxAdancime) {
        LE.AddReff(Self(), "");
        return;
    }
    // Trial lists: when each operand comes down to a single entry, the two are joined into one
    // operation entry. Otherwise the trial is dropped and the operands are extracted again into
    // LE, between brackets.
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

// Answers true for every operator. The caller gets shares of the operands, so they outlive this
// cell if need be.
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

// For a - (b - c), the right side first becomes the sum +b -c; added with `plus` false it turns
// into -b +c, giving +a -b +c. The result is a new sum, and this cell keeps its operands.
PCelula TCellDataBi::Covert() {
    if (Op != "+" && Op != "-") {
        return Self();
    }
    auto s = std::make_shared<TSumaDeCelule>(FNumeFormula);
    // Passes on the shared name pointer, so the intermediate sums of a long chain don't copy the
    // text.
    s->AdaugaTermeni(Aplatizat(St), true);
    s->AdaugaTermeni(Aplatizat(Dr), Op != "-");
    return s;
}

// ---- sum ----

std::string TSumaDeCelule::GetStringValue() {
    throw Eroare("Nu pot converti currency la string");
}
bool TSumaDeCelule::GetBooleanValue() {
    throw Eroare("Nu pot converti currency la boolean");
}

TSumaDeCelule::~TSumaDeCelule() {
    ElibereazaOperanzi(*this);
}

Currency TSumaDeCelule::GetValue() {
    return Calculeaza(*this);
}

// The terms in order, each added or subtracted as soon as it is known.
ICelulaDate* TSumaDeCelule::PasCalcul(TCadruCalcul& c) {
    if (c.Pas > 0) {
        // Pas has already been raised for the result that arrived, so its term is at Pas - 1.
        // Terms +10, -4, +1 give 10, 6 and then 7.
        const bool plus = FLista[c.Pas - 1].FPlus;
        c.Valoare = plus ? c.Valoare + c.Primit : c.Valoare - c.Primit;
    }
    return c.Pas < FLista.size() ? FLista[c.Pas].FCelula.get() : nullptr;
}

void TSumaDeCelule::CedeazaOperanzi(std::vector<PCelula>& operanzi) {
    for (auto& t : FLista) {
        operanzi.push_back(std::move(t.FCelula));
    }
    FLista.clear();
}

void TSumaDeCelule::AdaugaTermeni(PCelula celula, bool plus) {
    auto* suma = dynamic_cast<TSumaDeCelule*>(celula.get());
    if (suma == nullptr) {
        Adauga(plus, std::move(celula));
        return;
    }
    // A count of 1 means that the parameter is the only holder, as with a sum just built by
    // Covert. A sum that is itself an operand is still held by its operator, so its terms are
    // copied and it stays intact.
    const bool preia = celula.use_count() == 1;
    FLista.reserve(FLista.size() + suma->FLista.size());
    for (auto& t : suma->FLista) {
        Adauga(plus ? t.FPlus : !t.FPlus, preia ? std::move(t.FCelula) : t.FCelula);
    }
    if (preia) {
        suma->FLista.clear();
    }
}

// Terms are listed as references and not opened up, whatever the depth; the first one gets its
// sign too.
void TSumaDeCelule::Extrage(TListaReferinta& LE, int, int) {
    for (const auto& t : FLista) {
        LE.AddReff(t.FCelula, t.FPlus ? "+ " : "- ");
    }
}

std::string TSumaDeCelule::Descriere() {
    // With an empty name, Trim removes the blank left at the end and the result is "Suma:".
    return Trim("Suma: " + *FNumeFormula);
}

} // namespace dds
