#pragma once
// The document: one open archive and everything that lives as long as it is open. It owns the
// data bank (with its file name, undo history and recovery journal) and the monthly configurator
// (templates, menu entries and the screen definitions kept per entry); opening or starting
// another archive replaces the bank and drops what pointed into the old one.

#include "classifications/FurnizorClasificatii.h"
#include "engine/BancaDeDate.h"
#include "engine/BlocareArhiva.h"
#include "engine/Setari.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Stergere.h"
#include "platform/Servicii.h"

#include <functional>
#include <memory>
#include <string>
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

    // One archive, one writer: the document holds the lock of the archive it writes, from its
    // open (or its first save) until it opens or saves another archive, lets it go or ends.
    // Opens the archive `fisier` on a bank of its own, which then becomes the document's, with
    // its file name. With `pentruScriere` the archive's lock is held first (kept when the
    // document holds it already); another program holding it fails with EroareArhivaBlocata.
    // A failure leaves the document as it was, the lock it held included. `inainte` runs after
    // the load, before the bank is replaced (a window lets go of what points at the old one).
    TBancaDeDate& Deschide(const std::string& fisier, bool pentruScriere,
                           const std::function<void()>& inainte = {});
    // Holds the lock of `fisier` (kept when held already); the lock of another archive the
    // document held is let go once this one is held. With `cuLocInterzis` a folder that refuses
    // the lock file (read-only media) is no failure: the archive can still be read, and the save
    // asks for the lock again and fails there, before it writes anything.
    void BlocheazaArhiva(const std::string& fisier, bool cuLocInterzis = false);
    // Saves the bank under `fisier` with the safe save, holding that archive's lock first.
    void Salveaza(const std::string& fisier);
    // Lets the lock go (a new, unsaved document).
    void ElibereazaArhiva() { blocare_.reset(); }
    // The archive whose lock the document holds; nullptr when it holds none.
    const TBlocareArhiva* Blocare() const { return blocare_.get(); }
    // Named in the lock file ("dds", "dds-cli"), and how long to wait for another writer.
    std::string ProgramBlocare = "dds";
    double AsteptareBlocareSecunde = 0;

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
    std::unique_ptr<TBlocareArhiva> blocare_;

    // The lock of `fisier`: the one held when it is that archive's, else a new one; with
    // `cuLocInterzis` none when the folder refuses the lock file.
    std::unique_ptr<TBlocareArhiva> BlocareaLui(const std::string& fisier,
                                                bool cuLocInterzis = false);
};

} // namespace dds
