// Commands that change or list an archive: new, unit, paragraph, set, exclude, backup.

#include "Arhiva.h"
#include "Comenzi.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/OperatiiUnitate.h"
#include "formula/Compilator.h"
#include "formula/Expresie.h"
#include "formula/Parser.h"
#include "monthly/Document.h"
#include "monthly/Stergere.h"

#include <filesystem>
#include <iostream>

namespace dds::cli {

// The flag is taken out of args first, so that the positional count sees only the archive path.
int ComandaNew(TDocument& doc, Argumente args) {
    const bool force = ScoateIndicator(args, "--force");
    VerificaPozitionale(args, 1, 1);
    // The test is on the path alone, so a folder of that name is refused as well; --force skips
    // it. It comes before the document is touched.
    if (!force && std::filesystem::exists(args[0])) {
        throw Eroare("Fisierul \"" + args[0] + "\" exista deja");
    }
    doc.BancaNoua();
    doc.Salveaza(args[0]);
    return 0;
}

namespace {

// Sets a unit field from an option when the option is given.
void Optiune(Argumente& args, const char* nume, std::string& camp) {
    // An option that is absent leaves the field with the value it had, while one given with an
    // empty value still overwrites it. That is why its presence is looked up before the value is
    // taken.
    if (std::find(args.begin(), args.end(), nume) != args.end()) {
        camp = ScoateOptiune(args, nume);
    }
}

// A budget code of two letters or digits, "/", and a functional classification of two-digit
// groups joined by "." (02/51.02.01).
bool FormaParagraf(const std::string& item) {
    // Explicit ranges keep the test to ASCII and independent of the locale; an accented letter is
    // refused.
    auto alfanumeric = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    auto cifra = [](char c) {
        return c >= '0' && c <= '9';
    };
    // Eight characters is the shortest form: two for the budget code, the slash, and two groups
    // such as 51.02. The size is tested first, so the indexes after it and the substr below stay
    // in range.
    if (item.size() < 8 || !alfanumeric(item[0]) || !alfanumeric(item[1]) || item[2] != '/') {
        return false;
    }
    const std::string cod = item.substr(3);
    // N groups of two digits with dots between them take 3N-1 characters, so the size plus one
    // must divide by 3: 51.02.01 has 8 and passes, 51.02.0 has 7 and is refused.
    if ((cod.size() + 1) % 3 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < cod.size(); ++i) {
        // Every third position holds the dot and the others a digit; in 51.02.01 the dots are at 2
        // and 5.
        if (i % 3 == 2 ? cod[i] != '.' : !cifra(cod[i])) {
            return false;
        }
    }
    return cod.size() >= 5;
}

// A field of a listing line: a tab or a line break inside it would split the record, so they
// are written as \t, \n and \r, and a backslash as \\.
std::string CampEscapat(const std::string& text) {
    std::string rezultat;
    for (const char c : text) {
        switch (c) {
        // The backslash has to be escaped too, or a real tab and the two characters \t in a name
        // would be written alike and a reader could not tell them apart.
        case '\\':
            rezultat += "\\\\";
            break;
        case '\t':
            rezultat += "\\t";
            break;
        case '\n':
            rezultat += "\\n";
            break;
        case '\r':
            rezultat += "\\r";
            break;
        default:
            rezultat += c;
        }
    }
    return rezultat;
}

} // namespace

namespace {

// Removes a unit or one of its paragraphs as the unit windows do once the user has said yes: a
// rolling backup copy of the archive first.
int Sterge(TDocument& doc, const std::string& fisier, const std::string& cod,
           const std::string& item) {
    // Serves both remove subcommands: an empty item stands for the whole unit, as unit remove
    // passes it, and paragraph remove passes the paragraph.
    TBancaDeDate& banca = DeschideArhivaPentruScriere(doc, fisier);
    // The removal is worked out before the copy is made, so an exception here leaves no backup
    // copy behind and the archive as it was.
    const TStergere stergere = PregatesteStergerea(banca, cod, item);
    // The copy must come before the removal and the save, while the document still holds the unit
    // or paragraph; if it throws, nothing has been removed.
    doc.CopieDeSiguranta();
    StergeDinBanca(doc, stergere);
    SalveazaArhiva(doc, fisier);
    // Printed last, so the message appears only when the save did not throw.
    std::cout << stergere.Mesaj() << "\n";
    return 0;
}

} // namespace

// Dispatches on the subcommand. Each branch checks its arguments before it opens the archive, so a
// usage error is reported without loading anything.
int ComandaUnit(TDocument& doc, Argumente args) {
    if (args.empty()) {
        throw EroareUtilizare("lipseste subcomanda (add, set, list, remove)");
    }
    const std::string sub = args[0];
    // From here on args[0] is the archive path, which is why sub is a copy and not a reference
    // into args.
    args.erase(args.begin());
    if (sub == "remove") {
        VerificaPozitionale(args, 2, 2);
        return Sterge(doc, args[0], args[1], {});
    }
    if (sub == "add") {
        TDateUnitateNoua d;
        // This has to be read before the next line takes --name out of args. It records that the
        // option was given, not that its value has text.
        const bool areNume = std::find(args.begin(), args.end(), "--name") != args.end();
        Optiune(args, "--name", d.Denumire);
        Optiune(args, "--fiscal", d.CodFiscal);
        Optiune(args, "--caen", d.CodCaen);
        Optiune(args, "--header1", d.Antet1);
        Optiune(args, "--header2", d.Antet2);
        Optiune(args, "--header3", d.Antet3);
        Optiune(args, "--director", d.NumeDirector);
        Optiune(args, "--accountant", d.NumeContabil);
        VerificaPozitionale(args, 1, 1);
        if (!areNume) {
            throw EroareUtilizare("unit add cere --name");
        }
        TBancaDeDate& banca = DeschideArhivaPentruScriere(doc, args[0]);
        // The code comes from AdaugaUnitate and is copied, then printed once the archive is saved,
        // so the output gives the caller the UNIT for later commands.
        const std::string cod = AdaugaUnitate(banca, d).Cod;
        SalveazaArhiva(doc, args[0]);
        std::cout << cod << "\n";
        return 0;
    }
    if (sub == "set") {
        // The values are gathered before the archive is opened: the options must leave args before
        // the positional count, and the unit they belong to is found only afterwards.
        std::vector<std::pair<const char*, std::string>> valori;
        for (const char* o : {"--fiscal", "--header1", "--header2", "--prepared-by", "--phone",
                              "--officer1", "--officer2"}) {
            if (std::find(args.begin(), args.end(), o) != args.end()) {
                valori.emplace_back(o, ScoateOptiune(args, o));
            }
        }
        VerificaPozitionale(args, 2, 2);
        TBancaDeDate& banca = DeschideArhivaPentruScriere(doc, args[0]);
        TUnitate& u = UnitateaDin(banca, args[1]);
        for (const auto& [o, v] : valori) {
            // The comparisons below need a std::string; between two const char* the operator would
            // compare addresses and not text.
            const std::string opt = o;
            // The last arm has no test of its own: whatever is not matched above it goes to
            // Ordonator2. An option added to the list of names above therefore needs its own arm
            // here, or it would overwrite the second officer.
            std::string& camp = opt == "--fiscal"        ? u.CodFiscal
                                : opt == "--header1"     ? u.Antet1
                                : opt == "--header2"     ? u.Antet2
                                : opt == "--prepared-by" ? u.NumeIntocmit
                                : opt == "--phone"       ? u.Telefon
                                : opt == "--officer1"    ? u.Ordonator1
                                                         : u.Ordonator2;
            camp = v;
        }
        // With no field option given the loop does nothing, and the archive is still saved.
        SalveazaArhiva(doc, args[0]);
        return 0;
    }
    if (sub == "list") {
        VerificaPozitionale(args, 1, 1);
        TBancaDeDate& banca = DeschideArhiva(doc, args[0]);
        for (const auto& u : banca.ListaUnitati) {
            // All three fields are escaped, so each unit gives exactly one line with two tabs,
            // whatever its name holds.
            std::cout << CampEscapat(u->Cod) << "\t" << CampEscapat(u->Denumire) << "\t"
                      << CampEscapat(u->CodFiscal) << "\n";
        }
        return 0;
    }
    throw EroareUtilizare("subcomanda necunoscuta: " + sub);
}

// Works like ComandaUnit: the subcommand is taken off, then the remaining positions are archive,
// unit and, except for list, the paragraph.
int ComandaParagraph(TDocument& doc, Argumente args) {
    if (args.empty()) {
        throw EroareUtilizare("lipseste subcomanda (add, list, remove)");
    }
    const std::string sub = args[0];
    args.erase(args.begin());
    if (sub == "remove") {
        VerificaPozitionale(args, 3, 3);
        return Sterge(doc, args[0], args[1], args[2]);
    }
    if (sub == "add") {
        VerificaPozitionale(args, 3, 3);
        // The form is tested before the archive is opened. A wrong form raises Eroare and not
        // EroareUtilizare, so main ends with code 1 and does not print the usage.
        if (!FormaParagraf(args[2])) {
            throw Eroare("Paragraful \"" + args[2] +
                         "\" nu este de forma cod buget/clasificatie functionala (02/51.02.01)");
        }
        TBancaDeDate& banca = DeschideArhivaPentruScriere(doc, args[0]);
        TUnitate& u = UnitateaDin(banca, args[1]);
        const std::string mesaj = AdaugaParagraf(u, args[2]);
        SalveazaArhiva(doc, args[0]);
        std::cout << mesaj << "\n";
        return 0;
    }
    if (sub == "list") {
        VerificaPozitionale(args, 2, 2);
        TBancaDeDate& banca = DeschideArhiva(doc, args[0]);
        TUnitate& u = UnitateaDin(banca, args[1]);
        // One entry per line, in the order the configuration holds them.
        for (const auto& item : u.ListaConfig.ByGUID("CONFIG_CF").Config) {
            std::cout << item << "\n";
        }
        return 0;
    }
    throw EroareUtilizare("subcomanda necunoscuta: " + sub);
}

// Stores one amount in one cell. The amount and the kind of reference are checked first, then the
// cell itself, and the file is written only after all of them pass.
int ComandaSet(TDocument& doc, Argumente args) {
    VerificaPozitionale(args, 4, 4);
    const std::string& referinta = args[2];
    const auto suma = CitesteZecimal(args[3]);
    // The test is for a missing result, not for a zero one, so an amount of 0 can be stored.
    if (!suma) {
        throw Eroare("Suma \"" + args[3] + "\" nu este un numar cu cel mult patru zecimale");
    }
    // Only a single reference names a stored cell; any other formula is computed.
    const auto arbore = TParserExp().Parse(referinta);
    if (dynamic_cast<const TExpresieDataRef*>(arbore.get()) == nullptr) {
        throw Eroare("Textul \"" + referinta + "\" nu este o referinta la o celula");
    }
    TBancaDeDate& banca = DeschideArhivaPentruScriere(doc, args[0]);
    // Set before the compilation, so that the reference is compiled with UNIT as the implicit unit
    // of the bank.
    banca.UnitateImplicita = &UnitateaDin(banca, args[1]);
    const PCelula celula = CompileazaFormula(banca, referinta, referinta, false);
    // Being a single reference is not enough: the cell it leads to may still be read-only, which
    // is known only after it is compiled.
    if (celula->IsReadOnly()) {
        throw Eroare("Celula " + referinta + " este calculata si nu poate fi modificata");
    }
    celula->SetValue(*suma);
    SalveazaArhiva(doc, args[0]);
    return 0;
}

int ComandaExclude(TDocument& doc, Argumente args) {
    const std::string luna = ScoateOptiune(args, "--month");
    VerificaPozitionale(args, 3, 3);
    if (luna.empty()) {
        throw EroareUtilizare("exclude cere --month");
    }
    // The month is read before the archive is opened; a month outside 1 to 12 is a usage error.
    const Luna m = LunaDin(luna);
    if (args[2] != "on" && args[2] != "off") {
        throw EroareUtilizare("exclude cere on sau off");
    }
    TBancaDeDate& banca = DeschideArhivaPentruScriere(doc, args[0]);
    // Only on and off get this far, so comparing with on is enough: on stores true, off stores
    // false. It is the flag that rules show prints for the month.
    UnitateaDin(banca, args[1]).FaraLunileAnterioare[m.Index()] = args[2] == "on";
    SalveazaArhiva(doc, args[0]);
    return 0;
}

// CopieDeSiguranta takes no path and works on the document, so the archive has to be opened first.
// It is opened without the writing variant and is not saved.
int ComandaBackup(TDocument& doc, Argumente args) {
    VerificaPozitionale(args, 1, 1);
    DeschideArhiva(doc, args[0]);
    doc.CopieDeSiguranta();
    return 0;
}

} // namespace dds::cli
