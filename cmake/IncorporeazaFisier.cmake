# Writes the bytes of INTRARE as a C++ source OUTPUT that defines `const unsigned char NUME[]` and
# `const std::size_t NUME_marime` in namespace dds, so that the file is part of the program.
file(READ "${INTRARE}" hex HEX)
string(LENGTH "${hex}" lungime)
math(EXPR octeti "${lungime} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    " hex "${hex}")
file(WRITE "${OUTPUT}" "// Made by the build from ${INTRARE}; do not edit.\n#include <cstddef>\n\nnamespace dds {\nextern const unsigned char ${NUME}[];\nextern const std::size_t ${NUME}_marime;\nconst unsigned char ${NUME}[] = {\n    ${hex}\n};\nconst std::size_t ${NUME}_marime = ${octeti};\n} // namespace dds\n")
