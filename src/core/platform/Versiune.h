#pragma once
// The program's version as shown on the splash window and in the about box: the four numbers
// major, minor, release and build joined by ".".

#include <string>

namespace dds {

std::string VersiuneProgram();

} // namespace dds
