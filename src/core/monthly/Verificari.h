#pragma once
// The report checks: before a unit's report leaves (printed, exported), the figures its annexes
// show are read as the program builds them for the month, whatever split rules are set, and
// every figure that contradicts another, or looks like a typing slip, becomes a finding with its
// place (unit, item, annex, line, column), the figures involved, a text and a level.
//
// Errors are figures that cannot stand together: a staff number that is not whole, fewer occupied
// posts than posts held by pensioners, civil servants and contract staff above the line's total
// payments, a chapter that is not the sum of its paragraphs. Warnings are figures the user should
// look at again: payments above the annual programme or without one, a negative payment of the
// month, an explicitly split line whose split was not entered.

#include "baza/Luna.h"
#include "engine/Currency.h"
#include "monthly/Anexe.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dds {

class TBancaDeDate;
class TConfiguratorLunar;
class TTabelGUI;
class TUnitate;

enum class TNivelConstatare { Eroare, Avertisment };

// "eroare" or "avertisment".
const char* TextNivelConstatare(TNivelConstatare nivel);
// The annex as the command line names it: "2", "2a", "2b", "2c" or "2abc".
const char* CodAnexa(TTipAnexa anexa);

// One figure of a finding, with what it is ("Total plati", "Anexa 2a", "rand 85").
struct TSumaConstatare {
    std::string Nume;
    Currency Valoare{};
};

struct TConstatare {
    TNivelConstatare Nivel = TNivelConstatare::Eroare;
    std::string Verificare; // which check: a short fixed code (plati-peste-program, ...)
    std::string Unitate;    // the unit's code
    dds::Luna Luna{1};      // the reporting month checked
    std::string Item;       // 02/51.02.01, or the chapter 02/51.02
    TTipAnexa Anexa = TTipAnexa::Anexa2;
    int Linie = 0; // the line's place in the annex (from 0), as the screen shows it
    std::string CodLinie;
    std::string Rand; // the printed row number ("03")
    std::string DenumireLinie;
    int Coloana = 0; // the column's place in the annex (from 0)
    std::string NumeColoana;
    std::vector<TSumaConstatare> Sume;
    std::string Text;
};

// ---- the figures the checks read ----

// The amounts of one annex: per line, per column, the value of the cell the program builds
// (none for a text column or a formula that gives no cell), and whether the user types it.
struct TValoriAnexa {
    TTipAnexa Anexa = TTipAnexa::Anexa2;
    const TTabelGUI* Definitie = nullptr;
    std::vector<std::vector<std::optional<Currency>>> Valori;
    std::vector<std::vector<bool>> Editabile;
};

struct TValoriItem {
    std::string Item;
    bool Capitol = false;
    // Annex 2, then in the last month of a quarter 2a, 2b and 2c.
    std::vector<TValoriAnexa> Anexe;

    const TValoriAnexa* Anexa(TTipAnexa tip) const;
};

struct TValoriUnitate {
    std::string Unitate; // the unit's code
    dds::Luna Luna{1};
    std::vector<std::string> Paragrafe; // the unit's reported paragraphs, as its list holds them
    std::vector<TValoriItem> Iteme;     // the unit's menu entries that have tables, in menu order
};

// Reads the annexes of every menu entry of the unit for the month, with the unit as the current
// unit while the formulas are compiled and read (restored afterwards).
TValoriUnitate CulegeValori(TConfiguratorLunar& lunar, TUnitate& unitate, Luna luna);

// The findings of the figures, in the order of the entries, annexes, lines and columns.
std::vector<TConstatare> VerificaValori(const TValoriUnitate& valori);

// The checks of one unit, or of every unit of the bank in its order, for the month.
std::vector<TConstatare> VerificaRaportul(TConfiguratorLunar& lunar, TUnitate& unitate, Luna luna);
std::vector<TConstatare> VerificaRaportul(TConfiguratorLunar& lunar, TBancaDeDate& banca,
                                          Luna luna);

// The figures of a finding as one text: "Total plati=1.234,56; program anual=1.000,00".
std::string TextCifre(const TConstatare& constatare);

std::size_t NumarErori(const std::vector<TConstatare>& constatari);
std::size_t NumarAvertismente(const std::vector<TConstatare>& constatari);

// The question asked before a report with errors leaves: how many, and whether to go on.
std::string IntrebareErori(std::size_t erori);

} // namespace dds
