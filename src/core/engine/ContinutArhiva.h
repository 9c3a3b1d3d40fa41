#pragma once
// The archive's bytes in memory: a data bank written as the archive file holds it, loaded back
// into an empty bank, and changed in its unit headers on the way. A unit or an item of its
// configuration can thus be taken out, or put back, with every table made anew from what remains.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dds {

class IProgres;
class TBancaDeDate;
class TTabelDate;
class TUnitate;
class TWriter;

// Picks tables by their codes.
using TAlegeTabel = std::function<bool(const std::string& codTabel)>;

// The bytes of the archive file the bank would be saved as; with `alege`, only the values of the
// tables it picks. A unit whose tables were not made, or did not change since, gives them from
// the archive's bytes, without making them.
std::string ContinutArhiva(const TBancaDeDate& banca, const TAlegeTabel& alege = {});
// Loads archive bytes into an empty bank, as loading the file does (`numeFisier` names them in
// its messages).
void IncarcaContinut(TBancaDeDate& banca, std::string_view continut, const std::string& numeFisier);
// The same from bytes the bank keeps: the units whose tables are made on first use read them
// then. Every value is read and checked now.
void IncarcaOcteti(TBancaDeDate& banca, std::shared_ptr<const std::string> octeti,
                   const std::string& numeFisier);
// Writes the bank as the archive file holds it into `w` (ContinutArhiva's bytes), showing the
// progress of the units and, at most every two seconds, of the tables.
void ScrieContinut(const TBancaDeDate& banca, TWriter& w, IProgres& progres,
                   const TAlegeTabel& alege = {});
// The same bytes after `schimba` has changed the list of unit headers (units taken out, put in,
// their configuration changed). The values stay as they were: those of a unit that is gone, or of
// a table its configuration no longer makes, are dropped when the bytes are loaded.
std::string
SchimbaAntetele(std::string_view continut,
                const std::function<void(std::vector<std::unique_ptr<TUnitate>>&)>& schimba);

// True while the unit's tables wait to be made as its archive was loaded, and making the missing
// tables now would add none (the same configurators, the same configuration).
bool TabeleleAsteapta(const TUnitate& unitate);

// The values of the unit's tables that `alege` picks, as the archive stores them; and placing such
// values into the bank's tables of the same unit code (those that exist, in writable cells).
std::string DateTabele(const TUnitate& unitate, const TAlegeTabel& alege);
void PuneDateTabele(TBancaDeDate& banca, std::string_view date);

} // namespace dds
