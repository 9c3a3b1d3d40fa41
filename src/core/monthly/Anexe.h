#pragma once
// The annexes of a menu entry: annex 2 (every month) and the quarterly annexes 2a, 2b and 2c that
// split the cumulative payments between civil servants, contract staff and other personnel. Each
// annex is a screen definition whose amount values are formula texts; a value that is a single
// reference to a stored cell is typed in the annex, every other one is computed.
//
// Formula texts name the cells of the entry's table set (the entry's cfb from its third
// character on, 02510201 or 025102) in the current unit ".":
//   {X/LUNA@L/<set>/<mm>@.}     payments of month mm
//   {X/LUNA_TA@L/<set>/<mm>@.}  payments before month mm, typed when mm's exclude flag is set
//   {X/AN@A/<set>@.}            annual programme
//   {X/A2A@T/<set>/<q>@.}       civil servants of quarter q, typed (A2B: contract staff)

#include "baza/Luna.h"
#include "monthly/TabelGUI.h"

#include <functional>
#include <memory>
#include <string>

namespace dds {

class TListaLiniiTabelLunar;
class TPerCapitol;
struct TComenziLunare;
class TUnitate;

enum class TTipAnexa { Anexa2, Anexa2a, Anexa2b, Anexa2c, Anexa2abc };

// The annex as its title names it: "Anexa 2", "Anexa 2a", ..., "Anexa 2a+2b+2c".
const char* NumeAnexa(TTipAnexa tip);

// How a built annex is shown: the main window opens a table screen on the definition, for the
// entry's unit, with a new document link of its own. An empty function shows nothing.
using TAfiseazaTabel = std::function<void(TTabelGUI& definitie, TUnitate* unitate)>;

// The definition of an annex of the entry for the entry's month in the current configuration
// state (the unit's split rules and exclude flag of that month): built the first time it is asked
// for in that state and kept in the entry's cache; later calls return the same object. A build
// that fails stores nothing.
TTabelGUI& DefinitieAnexa(TPerCapitol& intrare, TTipAnexa tip);

// The menu commands. Each builds its annex through the cache and shows it unless the entry's
// NuAfisezTabel is set (through `afisare`); the combined annexes 2a+2b+2c are always shown.
void ClicPeCapitol(TPerCapitol& intrare, const TAfiseazaTabel& afisare);           // annex 2
void ClicPeEditorTrimA(TPerCapitol& intrare, const TAfiseazaTabel& afisare);       // annex 2a
void ClicPeEditorTrimB(TPerCapitol& intrare, const TAfiseazaTabel& afisare);       // annex 2b
void ClicPeEditorTrimC(TPerCapitol& intrare, const TAfiseazaTabel& afisare);       // annex 2c
void ClicPeEditorTrimComplex(TPerCapitol& intrare, const TAfiseazaTabel& afisare); // 2a+2b+2c

// Makes the five commands above, showing through `afisare`, the monthly configurator's annex
// commands. Calling it again only changes how they show.
void InregistreazaAnexe(TComenziLunare& comenzi, const TAfiseazaTabel& afisare);

// ---- formula builders of an entry; luna is the month, x a catalogue line identifier ----

// The payments of line x from January to month luna.
std::string FormulaTotalLuna(const TPerCapitol& intrare, Luna luna, const std::string& x);
// The payments of line x before month luna: typed in luna when its exclude flag is set, otherwise
// summed from the earlier months ("0" for January).
std::string FormulaTotalAnteriorLuna(const TPerCapitol& intrare, Luna luna, const std::string& x);

// The civil servants' (a), contract staff's (b) and other personnel's (c) share of line x in the
// quarter of month luna. For a chapter with paragraphs, the sum of its paragraphs' shares.
std::string Formula2a(const TPerCapitol& intrare, const TListaLiniiTabelLunar& linii, Luna luna,
                      const std::string& x);
std::string Formula2b(const TPerCapitol& intrare, const TListaLiniiTabelLunar& linii, Luna luna,
                      const std::string& x);
std::string Formula2c(const TPerCapitol& intrare, const TListaLiniiTabelLunar& linii, Luna luna,
                      const std::string& x);
// The share of category `litera` ('a' or 'b', either case): the join of the children's shares for
// a total line, the staff-number form for rows 80 to 89, the typed quarterly value when any month
// of the quarter is entered explicitly, and otherwise the split of the cumulative payments by the
// percentages of the quarter's last month.
std::string Formula2_litera_calc(const TPerCapitol& intrare, const TListaLiniiTabelLunar& linii,
                                 Luna luna, const std::string& x, char litera);
// The staff numbers of row `rand` (80 to 89) for category `litera`: typed per quarter for 'a' and
// 'b'; for 'c' the month's number less both; row 80 is rows 81 and 83 together.
std::string Formula2_lit_calc_R8xxx(const TPerCapitol& intrare, const TListaLiniiTabelLunar& linii,
                                    int rand, Luna luna, const std::string& x, char litera);

} // namespace dds
