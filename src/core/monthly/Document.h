#pragma once
// The document: one open archive and everything that lives as long as it is open. It owns the
// data bank (with its file name, undo history and recovery journal) and the monthly configurator
// (templates, menu entries and the screen definitions kept per entry); opening or starting
// another archive replaces the bank and drops what pointed into the old one.

#include "classifications/FurnizorClasificatii.h"
#include "engine/BancaDeDate.h"
#include "engine/BlocareArhiva.h"
#include "engine/Jurnal.h"
#include "engine/Setari.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Stergere.h"
#include "platform/Servicii.h"

#include <cstddef>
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

    TBancaDeDate& Banca() const { return *FBanca; }
    // The host's services, shared by every bank of the document: the programs and the tests fill
    // them in before the document is used.
    TServicii& Servicii() const { return *FServicii; }
    TConfiguratorLunar& Lunar() const { return *FLunar; }
    // The classification provider, its mapping and what was read from it.
    TFurnizorClasificatii& Clasificatii() { return FClasificatii; }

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
    void UitaConfigGeneralitati() { FConfig.reset(); }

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
    // Saves the bank under `fisier` as Salveaza does, and makes it the document's archive: the
    // archive just written holds everything, so the journal before is emptied and that of
    // `fisier` takes its place, empty.
    void SalveazaCa(const std::string& fisier);
    // The rolling backup copies of the document's archive, beside it (one per ten minutes, hour
    // and day); none for a document without a file name.
    void CopieDeSiguranta();
    // The archive of a document not loaded from it (a first session, before anything is on
    // disk); empty for none. The journal goes with another name: it belongs to its archive.
    void Numeste(const std::string& fisier);

    // The recovery journal of the document's archive: started for an archive of this identity,
    // keeping `pastreaza` bytes of the journal's file (see TJurnal); none without a file name.
    void PornesteJurnalul(const TIdentitateArhiva& identitate, std::size_t pastreaza = 0);
    // Lets the journal go and leaves its file as it is (what is replayed is not journaled again).
    void OpresteJurnalul();
    // The changes were dropped on purpose (the user chose not to save them): the journal is
    // emptied, so that they are not offered back.
    void RenuntaLaModificari();

    // Replaces the bank by one `incarca` fills, after `goleste` (which lets go of what points at
    // the old bank and replaces it) or else a new bank, keeping what belongs to the document: its
    // file name, its journal, its current unit and the removals that can be undone. The new bank
    // is modified: it is not what the archive holds. `incarca` runs first on a bank of its own,
    // so that a failure leaves the bank as it was; should the second load fail after all, the
    // half-loaded bank gets no file name and no journal, so that nothing saves it over the
    // archive and the journal's file keeps what it holds.
    TBancaDeDate& Reincarca(const std::function<void(TBancaDeDate&)>& incarca,
                            const std::function<void()>& goleste = {});
    // Lets the lock go (a new, unsaved document).
    void ElibereazaArhiva() { FBlocare.reset(); }
    // The archive whose lock the document holds; nullptr when it holds none.
    const TBlocareArhiva* Blocare() const { return FBlocare.get(); }
    // Named in the lock file ("dds", "dds-cli"), and how long to wait for another writer.
    std::string ProgramBlocare = "dds";
    double AsteptareBlocareSecunde = 0;

    // The removals of paragraphs and units that can still be undone, the last one last. A
    // removal or its undo keeps them; another archive or a new document ends them.
    std::vector<TStergere> Stergeri;

private:
    std::shared_ptr<TServicii> FServicii;
    TFurnizorClasificatii FClasificatii;
    std::shared_ptr<TConfiguratorLunar> FLunar;
    TListaConfiguratoare FConfiguratoare;
    std::unique_ptr<TBancaDeDate> FBanca;
    std::unique_ptr<TConfigGeneralitati> FConfig;
    std::unique_ptr<TBlocareArhiva> FBlocare;

    // The lock of `fisier`: the one held when it is that archive's, else a new one; with
    // `cuLocInterzis` none when the folder refuses the lock file.
    std::unique_ptr<TBlocareArhiva> BlocareaLui(const std::string& fisier,
                                                bool cuLocInterzis = false);
};

} // namespace dds
