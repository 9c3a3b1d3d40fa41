/*
 * Builds and searches the tree of menu entries. The constructor lays down four fixed top entries,
 * and GenMenus adds generated ones along a "/" path, reusing what already exists. Parents own
 * their children through shared pointers, so references to an entry, such as Fisier or Ajutor,
 * survive later insertions but not the entry's removal. Lookups ignore case and the "&" of stored
 * captions.
 */
#include "gui/app/ArboreMeniu.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "monthly/ConfiguratorLunar.h"

#include <algorithm>

namespace dds {

namespace {

// Icons of newly created generated entries when the configurator asks for the default (-1).
constexpr int kIconSusTotal = 19;
constexpr int kIconSus = 18;
constexpr int kIconMijloc = 15;

// Separators never match, and `element` is compared as given, so it must come without "&".
bool AceeasiCaptie(const TNodMeniu& nod, std::string_view element) {
    return !nod.EsteSeparator() && EgaleFaraCaz(FaraAmpersand(nod.Caption), element);
}

} // namespace

TNodMeniu::TNodMeniu(std::string caption, int tag, int icon)
    : Caption(std::move(caption)), Tag(tag), Icon(icon) {}

TNodMeniu& TNodMeniu::Adauga(std::string caption, int tag, int icon) {
    return Insereaza(FCopii.size(), std::move(caption), tag, icon);
}

TNodMeniu& TNodMeniu::Insereaza(std::size_t pozitie, std::string caption, int tag, int icon) {
    auto nod = std::make_shared<TNodMeniu>(std::move(caption), tag, icon);
    // The child keeps the plain address of its parent, so an entry with children must stay where
    // it is in memory.
    nod->FParinte = this;
    // A position past the end appends.
    pozitie = std::min(pozitie, FCopii.size());
    return **FCopii.insert(FCopii.begin() + static_cast<std::ptrdiff_t>(pozitie), std::move(nod));
}

// A matching child goes with its whole subtree, whatever the tags below it; only the survivors are
// searched further. The entry the call is made on is not tested itself.
void TNodMeniu::StergeCuTag(int tag) {
    std::erase_if(FCopii, [tag](const std::shared_ptr<TNodMeniu>& c) { return c->Tag == tag; });
    for (const auto& c : FCopii) {
        c->StergeCuTag(tag);
    }
}

TNodMeniu* TNodMeniu::Copil(std::string_view caption) const {
    const auto it = std::find_if(FCopii.begin(), FCopii.end(),
                                 [&](const auto& c) { return AceeasiCaptie(*c, caption); });
    return it == FCopii.end() ? nullptr : it->get();
}

// Returns null at the first element not found; a path without elements gives this entry itself.
TNodMeniu* TNodMeniu::Cauta(std::string_view cale) const {
    const TNodMeniu* nod = this;
    for (const std::string& element : SplitSegmente(cale, '/')) {
        nod = nod->Copil(element);
        if (nod == nullptr) {
            return nullptr;
        }
    }
    return const_cast<TNodMeniu*>(nod);
}

std::string FaraAmpersand(std::string_view caption) {
    return InlocuiesteTot(caption, "&", "");
}

TArboreMeniu::TArboreMeniu() {
    Fisier = &Radacina.Adauga("Fisier");
    for (const char* caption :
         {"Nou", "-", "Salveaza", "Salveaza cu numele", "-", "Deschide", "-"}) {
        Fisier->Adauga(caption, kTagFisier);
    }
    for (const char* caption : {"Copiaza pe discheta", "-", "Exit"}) {
        Fisier->Adauga(caption);
    }

    LunaDeRaportare = &Radacina.Adauga("Luna de raportare");
    // The tag of each entry is its month number, 1 to 12.
    for (int luna = 1; luna <= 12; ++luna) {
        LunaDeRaportare->Adauga(NumeLuna(Luna(luna)), luna).Bifabil = true;
    }

    Configurare = &Radacina.Adauga("Configurare");
    Configurare->Adauga("Adauga unitate");
    Configurare->Adauga("Sterge unitate");

    // Added last on purpose: GenMenus puts new top entries just in front of the last one.
    Ajutor = &Radacina.Adauga("Ajutor");
    for (const char* caption :
         {"Ghid de utilizare", "-", "Despre acest program", "-",
          "Transmite un mesaj catre Kelvora SOFT", "Exista o versiune mai noua a programului?"}) {
        Ajutor->Adauga(caption);
    }
}

TNodMeniu& TArboreMeniu::GenMenus(const std::string& cale, int iconFrunza, int iconSus,
                                  int iconMijloc, std::function<void()> onClick,
                                  const std::string& denumire, std::size_t elementDenumit) {
    const std::vector<std::string> elemente = SplitSegmente(cale, '/');
    if (elemente.empty()) {
        throw Eroare("UPS - cale de meniu goala");
    }
    const std::string& primul = elemente.front();
    TNodMeniu* parinte = nullptr;
    if (LowerAscii(primul) == "configurare") {
        parinte = Configurare;
    } else {
        for (const auto& sus : Radacina.Copii()) {
            if (AceeasiCaptie(*sus, primul)) {
                parinte = sus.get();
            }
        }
        if (parinte == nullptr) {
            // An explicit icon wins; otherwise a caption containing "total" in any case gets 19
            // and the others 18.
            const int icon = iconSus != -1                                           ? iconSus
                             : LowerAscii(primul).find("total") != std::string::npos ? kIconSusTotal
                                                                                     : kIconSus;
            // With the four fixed entries this is 3, in front of Ajutor; the next new entry gets
            // 4, so generated ones keep their order of creation. The test for empty prevents 0 - 1
            // from wrapping.
            const std::size_t ultimul = Radacina.Copii().empty() ? 0 : Radacina.Copii().size() - 1;
            parinte = &Radacina.Insereaza(ultimul, primul, kTagGenerat, icon);
        }
    }
    // Names only the element at index `elementDenumit`, counted from 0, and only if it is
    // generated, so fixed entries keep their Denumire.
    const auto numeste = [&](TNodMeniu& nod, std::size_t i) {
        if (i == elementDenumit && !denumire.empty() && nod.Tag == kTagGenerat) {
            nod.Denumire = denumire;
        }
    };
    numeste(*parinte, 0);
    for (std::size_t i = 1; i < elemente.size(); ++i) {
        TNodMeniu* copil = parinte->Copil(elemente[i]);
        if (copil == nullptr) {
            copil = &parinte->Adauga(elemente[i], kTagGenerat,
                                     iconMijloc != -1 ? iconMijloc : kIconMijloc);
        }
        parinte = copil;
        numeste(*parinte, i);
    }
    // Set on reused entries too. For a path of one element it replaces the icon chosen above for
    // the top entry.
    parinte->Icon = iconFrunza;
    // An empty handler leaves the one set by an earlier call in place.
    if (onClick) {
        parinte->OnClick = std::move(onClick);
    }
    return *parinte;
}

} // namespace dds
