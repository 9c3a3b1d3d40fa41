#pragma once
// How the core speaks to the user: questions with Yes/No or Yes/No/Cancel buttons and messages.
// The desktop program shows message boxes; the command line and the tests answer from a script.
// The dialog in use is the one of the document's services.

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace dds {

enum class TRaspuns { Da, Nu, Renunt };
// OkRenunt answers Da for "OK" and Renunt for "Renunt"; RenuntReincearca answers Da for
// "Reincearca" (retry) and Renunt for "Renunt".
enum class TButoane { DaNu, DaNuRenunt, OkRenunt, RenuntReincearca };
enum class TTipMesaj { Informatie, Avertisment, Eroare, Intrebare };

class IDialog {
public:
    virtual ~IDialog() = default;
    virtual TRaspuns Intreaba(const std::string& text, TButoane butoane, TTipMesaj tip) = 0;
    virtual void Arata(const std::string& text, TTipMesaj tip) = 0;
};

// The message of a failure as the user reads it: the system's own text for its errors (Eroare),
// and a Romanian text naming the file for what the standard library raises (a file-system error,
// a failed stream, memory exhausted), never the library's English.
std::string MesajEroare(const std::exception& e);

// Runs a command the user gave: a failure ends it and its message is shown as an error, and false
// is returned, so that the window that ran it stays usable with what was typed. A failure the user
// was already told about (EroareTacuta) is not shown again.
bool RuleazaComanda(IDialog& dialog, const std::function<void()>& comanda);

} // namespace dds
