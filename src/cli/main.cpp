// dds-cli: the report engine from the command line.

#include "Comenzi.h"

#include "engine/Eroare.h"

#include <functional>
#include <iostream>
#include <map>

namespace {

const char* kUtilizare =
    "Utilizare: dds-cli COMANDA [ARGUMENTE]\n"
    "  parse FORMULA                         arata gruparea formulei\n"
    "  eval [--unit UNIT] FORMULA            calculeaza formula (4 zecimale)\n"
    "  month [M]                             arata sau schimba luna de raportare\n";

} // namespace

int main(int argc, char** argv) {
    using namespace dds::cli;
    const std::map<std::string, std::function<int(Argumente)>> comenzi = {
        {"parse", ComandaParse},
        {"eval", ComandaEval},
        {"month", ComandaMonth},
    };
    if (argc < 2 || comenzi.count(argv[1]) == 0) {
        std::cerr << kUtilizare;
        return 2;
    }
    Argumente args(argv + 2, argv + argc);
    try {
        return comenzi.at(argv[1])(std::move(args));
    } catch (const EroareUtilizare& e) {
        std::cerr << "dds-cli " << argv[1] << ": " << e.what() << "\n" << kUtilizare;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
