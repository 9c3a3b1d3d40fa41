// libFuzzer target: the reader of an archive's lock file, which another program (or another
// computer of a shared folder) wrote. Whatever it reads is written back and read again to the same
// holder, and the refusal message that names the holder can always be made.

#include "Fuzz.h"

#include "engine/BlocareArhiva.h"

#include <optional>

DDS_FUZZ_INTRARE {
    const std::string text(dds::fuzz::Octeti(date, n));
    const std::optional<dds::TDetinatorArhiva> citit = dds::DecodeazaDetinator(text);
    if (citit) {
        // A field cannot hold a line break once written; the reader keeps a lone carriage return,
        // which the writer turns into a blank.
        dds::TDetinatorArhiva asteptat = *citit;
        for (std::string* camp :
             {&asteptat.Utilizator, &asteptat.Calculator, &asteptat.Program, &asteptat.Din}) {
            for (char& c : *camp) {
                if (c == '\r') {
                    c = ' ';
                }
            }
        }
        const std::optional<dds::TDetinatorArhiva> inapoi =
            dds::DecodeazaDetinator(dds::CodeazaDetinator(*citit));
        if (!inapoi || !(*inapoi == asteptat)) {
            dds::fuzz::Incalcare("detinatorul scris si citit din nou nu este acelasi");
        }
    }
    const dds::EroareArhivaBlocata eroare("arhiva.ch17", citit);
    if (std::string(eroare.what()).empty()) {
        dds::fuzz::Incalcare("mesajul arhivei blocate este gol");
    }
    return 0;
}
