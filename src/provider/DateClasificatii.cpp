/*
 * Loads three tab-separated files and turns their flat rows into trees. TFisierTabelar checks the
 * shape of a file and keeps each row with its line number, so that later stages can still refuse a
 * row by its place. The two tree builders then walk the rows in file order and choose, by level,
 * which open node may be the parent; Aseaza does the attaching. The order of the rows is therefore
 * part of the data: a child must follow its parent before that parent is closed. Any refusal
 * throws, so no partly built result is returned.
 */
#include "DateClasificatii.h"

#include "baza/Eroare.h"
#include "baza/Text.h"

#include <charconv>
#include <fstream>
#include <functional>

namespace dds::furnizor {

namespace {

constexpr int kAnCerut = 2017;
constexpr const char* kDenumireGrup = "TOTAL CHELTUIELI";

// One tab-separated file: its rows after the header, each with the number of its line.
struct TRand {
    int Linie = 0;
    std::vector<std::string> Campuri;
};

// Reads the whole file in its constructor, so an existing object has a matching header and rows
// with exactly as many fields as `coloane`. The builders index Campuri without checks because of
// this.
class TFisierTabelar {
public:
    TFisierTabelar(const std::filesystem::path& dosar, const char* nume,
                   const std::vector<std::string>& coloane)
        : FNume(nume) {
        // Binary mode gives the same bytes on every platform; the carriage return of a Windows
        // line ending is cut by hand below.
        std::ifstream f(dosar / nume, std::ios::binary);
        if (!f) {
            throw Eroare("Fisierul de clasificatii " + TextCale(dosar / nume) +
                         " nu poate fi citit");
        }
        std::string linie;
        int numar = 0;
        while (std::getline(f, linie)) {
            // Counts the header and blank lines too, so a refusal names the line an editor shows.
            ++numar;
            if (!linie.empty() && linie.back() == '\r') {
                linie.pop_back();
            }
            if (numar == 1) {
                // A UTF-8 byte order mark would otherwise stick to the first column name and make
                // the header comparison fail.
                if (linie.starts_with("\xEF\xBB\xBF")) {
                    linie.erase(0, 3);
                }
                if (SplitSegmente(linie, '\t') != coloane) {
                    Refuza(numar, "coloanele nu sunt cele asteptate");
                }
                continue;
            }
            if (linie.empty()) {
                continue;
            }
            TRand r{numar, SplitSegmente(linie, '\t')};
            if (r.Campuri.size() != coloane.size()) {
                Refuza(numar, "randul nu are " + std::to_string(coloane.size()) + " campuri");
            }
            FRanduri.push_back(std::move(r));
        }
        // Only a file without a single line gets here with 0; a file with just the header is
        // accepted and has no rows.
        if (numar == 0) {
            Refuza(1, "fisierul este gol");
        }
    }

    const std::vector<TRand>& Randuri() const { return FRanduri; }

