#pragma once
// dds-cli classifications [--source S]: the catalogue of the classification library.

#include "Comenzi.h"

namespace dds {
class TDocument;
}

namespace dds::cli {

// One line "symbol: name" per funding source, or with --source per leaf functional line of that
// source, in catalogue order.
int ComandaClassifications(TDocument& doc, Argumente args);

} // namespace dds::cli
