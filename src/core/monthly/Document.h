#pragma once
// The document: one open archive and everything that lives as long as it is open. It owns the
// data bank (with its file name, undo history and recovery journal) and the monthly configurator
// (templates, menu entries and the screen definitions kept per entry); opening or starting
// another archive replaces the bank and drops what pointed into the old one.

#include "classifications/FurnizorClasificatii.h"
#include "engine/BancaDeDate.h"
#include "engine/Setari.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Stergere.h"
#include "platform/Servicii.h"

#include <functional>
#include <memory>
#include <vector>

namespace dds {

class TDocument {
public:
    TDocument();
    // A document whose banks have these configurators instead of the monthly one: no tables are
    // made for the units but theirs (a tool that only reads and replays what archives hold).
    explicit TDocument(TListaConfiguratoare configuratoare);
    ~TDocument();
    TDocument(const TDocument&) = delete;
    TDocument& operator=(const TDocument&) = delete;

    TBancaDeDate& Banca() const { return *banca_; }
    // The host's services, shared by every bank of the document: the programs and the tests fill
    // them in before the document is used.
    TServicii& Servicii() const { return *servicii_; }
    TConfiguratorLunar& Lunar() const { return *lunar_; }
    // The classification provider, its mapping and what was read from it.
    TFurnizorClasificatii& Clasificatii() { return clasificatii_; }

    // A new, empty bank with the document's configurators, to load an archive into aside; it
    // becomes the document's through InlocuiesteBanca.
    std::unique_ptr<TBancaDeDate> BancaGoala() const;
    // Replaces the bank by a new, empty one and returns it.
    TBancaDeDate& BancaNoua();
    // Replaces the bank by `banca` (made by BancaGoala) and returns it. The menu entries and the
    // removals that could be undone let go of the old bank's units first.
    TBancaDeDate& InlocuiesteBanca(std::unique_ptr<TBancaDeDate> banca);
    // The general settings (the current reporting month), read from the services' settings store
    // on first use.
    TConfigGeneralitati& ConfigGeneralitati();
    // Forgets them, so that the next use reads the store again (after the store was replaced).
    void UitaConfigGeneralitati() { config_.reset(); }

    // Adds a configurator after the monthly one, for the current bank and every later one.
    void AdaugaConfigurator(std::shared_ptr<TConfigurator> configurator);

    // The removals of paragraphs and units that can still be undone, the last one last. A
    // removal or its undo keeps them; another archive or a new document ends them.
    std::vector<TStergere> Stergeri;

private:
    std::shared_ptr<TServicii> servicii_;
    TFurnizorClasificatii clasificatii_;
    std::shared_ptr<TConfiguratorLunar> lunar_;
    TListaConfiguratoare configuratoare_;
    std::unique_ptr<TBancaDeDate> banca_;
    std::unique_ptr<TConfigGeneralitati> config_;
};

} // namespace dds
