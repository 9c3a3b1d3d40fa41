// dds-cli: the report engine from the command line.

#include "Arhiva.h"
#include "ComandaClasificatii.h"
#include "Comenzi.h"

#include "baza/Eroare.h"
#include "monthly/Document.h"
#include "platform/Dialog.h"
#include "platform/Versiune.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <string_view>

namespace {

// This text is also what UtilizareDe takes the usage of a single command from, so a new command
// needs its lines here as well as an entry in the table in main.
const char* kUtilizare =
    "Utilizare: dds-cli COMANDA [ARGUMENTE]\n"
    "  new ARHIVA [--force]\n"
    "  unit add ARHIVA --name N [--fiscal F] [--caen C] [--header1 H] [--header2 H]\n"
    "           [--header3 H] [--director D] [--accountant A]\n"
    "  unit set ARHIVA UNIT [--fiscal F] [--header1 H] [--header2 H] [--prepared-by P]\n"
    "           [--phone T] [--officer1 O] [--officer2 O]\n"
    "  unit list ARHIVA | unit remove ARHIVA UNIT\n"
    "  paragraph add ARHIVA UNIT ITEM | paragraph list ARHIVA UNIT\n"
    "  paragraph remove ARHIVA UNIT ITEM\n"
    "  set ARHIVA UNIT REFERINTA SUMA\n"
    "  eval [--archive ARHIVA] [--unit UNIT] FORMULA\n"
    "  parse FORMULA\n"
    "  annex ARHIVA UNIT --month M --item ITEM --annex 2|2a|2b|2c|2abc [--formulas]\n"
    "        [--format tsv|json]\n"
    "  print ARHIVA UNIT --month M --item ITEM --annex 2|2a|2b|2c|2abc [--nonzero]\n"
    "        [--paper A4|A3] [--picture] --pdf FISIER\n"
    "  report ARHIVA --month M [--unit UNIT] [--nonzero] [--paper A4|A3] [--split]\n"
    "         --out DOSAR\n"
    "  check ARHIVA [UNIT] --month M [--format tsv|json]\n"
    "  rules show ARHIVA UNIT --month M\n"
    "  rules set ARHIVA UNIT (--unit-level | --month M) --chapter CAP\n"
    "            (--explicit | --percent P1 P2 | --follow | --remove)\n"
    "  exclude ARHIVA UNIT --month M on|off\n"
    "  import ARHIVA UNIT [FISIER]\n"
    "  month [M]\n"
    "  backup ARHIVA\n"
    "  mapping [FISIER] [--sf COD]\n"
    "  classifications [--source S]\n"
    "  export-lot ARHIVA UNIT --month M --lot NNNN --dest COD\n"
    "  lot-template --out DOSAR\n"
    "  lot-check FISIER.DBF\n"
    "  media --drive UNITATE\n"
    "  burn --drive UNITATE FISIER...\n"
    "  drives\n"
    "  picture build --page IMAGINE [--page IMAGINE ...] --boxes CASETE.tsv --out FISIER\n"
    "                [--dpi N]\n"
    "  picture dump FISIER\n"
    "  --help | COMANDA --help | --version\n";

// The whole usage, or with a command the usage of that command alone.
std::string UtilizareDe(const std::string& comanda) {
    const std::string aComenzii = dds::cli::UtilizareComanda(kUtilizare, comanda);
    // A command for which no lines are found gets the whole usage instead of an empty answer.
    return aComenzii.empty() ? std::string(kUtilizare) : "Utilizare: dds-cli\n" + aComenzii;
}

} // namespace

int main(int argc, char** argv) {
    using namespace dds::cli;
    // The table is both the list of known commands and the dispatcher. Every handler receives the
    // shared document and its own copy of the arguments, and its result becomes the exit code.
    const std::map<std::string, std::function<int(dds::TDocument&, Argumente)>> comenzi = {
        {"parse", ComandaParse},
        {"eval", ComandaEval},
        {"month", ComandaMonth},
        {"new", ComandaNew},
        {"unit", ComandaUnit},
        {"paragraph", ComandaParagraph},
        {"set", ComandaSet},
        {"exclude", ComandaExclude},
        {"backup", ComandaBackup},
        {"rules", ComandaRules},
        {"mapping", ComandaMapping},
        {"classifications", ComandaClassifications},
        {"lot-template", ComandaLotTemplate},
        {"lot-check", ComandaLotCheck},
        {"annex", ComandaAnnex},
        {"print", ComandaPrint},
        {"report", ComandaReport},
        {"import", ComandaImport},
        {"export-lot", ComandaExportLot},
        {"media", ComandaMedia},
        {"burn", ComandaBurn},
        {"drives", ComandaDrives},
        {"picture", ComandaPicture},
        {"check", ComandaCheck},
    };
    // Stays empty when no argument is given. The empty text is not a command, so the search for
    // --help below, which starts at argv + 2, is not reached with an argc of 1, where that would
    // lie past the end.
    const std::string primul = argc >= 2 ? argv[1] : "";
    // Answered before a document exists, so neither this nor the help depends on the document or
    // its services.
    if (primul == "--version") {
        std::cout << "dds-cli " << dds::VersiuneProgram() << "\n";
        return 0;
    }
    // Asking for help is not a usage error: the usage goes to standard output.
    const bool ajutor =
        primul == "--help" || primul == "-h" ||
        (comenzi.count(primul) != 0 &&
         std::find(argv + 2, argv + argc, std::string_view("--help")) != argv + argc);
    if (ajutor) {
        // With "dds-cli --help" the first word is not a command and the whole usage is printed;
        // with "dds-cli new --help" it is, and only the lines for new are.
        std::cout << (comenzi.count(primul) != 0 ? UtilizareDe(primul) : std::string(kUtilizare));
        return 0;
    }
    // A missing or unknown command is a usage error: the text goes to standard error and the code
    // is 2, while failures of a command that ran give 1.
    if (argc < 2 || comenzi.count(argv[1]) == 0) {
        std::cerr << kUtilizare;
        return 2;
    }
    // At least two arguments are certain here, so the range is valid; it is empty when the command
    // stands alone.
    Argumente args = DesparteOptiuni(Argumente(argv + 2, argv + argc));
    try {
        // The one document of the run: the archive a command opens, its configurators, the
        // services.
        dds::TDocument document;
        // Has to run before the next line, which moves args into the command.
        PregatesteDocumentul(document, args);
        // The lookup cannot miss, since unknown commands were turned away above.
        return comenzi.at(argv[1])(document, std::move(args));
    } catch (const EroareUtilizare& e) {
        // Handlers are tried in order, so this one stands before the general one: a usage error
        // names the command, adds its usage and ends with 2.
        std::cerr << "dds-cli " << argv[1] << ": " << e.what() << "\n" << UtilizareDe(argv[1]);
        return 2;
    } catch (const std::exception& e) {
        // The document is built inside the try block, so a failure while it is being prepared is
        // reported here too, with code 1.
        std::cerr << dds::MesajEroare(e) << "\n";
        return 1;
    }
}
