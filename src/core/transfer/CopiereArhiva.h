#pragma once
// The archive taken to the town hall: the current unit's fiscal code checked, the archive saved,
// then copied to the floppy disk or into the stick's folder EXPORT_CH/<fiscal code>.

#include <functional>
#include <string>

namespace dds {

class TBancaDeDate;
class TServicii;

// Saves the archive; false when the save did not happen (cancelled or failed, already shown).
using SalvareArhiva = std::function<bool()>;
// The stick chooser: the chosen stick's root, empty on Cancel.
using AlegereStick = std::function<std::string()>;

// "Copiaza pe discheta": the archive copied to the floppy disk under its own name. Both copies
// speak through the dialog of `servicii`; the floppy copy uses their drives.
void CopiazaArhivaPeDischeta(const TServicii& servicii, TBancaDeDate& banca,
                             const SalvareArhiva& salveaza);

// "Copiaza pe STICK USB": the archive copied into EXPORT_CH/<fiscal code letters and digits>/
// of the chosen stick, with a message naming the copy.
void CopiazaArhivaPeStick(const TServicii& servicii, TBancaDeDate& banca,
                          const SalvareArhiva& salveaza, const AlegereStick& alege);

// The message of a copy to a stick that succeeded, naming where the copy is.
std::string MesajCopiereStick(const std::string& cale);

} // namespace dds
