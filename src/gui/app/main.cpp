// dds: the desktop program.

#include "gui/app/Aplicatie.h"
#include "gui/app/Parametri.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Answered before Qt starts: they need no display.
    if (const auto raspuns =
            dds::RaspunsFaraFereastra(std::vector<std::string>(argv + 1, argv + argc))) {
        std::cout << *raspuns;
        return 0;
    }
    QApplication app(argc, argv);
    // QApplication has taken its own options out of argv.
    const std::vector<std::string> parametri(argv + 1, argv + argc);
    return dds::RuleazaProgram(parametri);
}
