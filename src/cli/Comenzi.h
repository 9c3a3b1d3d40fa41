#pragma once
// The commands of dds-cli. Each takes the arguments after its name, writes its result on standard
// output and returns the exit code; failures are thrown as dds::Eroare (exit 1) or ErareUtilizare
// (exit 2, the usage text is printed).

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dds {
class TDocument;
}

namespace dds::cli {

using Argumente = std::vector<std::string>;

class EroareUtilizare : public std::runtime_error {
public:
    explicit EroareUtilizare(const std::string& ce) : std::runtime_error(ce) {}
};

// The arguments with every "--name=VALUE" as "--name" "VALUE", as every Unix program takes them:
// the commands then read one form only.
Argumente DesparteOptiuni(const Argumente& args);
// Takes the value of an option "--name VALUE" out of args; empty when absent.
std::string ScoateOptiune(Argumente& args, const std::string& nume);
// Takes a flag "--name" out of args.
bool ScoateIndicator(Argumente& args, const std::string& nume);
// Fails when an unknown option is left or the number of positional arguments is outside [min, max].
void VerificaPozitionale(const Argumente& args, std::size_t minim, std::size_t maxim);
// The entries of one command in a usage text (lines "  COMMAND ..." with their more indented
// continuation lines); empty for a command the text does not list.
std::string UtilizareComanda(std::string_view utilizare, const std::string& comanda);
// A field of a TSV row: tabs and line ends inside a text would break the row, they become spaces.
std::string CampTsv(std::string text);

int ComandaParse(TDocument& doc, Argumente args);
int ComandaEval(TDocument& doc, Argumente args);
int ComandaMonth(TDocument& doc, Argumente args);
int ComandaNew(TDocument& doc, Argumente args);
int ComandaUnit(TDocument& doc, Argumente args);
int ComandaParagraph(TDocument& doc, Argumente args);
int ComandaSet(TDocument& doc, Argumente args);
int ComandaExclude(TDocument& doc, Argumente args);
int ComandaBackup(TDocument& doc, Argumente args);
int ComandaRules(TDocument& doc, Argumente args);
int ComandaMapping(TDocument& doc, Argumente args);
int ComandaLotTemplate(TDocument& doc, Argumente args);
int ComandaLotCheck(TDocument& doc, Argumente args);
int ComandaAnnex(TDocument& doc, Argumente args);
int ComandaPrint(TDocument& doc, Argumente args);
int ComandaReport(TDocument& doc, Argumente args);
int ComandaImport(TDocument& doc, Argumente args);
int ComandaExportLot(TDocument& doc, Argumente args);
int ComandaMedia(TDocument& doc, Argumente args);
int ComandaBurn(TDocument& doc, Argumente args);
int ComandaDrives(TDocument& doc, Argumente args);
int ComandaPicture(TDocument& doc, Argumente args);
int ComandaCheck(TDocument& doc, Argumente args);

} // namespace dds::cli
