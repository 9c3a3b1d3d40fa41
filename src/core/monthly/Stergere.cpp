/*
 * Takes a paragraph or a whole unit out of a data bank, and puts it back, by rewriting the bank's
 * stored contents and loading them into an empty bank. PregatesteStergerea gathers a TStergere,
 * which carries everything both directions need. AplicaStergerea and PuneInapoi edit the unit
 * headers inside the contents and then load the result. StergeDinBanca and PuneInapoiInBanca run
 * these on the document's bank and journal them once the reload has succeeded;
 * RefaStergereaDinJurnal turns a journal record back into the same calls.
 */
#include "monthly/Stergere.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/ContinutArhiva.h"
#include "engine/Jurnal.h"
#include "engine/ListaElemConfig.h"
#include "engine/ValueStream.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"

#include <algorithm>

namespace dds {

namespace {

// The letters and digits of a chapter item (02/51.02): budget code and chapter.
constexpr std::size_t kLitereCapitol = 6;

// ByGUID may add the list when the unit has none, so this is for units that are being rewritten;
// code that only looks walks ListaConfig.Elemente instead.
std::vector<std::string>& Iteme(TUnitate& unitate) {
    return unitate.ListaConfig.ByGUID(kConfigCF).Config;
}

// The position of the item in the unit's list (compared without regard to case), or the size.
std::size_t PozitieItem(const std::vector<std::string>& iteme, const std::string& item) {
    const auto it = std::find_if(iteme.begin(), iteme.end(),
                                 [&](const std::string& i) { return EgaleFaraCaz(i, item); });
    return static_cast<std::size_t>(it - iteme.begin());
}

// A table of the item: its code is "L/<id>/MM", "T/<id>/Q" or "A/<id>", <id> being the item's
// letters and digits. Chapters are not paragraphs: their tables are sums, made again from the
// paragraphs that remain.
bool TabelAlItemului(const std::string& cod, const std::string& item) {
    // An empty item stands for the whole unit, so every table matches, the chapters' tables
    // included.
    if (item.empty()) {
        return true;
    }
    const std::size_t inceput = cod.find('/');
    if (inceput == std::string::npos) {
        return false;
    }
    // For "L/02510201/03" the slashes are at 1 and 10, so the id is the 8 characters from position
    // 2, "02510201". "A/02510201" has no second slash and the id runs to the end.
    const std::size_t sfarsit = cod.find('/', inceput + 1);
    const std::string id = cod.substr(
        inceput + 1, sfarsit == std::string::npos ? std::string::npos : sfarsit - inceput - 1);
    return EgaleFaraCaz(id, DoarLitereSiCifre(item));
}

// The values of a chapter's tables are those of its paragraphs: a chapter with one paragraph
// shows that paragraph's own cells, so its stored values, placed back after another paragraph of
// the chapter went or came, would overwrite the paragraph's figures. They are left out and made
// again from the paragraphs.
bool TabelDeCapitol(const std::string& cod) {
    const std::size_t inceput = cod.find('/');
    // Without a first slash inceput + 1 wraps round to 0; the result is then not used, because id
    // is left empty.
    const std::size_t sfarsit = cod.find('/', inceput + 1);
    const std::string id =
        inceput == std::string::npos
            ? std::string()
            : cod.substr(inceput + 1,
                         sfarsit == std::string::npos ? std::string::npos : sfarsit - inceput - 1);
    // "A/025102" has an id of 6 characters and is a chapter's table; "A/02510201" has 8 and is
    // not. A code without an id does not count as a chapter's table, so ContinutDeRefacut keeps
    // it.
    return !id.empty() && id.size() <= kLitereCapitol;
}

// The reference points into the bank's own list, which lets PregatesteStergerea find the unit's
// position by address. An unknown code throws, so callers need no null check.
const TUnitate& UnitateaDin(const TBancaDeDate& banca, const std::string& cod) {
    const TUnitate* u = banca.ListaUnitati.UnitateCuId(cod);
    if (u == nullptr) {
        throw Eroare("Nu exista unitatea " + cod);
    }
    return *u;
}

std::string DespreCifre(int cifre) {
    if (cifre == 0) {
        return "Nu contine nicio suma diferita de zero.";
    }
    if (cifre == 1) {
        return "Contine o suma diferita de zero.";
    }
    return Formateaza("Contine %d sume diferite de zero.", cifre);
}

} // namespace

int NumarCifreNenule(const TUnitate& unitate, const std::string& item) {
    int cifre = 0;
    for (const auto& tabel : unitate.ListaTabele) {
        if (!TabelAlItemului(tabel->CodTabel, item)) {
            continue;
        }
        for (const auto& linie : tabel->ListaLinii) {
            for (std::size_t k = 0; k < linie->Celule.size(); ++k) {
                try {
                    // Protected slots are ruled out first, so ValoareSlot runs only for the
                    // others. The try block encloses a single slot: one that throws is passed over
                    // and the count goes on with the next. Negative figures count too.
                    if (!linie->SlotProtejat(k) && linie->ValoareSlot(k) != Currency{}) {
                        ++cifre;
                    }
                } catch (const Eroare&) {
                    // A cell whose value cannot be computed holds no typed figure.
                }
            }
        }
    }
    return cifre;
}

std::string TStergere::Intrebare() const {
    // Here and in the two messages below, an empty Item selects the wording for a whole unit.
    const std::string ce = Item.empty()
                               ? Formateaza("unitatea %s (%s)", DenumireUnitate, CodUnitate)
                               : Formateaza("paragraful %s al unitatii %s", Item, DenumireUnitate);
    return Formateaza("Sigur doriti sa stergeti %s?\n%s\nInainte de stergere fac o copie de "
                      "siguranta a arhivei; pana la inchiderea arhivei stergerea poate fi "
                      "anulata din meniul Configurare, \"Anuleaza stergerea\".",
                      ce, DespreCifre(CifreNenule));
}

std::string TStergere::Mesaj() const {
    return Item.empty()
               ? Formateaza("Am sters unitatea %s (%s)", DenumireUnitate, CodUnitate)
               : Formateaza("Am sters paragraful %s al unitatii %s", Item, DenumireUnitate);
}

std::string TStergere::MesajRestaurare() const {
    return Item.empty()
               ? Formateaza("Am pus inapoi unitatea %s (%s)", DenumireUnitate, CodUnitate)
               : Formateaza("Am pus inapoi paragraful %s al unitatii %s", Item, DenumireUnitate);
}

TStergere PregatesteStergerea(const TBancaDeDate& banca, const std::string& codUnitate,
                              const std::string& item) {
    const TUnitate& unitate = UnitateaDin(banca, codUnitate);
    TStergere s;
    s.CodUnitate = unitate.Cod;
    s.DenumireUnitate = unitate.Denumire;
    if (item.empty()) {
        s.Pozitie = 0;
        // The loop has no bound of its own: it ends because `unitate` was taken from this same
        // list.
        while (&banca.ListaUnitati[s.Pozitie] != &unitate) {
            ++s.Pozitie;
        }
        // Only the header is written here; the values of the unit's tables go into Date.
        // PuneInapoi reads these bytes back with ReadHeader.
        TWriter w;
        unitate.WriteHeader(w);
        s.Antet = w.TakeBytes();
    } else {
        // ByGUID may add the list: look without changing the unit.
        const std::vector<std::string>* iteme = nullptr;
        for (const auto& e : unitate.ListaConfig.Elemente) {
            if (e->guid == kConfigCF) {
                iteme = &e->Config;
                break;
            }
        }
        // Without a list the position is a mere placeholder, as the test below throws before it is
        // used.
        s.Pozitie = iteme == nullptr ? 0 : PozitieItem(*iteme, item);
        if (iteme == nullptr || s.Pozitie == iteme->size()) {
            throw Eroare(Formateaza("Unitatea %s nu are paragraful %s", unitate.Cod, item));
        }
        // The list's own spelling is kept, not the caller's, because the search ignores case. The
        // count, the table values and the journal record below then all work from that spelling.
        s.Item = (*iteme)[s.Pozitie];
    }
    s.CifreNenule = NumarCifreNenule(unitate, s.Item);
    s.Date = DateTabele(unitate, [&](const std::string& t) { return TabelAlItemului(t, s.Item); });
    // These contents still hold the item or unit; AplicaStergerea leaves it out when it loads
    // them.
    s.Continut = ContinutDeRefacut(banca);
    return s;
}

void AplicaStergerea(const TStergere& stergere, TBancaDeDate& goala) {
    using Unitati = std::vector<std::unique_ptr<TUnitate>>;
    // The edit works on units read from the stored contents and gives a new string, so neither
    // `stergere` nor a live bank is changed by it.
    const std::string continut = SchimbaAntetele(stergere.Continut, [&](Unitati& unitati) {
        const auto u = std::find_if(unitati.begin(), unitati.end(), [&](const auto& x) {
            return EgaleFaraCaz(x->Cod, stergere.CodUnitate);
        });
        // A unit that is not in the contents leaves them as they are, and they are loaded whole;
        // the same goes for an item that is not in its unit's list.
        if (u == unitati.end()) {
            return;
        }
        if (stergere.Item.empty()) {
            unitati.erase(u);
            return;
        }
        auto& iteme = Iteme(**u);
        const std::size_t pozitie = PozitieItem(iteme, stergere.Item);
        if (pozitie < iteme.size()) {
            iteme.erase(iteme.begin() + static_cast<std::ptrdiff_t>(pozitie));
        }
    });
    IncarcaContinut(goala, continut, {});
    goala.SetModificat(true);
}

void VerificaRestaurarea(const TStergere& stergere, const TBancaDeDate& banca) {
    const TUnitate* u = banca.ListaUnitati.UnitateCuId(stergere.CodUnitate);
    // The two cases ask for opposite things: a whole unit needs its code to be free, a paragraph
    // needs its unit to be present and the item absent from the list.
    if (stergere.Item.empty()) {
        if (u != nullptr) {
            throw Eroare(Formateaza("Nu pot pune inapoi unitatea %s: codul %s este folosit acum "
                                    "de unitatea %s",
                                    stergere.DenumireUnitate, stergere.CodUnitate, u->Denumire));
        }
        return;
    }
    if (u == nullptr) {
        throw Eroare(Formateaza("Nu pot pune inapoi paragraful %s: unitatea %s nu mai exista",
                                stergere.Item, stergere.CodUnitate));
    }
    // A unit without a reported items list passes: there is nothing in it to clash with, and
    // PuneInapoi gets the list through Iteme.
    for (const auto& e : u->ListaConfig.Elemente) {
        if (e->guid == kConfigCF && PozitieItem(e->Config, stergere.Item) < e->Config.size()) {
            throw Eroare(Formateaza("Paragraful %s este din nou in lista unitatii %s",
                                    stergere.Item, u->Denumire));
        }
    }
}

void PuneInapoi(const TStergere& stergere, const std::string& continut, TBancaDeDate& goala) {
    using Unitati = std::vector<std::unique_ptr<TUnitate>>;
    const std::string refacut = SchimbaAntetele(continut, [&](Unitati& unitati) {
        if (stergere.Item.empty()) {
            auto unitate = std::make_unique<TUnitate>(nullptr);
            TReader r(stergere.Antet);
            unitate->ReadHeader(r);
            // The list may have become shorter since the removal, so the place is capped at its
            // end: a unit taken from position 3 goes to position 2 when only two units are left.
            const std::size_t pozitie = std::min(stergere.Pozitie, unitati.size());
            unitati.insert(unitati.begin() + static_cast<std::ptrdiff_t>(pozitie),
                           std::move(unitate));
            return;
        }
        // When no unit has the code nothing is inserted and no error is raised;
        // VerificaRestaurarea has to be called before this to rule that out.
        for (const auto& u : unitati) {
            if (EgaleFaraCaz(u->Cod, stergere.CodUnitate)) {
                auto& iteme = Iteme(*u);
                iteme.insert(iteme.begin() + static_cast<std::ptrdiff_t>(
                                                 std::min(stergere.Pozitie, iteme.size())),
                             stergere.Item);
            }
        }
    });
    IncarcaContinut(goala, refacut, {});
    // The values go in after the load. `continut` was taken while the item or unit was out, so its
    // tables have to be generated from the extended headers before there is a place for their
    // values.
    PuneDateTabele(goala, stergere.Date);
    goala.SetModificat(true);
}

namespace {

TInregistrareJurnal Inregistrare(const TStergere& stergere, TTipInregistrare tip) {
    TInregistrareJurnal i;
    i.Tip = tip;
    i.Unitate = stergere.CodUnitate;
    i.Item = stergere.Item;
    // A removal is replayed from the unit and item alone, since the bank being replayed still
    // holds the rest. A restoration finds nothing there to copy from, so its record carries the
    // name, place, header and values as well.
    if (tip == TTipInregistrare::Restaurare) {
        i.Denumire = stergere.DenumireUnitate;
        i.Pozitie = static_cast<std::int32_t>(stergere.Pozitie);
        i.Antet = stergere.Antet;
        i.Date = stergere.Date;
    }
    return i;
}

} // namespace

void StergeDinBanca(TDocument& document, const TStergere& stergere,
                    const std::function<void()>& goleste) {
    // The journal record is written to the bank Reincarca returns, and only after it returned: a
    // reload that throws leaves no record of a removal that did not happen.
    TBancaDeDate& noua =
        document.Reincarca([&](TBancaDeDate& goala) { AplicaStergerea(stergere, goala); }, goleste);
    StergereJurnalizata(noua, Inregistrare(stergere, stergere.Item.empty()
                                                         ? TTipInregistrare::StergereUnitate
                                                         : TTipInregistrare::StergereParagraf));
}

void PuneInapoiInBanca(TDocument& document, const TStergere& stergere,
                       const std::function<void()>& goleste) {
    // The check comes before the reload, so a refusal changes nothing. The contents are also taken
    // now, while the bank they describe is still the document's.
    VerificaRestaurarea(stergere, document.Banca());
    const std::string continut = ContinutDeRefacut(document.Banca());
    TBancaDeDate& noua = document.Reincarca(
        [&](TBancaDeDate& goala) { PuneInapoi(stergere, continut, goala); }, goleste);
    StergereJurnalizata(noua, Inregistrare(stergere, TTipInregistrare::Restaurare));
}

void RefaStergereaDinJurnal(TDocument& document, const TInregistrareJurnal& i) {
    if (i.Tip != TTipInregistrare::Restaurare) {
        // The removal is prepared afresh from the bank as replayed so far, so position, values and
        // contents fit that state and not the one at the time of recording.
        StergeDinBanca(document, PregatesteStergerea(document.Banca(), i.Unitate, i.Item));
        return;
    }
    // Continut and CifreNenule stay at their defaults: putting back works from the document's
    // present contents and does not read either of them.
    TStergere s;
    s.CodUnitate = i.Unitate;
    s.DenumireUnitate = i.Denumire;
    s.Item = i.Item;
    s.Pozitie = static_cast<std::size_t>(i.Pozitie);
    s.Antet = i.Antet;
    s.Date = i.Date;
    PuneInapoiInBanca(document, s);
}

std::string ContinutDeRefacut(const TBancaDeDate& banca) {
    return ContinutArhiva(banca, [](const std::string& t) { return !TabelDeCapitol(t); });
}

} // namespace dds
