// Split rules from the command line: show the three levels and the effective rules, and edit one
// rule as the rule windows do.

#include "Arhiva.h"
#include "Comenzi.h"

#include "baza/Eroare.h"
#include "engine/BancaDeDate.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/EditorReguli.h"
#include "monthly/Reguli.h"
#include "platform/Dialog.h"

#include <iostream>

namespace dds::cli {

namespace {

// The first column carries the level, so the lines of the three lists can be told apart in one
// output.
void ArataLista(const char* nivel, const TListaElemConfig& lista) {
    for (std::size_t i = 0; i < lista.Count(); ++i) {
        std::cout << nivel << "\t" << lista[i].Cap << "\t" << TextRegula(lista[i]) << "\n";
    }
}

// The command line has already decided: every question of the windows is answered "Da".
class DialogDa : public IDialog {
public:
    TRaspuns Intreaba(const std::string&, TButoane, TTipMesaj) override { return TRaspuns::Da; }
    void Arata(const std::string& text, TTipMesaj tip) override {
        // Only an error message stops the command, as an exception that main reports; messages of
        // other kinds are dropped.
        if (tip == TTipMesaj::Eroare) {
            throw Eroare(text);
        }
    }
};

// Turns the result of a Verifica call into a failure: an empty optional means the input was
// accepted, otherwise the text is the reason.
void Refuza(const std::optional<std::string>& motiv) {
    if (motiv) {
        throw Eroare(*motiv);
    }
}

} // namespace

// Prints the stored rules of the program, the unit and the month, then the month's exclusion flag,
// and last the rule in effect for each menu entry. Nothing is saved.
int ComandaRulesShow(TDocument& doc, Argumente args) {
    const std::string luna = ScoateOptiune(args, "--month");
    VerificaPozitionale(args, 2, 2);
    if (luna.empty()) {
        throw EroareUtilizare("rules show cere --month");
    }
    const Luna m = LunaDin(luna);
    TBancaDeDate& banca = DeschideArhiva(doc, args[0]);
    TUnitate& u = UnitateaDin(banca, args[1]);
    const auto& lunara = u.TrimCOnfigLuna[m.Index()];
    ArataLista("program", banca.KvoTrimDefault);
    ArataLista("unitate", u.TrimConfig);
    ArataLista("luna", lunara);
    std::cout << "fara lunile anterioare\t" << (u.FaraLunileAnterioare[m.Index()] ? "da" : "nu")
              << "\n";
    for (const auto& item : IntrariMeniu(u.ListaConfig.ByGUID(kConfigCF).Config)) {
        // The choice among the three lists is made here for each entry, and the level it came from
        // is kept for the last column. The rule's own chapter is printed beside the entry, since
        // the two need not be the same text.
        const TRegulaAplicata r = RegulaCuNivel(item, banca.KvoTrimDefault, u.TrimConfig, lunara);
        std::cout << "efectiv\t" << item << "\t" << r.Regula->Cap << "\t" << TextRegula(*r.Regula)
                  << "\t" << TextNivelRegula(r.Nivel) << "\n";
    }
    return 0;
}

int ComandaRulesSet(TDocument& doc, Argumente args) {
    const bool nivelUnitate = ScoateIndicator(args, "--unit-level");
    const std::string luna = ScoateOptiune(args, "--month");
    const std::string capitol = ScoateOptiune(args, "--chapter");
    const bool explicit_ = ScoateIndicator(args, "--explicit");
    const bool urmeaza = ScoateIndicator(args, "--follow");
    const bool sterge = ScoateIndicator(args, "--remove");
    std::vector<std::string> procente;
    // This option has two values, so it is taken out here by hand and must be gone before the
    // positional count below.
    if (auto it = std::find(args.begin(), args.end(), "--percent"); it != args.end()) {
        // The distance counts the option itself, so 3 means two values follow: "--percent 50" at
        // the end gives 2 and is refused.
        if (args.end() - it < 3) {
            throw EroareUtilizare("--percent cere doua procente");
        }
        procente.assign(it + 1, it + 3);
        args.erase(it, it + 3);
    }
    VerificaPozitionale(args, 2, 2);
    // Each action counts as 0 or 1 and the sum must be 1: --explicit together with --percent gives
    // 2, no action gives 0, and both are refused.
    const int actiuni = int(explicit_) + int(urmeaza) + int(sterge) + int(!procente.empty());
    // The first comparison is true when both --unit-level and --month are given or neither is, so
    // exactly one of them is accepted.
    if (nivelUnitate == !luna.empty() || capitol.empty() || actiuni != 1) {
        throw EroareUtilizare("rules set cere --unit-level sau --month M, --chapter CAP si una "
                              "dintre --explicit, --percent P1 P2, --follow, --remove");
    }
    const bool general = capitol == "*";
    if (urmeaza && !general) {
        throw EroareUtilizare("--follow se aplica numai capitolului *");
    }

    TBancaDeDate& banca = DeschideArhivaPentruScriere(doc, args[0]);
    TUnitate& u = UnitateaDin(banca, args[1]);
    // A reference to the list inside the unit, so that ScrieIn below changes the archive itself.
    // The month is read only when the rule is for a month.
    TListaElemConfig& lista = nivelUnitate ? u.TrimConfig : u.TrimCOnfigLuna[LunaDin(luna).Index()];
    DialogDa dialog;

    TConfigLista cadru;
    // The edit is made in cadru, and lista is written only at the end; an error thrown on the way
    // leaves the list unchanged.
    cadru.CitesteDin(lista);
    if (general) {
        if (explicit_) {
            cadru.Alegere = TAlegereImplicita::Explicit;
        } else if (urmeaza || sterge) {
            // For the general rule --remove does the same as --follow.
            cadru.Alegere = TAlegereImplicita::Urmeaza;
        } else {
            cadru.Alegere = TAlegereImplicita::Procentual;
            cadru.Procent1 = CitesteProcent(procente[0]);
            cadru.Procent2 = CitesteProcent(procente[1]);
        }
        Refuza(cadru.Verifica());
    } else {
        // Both sides go through the same reduction, so a chapter typed with different punctuation
        // can still find its existing rule.
        const std::string cheie = DoarLitereSiCifre(capitol);
        std::optional<std::size_t> rand;
        const auto randuri = cadru.Randuri();
        // The search does not stop at a match, so if several rows have the same key the last one
        // is taken.
        for (std::size_t i = 0; i < randuri.size(); ++i) {
            if (DoarLitereSiCifre(randuri[i].Capitol) == cheie) {
                rand = i;
            }
        }
        if (sterge) {
            if (!rand) {
                throw Eroare("Nu exista o regula pentru capitolul " + capitol);
            }
            cadru.Sterge(*rand, dialog);
        } else {
            // An existing row is edited from its present values, so whatever is not set below is
            // kept; with --explicit this includes the percentages.
            TEditORegula editor = rand ? *cadru.EditorPentru(*rand) : cadru.EditorNou();
            editor.Capitol = capitol;
            editor.Mod = explicit_ ? TModRegula::Explicit : TModRegula::Procentual;
            if (!explicit_) {
                editor.Procent1 = CitesteProcent(procente[0]);
                editor.Procent2 = CitesteProcent(procente[1]);
            }
            Refuza(editor.Verifica());
            if (rand) {
                cadru.Modifica(*rand, editor);
            } else {
                cadru.Adauga(editor);
            }
        }
    }
    cadru.ScrieIn(lista);
    // ScrieIn is given only the list and not the bank, so the change is marked on the bank here,
    // before the save.
    banca.SetModificat(true);
    SalveazaArhiva(doc, args[0]);
    return 0;
}

// Takes off the subcommand and hands the rest over, so both handlers find the archive in args[0].
int ComandaRules(TDocument& doc, Argumente args) {
    if (args.empty()) {
        throw EroareUtilizare("lipseste subcomanda (show, set)");
    }
    const std::string sub = args[0];
    args.erase(args.begin());
    if (sub == "show") {
        return ComandaRulesShow(doc, std::move(args));
    }
    if (sub == "set") {
        return ComandaRulesSet(doc, std::move(args));
    }
    throw EroareUtilizare("subcomanda necunoscuta: " + sub);
}

} // namespace dds::cli
