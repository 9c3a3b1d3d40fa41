#pragma once
// The commands of dds-cli. Each takes the arguments after its name, writes its result on standard
// output and returns the exit code; failures are thrown as dds::Eroare (exit 1) or ErareUtilizare
// (exit 2, the usage text is printed).

#include <stdexcept>
#include <string>
#include <vector>

namespace dds::cli {

using Argumente = std::vector<std::string>;

class EroareUtilizare : public std::runtime_error {
public:
    explicit EroareUtilizare(const std::string& ce) : std::runtime_error(ce) {}
};

// Takes the value of an option "--name VALUE" out of args; empty when absent.
std::string ScoateOptiune(Argumente& args, const std::string& nume);
// Takes a flag "--name" out of args.
bool ScoateIndicator(Argumente& args, const std::string& nume);
// Fails when an unknown option is left or the number of positional arguments is outside [min, max].
void VerificaPozitionale(const Argumente& args, std::size_t minim, std::size_t maxim);
// A field of a TSV row: tabs and line ends inside a text would break the row, they become spaces.
std::string CampTsv(std::string text);

int ComandaParse(Argumente args);
int ComandaEval(Argumente args);
int ComandaMonth(Argumente args);
int ComandaNew(Argumente args);
int ComandaUnit(Argumente args);
int ComandaParagraph(Argumente args);
int ComandaSet(Argumente args);
int ComandaExclude(Argumente args);
int ComandaBackup(Argumente args);
int ComandaRules(Argumente args);
int ComandaMapping(Argumente args);
int ComandaLotTemplate(Argumente args);
int ComandaLotCheck(Argumente args);
int ComandaAnnex(Argumente args);
int ComandaPrint(Argumente args);
int ComandaImport(Argumente args);
int ComandaExportLot(Argumente args);
int ComandaMedia(Argumente args);
int ComandaBurn(Argumente args);
int ComandaDrives(Argumente args);
int ComandaPicture(Argumente args);

} // namespace dds::cli
