#pragma once
// The Romanian texts of Qt's own widgets (file dialogs, standard buttons, the context menu of an
// entry field), built into the program: Debian ships no Romanian translation of Qt.

namespace dds {

// Installs the translation into the application, once; true when it is installed.
bool InstaleazaTraducereaQt();

} // namespace dds
