// libFuzzer target: the recovery journal's reader, and the replay of what it reads onto an empty
// data bank, units and paragraphs taken out and put back included. No configurator makes tables:
// making them on every reload of the bank would take seconds an input. The first byte chooses how
// the rest is used: even, as a whole journal file; odd, as payloads (each behind a two-byte
// length) that the target frames with a valid header and valid checks, so that the fuzzer reaches
// the payload decoder and the unit header reader behind them.

#include "baza/Eroare.h"
#include "engine/BancaDeDate.h"
#include "engine/Jurnal.h"
#include "monthly/Document.h"
#include "monthly/RecuperareJurnal.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string jurnal;
    if ((data[0] & 1) == 0) {
        jurnal = std::string(rest);
    } else {
        jurnal = dds::CodeazaAntet({});
        for (std::size_t i = 0; i + 2 <= rest.size();) {
            const std::size_t n =
                static_cast<unsigned char>(rest[i]) |
                (static_cast<std::size_t>(static_cast<unsigned char>(rest[i + 1])) << 8);
            i += 2;
            const std::string_view sarcina = rest.substr(i, n);
            jurnal += dds::IncadreazaSarcina(sarcina);
            i += sarcina.size();
        }
    }
    try {
        const dds::TContinutJurnal c = dds::CitesteJurnal(jurnal);
        // Removals and their undoing replace the document's bank: each input starts on an empty
        // one.
        static dds::TDocument document{dds::TListaConfiguratoare{}};
        document.BancaNoua();
        dds::AplicaJurnal(document, c.Inregistrari);
    } catch (const dds::Eroare&) {
    }
    return 0;
}
