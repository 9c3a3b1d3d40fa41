// Fuzz target: the picture document reader over arbitrary bytes. A refused file is an Eroare with
// its message; anything else (a crash, a sanitizer report, another exception) is a fault.

#include "baza/Eroare.h"
#include "engine/ValueStream.h"
#include "poza/DocumentPoza.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view octeti(reinterpret_cast<const char*>(data), size);
    dds::TContaDocFile doc;
    try {
        dds::TReader r(octeti);
        doc.LoadFromStream(r);
        // A document that was read is written again.
        dds::TWriter w;
        doc.SaveToStream(w);
    } catch (const dds::Eroare&) {
    }
    return 0;
}
