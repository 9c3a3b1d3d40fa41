#pragma once
// The logic of the CD/DVD window: the recorder lines, the media check with its texts, the free
// space text, and the writer's steps that burn a transfer list as one closed session. The window
// and the command line run these over the disc master of the document's services.

#include "platform/Disc.h"

#include <cstdint>
#include <ctime>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace dds {

class TListaFisiereDeTransferat;

// The client names the recorder is given.
inline constexpr const char* kClientFormat = "Kelvora SOFT: Salveaza Fisiere Pe";
inline constexpr const char* kClientExclusiv = "Kelvora SOFT: Copiaza Fisiere Pe CD";

// One line of the recorder choice and the recorder's unique identifier.
struct TLinieInregistrator {
    std::string Text;
    std::string Id;
};

// The recorder lines, in the master's order; a recorder that fails any step is left out. Empty
// in an unsupported environment or without recorders.
std::vector<TLinieInregistrator> ListaInregistratoare(IMasterDisc& master);

enum class PaginaDisc { FaraInregistrator, FaraDisc, InfoDisc, Scriere };

// The outcome of one media check.
struct TVerificareMedia {
    PaginaDisc Pagina = PaginaDisc::FaraInregistrator;
    std::string NumeMedia;
    int PhysicalMediaType = 0;
    int MediaState = 0;
    std::string InfoStareMedia;
    bool MediaCuEroare = false;
    bool MediaEsteReadOnly = false;
    bool DisculEsteGol = true;
    bool PotScrie = false;
};

// The media check on the recorder of that identifier (empty: no valid recorder selected).
// Failures of the service count as no usable medium.
TVerificareMedia VerificaMedia(IMasterDisc& master, const std::string& id);

// The name of a physical media type, and whether it cannot be written.
std::string NumeMedia(int tip);
bool MediaReadOnly(int tip);
// The state text of a data media state; `liber` is the free space text that follows the
// texts that announce it. `cuSpatiu` tells whether it did (those states hold data).
std::string TextStareMedia(int stare, const std::string& liber, bool* cuSpatiu = nullptr);
// The free space of a medium with that many free 2048-byte sectors: "4,37 Gb", "702Mb", "640Kb".
std::string TextSpatiuLiber(std::int64_t sectoareLibere);

// A line of the writer's log: "HH:MM:SS:    " and the message, in local time.
std::string LinieJurnal(const std::tm& timp, const std::string& mesaj);
std::string LinieJurnal(const std::string& mesaj);
// The message shown when a write failed.
std::string MesajEsecScriere(const std::exception& e);

// Burns the list's files (destinations of its arrangement for large media) as one closed session
// on the recorder of that identifier and ejects the medium. Every step's message goes to `jurnal`
// as it happens. Failures are thrown; the exclusive access is released however it ends.
void ScrieDisc(IMasterDisc& master, const std::string& id, const TListaFisiereDeTransferat& lista,
               const std::function<void(const std::string&)>& jurnal);

} // namespace dds
