#pragma once
// "Sterge unitate" (the unit whose screen is shown, or the one the user picks), "Sterge paragraf"
// (an item of the unit, chosen from its list) and "Anuleaza stergerea": each removal asks first,
// naming what goes and how many figures it holds, makes the rolling backup copies of the archive,
// and can be undone, the last one first, until another archive is opened or the program ends.

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace dds {

class TQuorinDDSMain;

// The caption of the undo entry of the main "Configurare" menu.
inline constexpr const char* kAnuleazaStergerea = "Anuleaza stergerea";

// A chooser of what to remove: the chosen line, or none when cancelled. The main window holds
// its removals' choosers (TQuorinDDSMain::AlegeItemDeSters, AlegeUnitateDeSters).
using TAlegeItem =
    std::function<std::optional<std::string>(QWidget*, const std::vector<std::string>&)>;
// The choosers the user meets: the paragraph "Sterge paragraf" removes, and the unit "Sterge
// unitate" removes when the screen shows none (one line "CODE - NAME" a unit), picked in a list.
std::optional<std::string> AlegeParagrafulDeSters(QWidget* parinte,
                                                  const std::vector<std::string>& iteme);
std::optional<std::string> AlegeUnitateaDeSters(QWidget* parinte,
                                                const std::vector<std::string>& unitati);

// Sets the commands on the window's menus and the monthly configurator.
void InregistreazaStergerea(TQuorinDDSMain& fereastra);

// The removals that can still be undone.
std::size_t StergeriDeAnulat(const TQuorinDDSMain& fereastra);

} // namespace dds
