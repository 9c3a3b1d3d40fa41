#pragma once
// The commands that open the windows of this folder: the unit-menu entries "Configurare/Informatii
// unitate (antet si semnaturi)" and "Configurare/Mod calcul trimestru", and the static entries
// "Adauga unitate", "Despre acest program" and "Transmite un mesaj catre Kelvora SOFT".

class QWidget;

namespace dds {

class IDialog;
class TDocument;

// Sets the monthly configurator's commands InformatiiUnitate and ModCalculTrimestru to open
// "Configurare unitate" and "Editor reguli trimestru" (for the current reporting month) on the
// data bank's current unit, parented to `parinte`. Without a current unit they do nothing.
void InregistreazaComenziDialoguri(TDocument& document, QWidget* parinte);

// "Adauga unitate" on the document's data bank; true when a unit was added (the caller then
// rebuilds its menus).
bool ArataAdaugaUnitate(TDocument& document, QWidget* parinte);
// "Despre acest program".
void ArataDespre(IDialog& dialog, QWidget* parinte);
// "Transmite un mesaj catre Kelvora SOFT".
void ArataMesaj(QWidget* parinte);

} // namespace dds