    [[noreturn]] void Refuza(int linie, const std::string& motiv) const {
        throw Eroare(Formateaza("Fisierul de clasificatii %s, linia %d: %s", FNume, linie, motiv));
    }

private:
    std::string FNume;
    std::vector<TRand> FRanduri;
};

// The year of a row; every row of the data must carry the same one.
void VerificaAn(const TFisierTabelar& f, const TRand& r, int& an) {
    // `an` is both input and output, with 0 meaning not known yet. The first row sets it, say to
    // 2025, and a later row with 2024 is refused.
    const std::string& text = r.Campuri[0];
    int v = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number must use up the whole field: "2025a" parses as 2025 but stops before the end, so
    // it is refused, as is an empty field.
    if (ec != std::errc() || p != text.data() + text.size()) {
        f.Refuza(r.Linie, "anul " + text + " nu este un numar");
    }
    if (an != 0 && v != an) {
        f.Refuza(r.Linie, "anul " + text + " difera de anul celorlalte randuri");
    }
    an = v;
}

// Whether `simbol` lies under `parinte`: 51.02.01 under 51.02.
bool EsteSub(const std::string& simbol, const std::string& parinte) {
    // The point after the prefix keeps 51.021 from passing as a child of 51.02. The length test
    // comes first, so the index is within the text and something follows the point.
    return simbol.size() > parinte.size() + 1 && simbol.starts_with(parinte) &&
           simbol[parinte.size()] == '.';
}

// Builds a tree from rows given depth-first: every row goes under the nearest node of the open
// path that `parinteBun` accepts; `fara` refuses a row that no open node accepts. Only the open
// path is kept as pointers, and a node only gets a child after everything below that child has been
// closed, so no kept pointer is invalidated.
template <typename Nod>
void Aseaza(std::vector<Nod*>& cale, Nod nou, const std::function<bool(const Nod&)>& parinteBun,
            const std::function<void()>& fara) {
    // With 51.02 and 51.02.01 open, a row 51.02.05 closes 51.02.01 and stops at 51.02. Closing is
    // final: no later row can go under a node that was popped.
    while (!cale.empty() && !parinteBun(*cale.back())) {
        cale.pop_back();
    }
    if (cale.empty()) {
        fara(); // throws
        return;
    }
    cale.back()->Sub.push_back(std::move(nou));
    // The address is taken after the insertion, since push_back may move the siblings to new
    // storage.
    cale.push_back(&cale.back()->Sub.back());
}

// Builds the tree of one budget under a single group node; a budget without rows gives the group
// alone. Rows of other budgets are skipped before their level is looked at.
TNodFunctional ArboreFunctional(const TFisierTabelar& f, const std::string& buget) {
    TNodFunctional grup{"G", "", kDenumireGrup, {}};
    std::vector<TNodFunctional*> cale{&grup};
    for (const TRand& r : f.Randuri()) {
        if (r.Campuri[1] != buget) {
            continue;
        }
        const std::string& simbol = r.Campuri[2];
        const std::string& nivel = r.Campuri[3];
        const std::string& denumire = r.Campuri[4];
        const auto fara = [&] {
            f.Refuza(r.Linie, nivel + " " + simbol + " nu se afla sub linia careia ii apartine");
        };
        std::function<bool(const TNodFunctional&)> parinteBun;
        TNodFunctional nod{"C", simbol, denumire, {}};
        // Parts carry the level "capitol" too and are told apart by their name alone, so this test
        // must come before the plain chapter. A part goes directly under the group, which closes
        // the part before it.
        if (nivel == "capitol" && denumire.starts_with("Partea")) {
            nod.Fel = "P";
            parinteBun = [](const TNodFunctional& n) {
                return n.Fel == "G";
            };
        } else if (nivel == "capitol") {
            // Accepts the open part or, before the first part, the group itself; open chapters and
            // everything below them are closed.
            parinteBun = [](const TNodFunctional& n) {
                return n.Fel != "C";
            };
        } else if (nivel == "subcapitol" || nivel == "paragraf") {
            parinteBun = [&simbol](const TNodFunctional& n) {
                return n.Fel == "C" && EsteSub(simbol, n.Simbol);
            };
        } else {
            // Refuza does not return, so Aseaza is never reached with an empty `parinteBun`.
            f.Refuza(r.Linie, "nivelul " + nivel + " nu este cunoscut");
        }
        Aseaza(cale, std::move(nod), parinteBun, fara);
    }
    return grup;
}

// "+71+72+75" from a title's name that states its sum: "... (70=71+72+75)"; empty otherwise.
std::string FormulaDinDenumire(const std::string& simbol, const std::string& denumire) {
    const std::string inceput = "(" + simbol + "=";
    const std::size_t p = denumire.find(inceput);
    if (p == std::string::npos) {
        return {};
    }
    const std::size_t sfarsit = denumire.find(')', p);
    if (sfarsit == std::string::npos) {
        return {};
    }
    std::string formula;
    for (const char c : denumire.substr(p + inceput.size(), sfarsit - p - inceput.size())) {
        if ((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-') {
            formula.push_back(c);
        } else if (c != ' ') {
            // Any other character makes the whole text unusable as a formula; a partial sum is not
            // returned.
            return {};
        }
    }
    // Gives the first term a sign like the others: "71+72" becomes "+71+72". Nothing between "="
    // and ")" stays empty.
    if (!formula.empty() && formula[0] != '+' && formula[0] != '-') {
        formula.insert(formula.begin(), '+');
    }
    return formula;
}

std::vector<TNodEconomic> ArboreEconomic(const TFisierTabelar& f, int& an) {
    // A helper root that is not part of the result. Its Fel has the default value Titlu, so the
    // tests below recognise it by address; by kind alone an article without a title would be hung
    // on it.
    TNodEconomic radacina;
    std::vector<TNodEconomic*> cale{&radacina};
    for (const TRand& r : f.Randuri()) {
        VerificaAn(f, r, an);
        const std::string& simbol = r.Campuri[1];
        const std::string& nivel = r.Campuri[2];
        TNodEconomic nod;
        nod.Simbol = simbol;
        // The text after the last point: 10.01.02 gives 02, and 10, without a point, stays 10.
        nod.Cod = simbol.substr(simbol.rfind('.') == std::string::npos ? 0 : simbol.rfind('.') + 1);
        nod.Denumire = r.Campuri[3];
        std::function<bool(const TNodEconomic&)> parinteBun;
        if (nivel == "titlu") {
            nod.Fel = TFelEconomic::Titlu;
            parinteBun = [&radacina](const TNodEconomic& n) {
                return &n == &radacina;
            };
        } else if (nivel == "articol" || nivel == "alineat") {
            nod.Fel = nivel == "articol" ? TFelEconomic::Articol : TFelEconomic::Alineat;
            const TFelEconomic parinte =
                nivel == "articol" ? TFelEconomic::Titlu : TFelEconomic::Articol;
            // The order of the rows decides: the articles 91.01, 92.01 and 93.01 belong to the
            // title 90 before them.
            parinteBun = [&radacina, parinte](const TNodEconomic& n) {
                return &n != &radacina && n.Fel == parinte;
            };
        } else {
            f.Refuza(r.Linie, "nivelul " + nivel + " nu este cunoscut");
        }
        Aseaza(cale, std::move(nod), parinteBun, [&] {
            f.Refuza(r.Linie, nivel + " " + simbol + " nu se afla sub linia careia ii apartine");
        });
    }
    // Only now, with all rows placed, is it known which titles have no children. One whose name
    // gives no formula stays a plain title.
    for (TNodEconomic& titlu : radacina.Sub) {
        if (titlu.Sub.empty()) {
            titlu.Formula = FormulaDinDenumire(titlu.Simbol, titlu.Denumire);
            if (!titlu.Formula.empty()) {
                titlu.Fel = TFelEconomic::Grup;
            }
        }
    }
    // A member is not moved implicitly on return, so without the move the whole tree would be
    // copied.
    return std::move(radacina.Sub);
}

} // namespace

TDateClasificatii CitesteDateClasificatii(const std::filesystem::path& dosar) {
    const TFisierTabelar surse(dosar, kFisierSurse, {"code", "description", "functional_budget"});
    const TFisierTabelar functionale(dosar, kFisierFunctionale,
                                     {"year", "budget", "symbol", "level", "name"});
    const TFisierTabelar economice(dosar, kFisierEconomice, {"year", "code", "level", "name"});

    TDateClasificatii d;
    // The year is checked on all functional rows, including budgets no source names. The same d.An
    // then goes to the economic rows, so both files must agree on it; the sources have no year
    // column.
    for (const TRand& r : functionale.Randuri()) {
        VerificaAn(functionale, r, d.An);
    }
    d.Economica = ArboreEconomic(economice, d.An);
    for (const TRand& r : surse.Randuri()) {
        // The tree is built anew for each source, so two sources with the same budget own separate
        // copies.
        d.Surse.push_back(
            {r.Campuri[0], r.Campuri[1], {ArboreFunctional(functionale, r.Campuri[2])}});
    }
    return d;
}

bool AnAcceptat(const TDateClasificatii& date, int an) {
    return an == date.An || an == kAnCerut;
}

std::string DescriereDate(const TDateClasificatii& date) {
    return Formateaza("Clasificatii bugetare din anexele anului %d, folosite si pentru anul %d",
                      date.An, kAnCerut);
}

} // namespace dds::furnizor
