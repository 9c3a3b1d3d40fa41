#pragma once
// The menu tree of the main window, kept apart from the menu bar that shows it: the static menus
// of the window and the entries that the configurators register for every unit. The menu bar is
// rebuilt from it after every change (TQuorinDDSMain::ActualizeazaMeniu).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dds {

// Tag of the entries registered by the configurators; they are all destroyed before every
// registration round.
inline constexpr int kTagGenerat = 1234;
// Tag of the file commands that the deployment profile may hide.
inline constexpr int kTagFisier = 1;

class TNodMeniu {
public:
    TNodMeniu() = default;
    TNodMeniu(std::string caption, int tag, int icon);
    TNodMeniu(const TNodMeniu&) = delete;
    TNodMeniu& operator=(const TNodMeniu&) = delete;

    // Appends a child, or inserts it before position `pozitie`.
    TNodMeniu& Adauga(std::string caption, int tag = 0, int icon = -1);
    TNodMeniu& Insereaza(std::size_t pozitie, std::string caption, int tag = 0, int icon = -1);
    // Removes, at every level below this entry, the entries carrying the tag (with their
    // children).
    void StergeCuTag(int tag);

    // The first child whose caption, without "&", equals the text without regard to case; the
    // separator "-" never matches. Null when there is none.
    TNodMeniu* Copil(std::string_view caption) const;
    // The entry at the end of a path of captions ("Fisier/Nou"), matched as Copil() does; null
    // when an element is missing.
    TNodMeniu* Cauta(std::string_view cale) const;

    bool EsteSeparator() const { return Caption == "-"; }
    TNodMeniu* Parinte() const { return FParinte; }
    const std::vector<std::shared_ptr<TNodMeniu>>& Copii() const { return FCopii; }

    std::string Caption;
    // Shown after the caption (" - " and the name, such as a paragraph's beside its code); the
    // caption alone names the entry for every lookup.
    std::string Denumire;
    int Tag = 0;
    int Icon = -1;
    bool Visible = true;
    bool Bifabil = false; // shown with a check mark place (the month entries)
    bool Checked = false;
    std::function<void()> OnClick; // none for separators and sub-menus

private:
    TNodMeniu* FParinte = nullptr;
    std::vector<std::shared_ptr<TNodMeniu>> FCopii;
};

// The caption without any "&" (the mnemonic marks of a menu caption).
std::string FaraAmpersand(std::string_view caption);

class TArboreMeniu {
public:
    TArboreMeniu();

    // Registers one generated entry: the path's elements are separated by "/". A first element
    // "configurare" (any case) lands in the static "Configurare" menu; any other first element is
    // the top-level entry of that caption (the last one that matches without "&" and case),
    // created before the last top-level entry ("Ajutor") when missing. Every further element is
    // found or created among its parent's children; the element "-" always makes a new separator.
    // New entries carry kTagGenerat; the last entry gets the leaf icon and the click handler (an
    // empty handler leaves the entry without one). A non-empty `denumire` becomes the Denumire of
    // the path's element number elementDenumit (from 0).
    TNodMeniu& GenMenus(const std::string& cale, int iconFrunza, int iconSus, int iconMijloc,
                        std::function<void()> onClick, const std::string& denumire = {},
                        std::size_t elementDenumit = 0);
    // Removes every generated entry.
    void StergeGenerate() { Radacina.StergeCuTag(kTagGenerat); }

    TNodMeniu Radacina;
    // The static menus, in menu-bar order.
    TNodMeniu* Fisier = nullptr;
    TNodMeniu* LunaDeRaportare = nullptr;
    TNodMeniu* Configurare = nullptr;
    TNodMeniu* Ajutor = nullptr;
};

} // namespace dds
