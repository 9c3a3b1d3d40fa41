// dds: the desktop program.

#include "gui/app/Aplicatie.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // QApplication has taken its own options out of argv.
    const std::vector<std::string> parametri(argv + 1, argv + argc);
    return dds::RuleazaProgram(parametri);
}
