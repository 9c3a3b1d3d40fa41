/*
 * Opens, saves, reloads and replaces the data bank of one document, together with the archive lock
 * and the recovery journal that go with it. A new bank comes from BancaGoala and is put in place
 * by InlocuiesteBanca, which also clears the menu entries and pending removals that refer to the
 * old units. Deschide, Salveaza and BlocheazaArhiva get their lock from BlocareaLui and pass it
 * through a BlocareNoua guard, so an exception on the way leaves the earlier lock in place. The
 * journal hangs on the bank, so Reincarca has to carry it across by hand.
 */
#include "monthly/Document.h"

#include <utility>

namespace dds {

TDocument::TDocument()
    : FServicii(std::make_shared<TServicii>()), FLunar(std::make_shared<TConfiguratorLunar>()) {
    FLunar->ListaCF.Clasificatii = &FClasificatii;
    FConfiguratoare.Adauga(FLunar);
    // Made last, because BancaGoala copies the services and the configurator list into the bank.
    FBanca = BancaGoala();
}

TDocument::TDocument(TListaConfiguratoare configuratoare)
    : FServicii(std::make_shared<TServicii>()), FLunar(std::make_shared<TConfiguratorLunar>()),
      FConfiguratoare(std::move(configuratoare)) {
    // This configurator is not put in the list here, yet it must exist: InlocuiesteBanca clears
    // its entries whichever constructor ran.
    FLunar->ListaCF.Clasificatii = &FClasificatii;
    FBanca = BancaGoala();
}

TDocument::~TDocument() = default;

std::unique_ptr<TBancaDeDate> TDocument::BancaGoala() const {
    auto banca = std::make_unique<TBancaDeDate>(FServicii);
    banca->Configuratoare = FConfiguratoare;
    return banca;
}

TBancaDeDate& TDocument::BancaNoua() {
    return InlocuiesteBanca(BancaGoala());
}

TBancaDeDate& TDocument::InlocuiesteBanca(std::unique_ptr<TBancaDeDate> banca) {
    // The old bank stays alive in a local until the entries and removals that refer to its units
    // are gone.
    auto veche = std::exchange(FBanca, std::move(banca));
    FLunar->ListaCF.Clear();
    Stergeri.clear();
    veche.reset(); // after the entries: nothing points at its units any more
    return *FBanca;
}

TConfigGeneralitati& TDocument::ConfigGeneralitati() {
    if (!FConfig) {
        FConfig = std::make_unique<TConfigGeneralitati>(FServicii->Setari());
    }
    return *FConfig;
}

namespace {

// A lock taken for an open or a save becomes the document's when that succeeds; a failure gives
// back the lock the document held (`tinuta`), when the new one is that very lock, and lets any
// other new one go.
class BlocareNoua {
public:
    BlocareNoua(std::unique_ptr<TBlocareArhiva>& document, const TBlocareArhiva* tinuta,
                std::unique_ptr<TBlocareArhiva> noua)
        : FDocument(document), FTinuta(tinuta), FNoua(std::move(noua)) {}
    // Runs on success too, but Reusit has emptied FNoua by then. The null test matters: with no
    // lock held before and none obtained, both pointers are null and would compare equal.
    ~BlocareNoua() {
        if (FNoua && FNoua.get() == FTinuta) {
            FDocument = std::move(FNoua);
        }
    }
    BlocareNoua(const BlocareNoua&) = delete;
    BlocareNoua& operator=(const BlocareNoua&) = delete;
    // The assignment destroys whatever lock the document still holds. With no new lock, as in a
    // read-only open, the document ends up holding none.
    void Reusit() { FDocument = std::move(FNoua); }

private:
    std::unique_ptr<TBlocareArhiva>& FDocument;
    const TBlocareArhiva* FTinuta;
    std::unique_ptr<TBlocareArhiva> FNoua;
};

} // namespace

std::unique_ptr<TBlocareArhiva> TDocument::BlocareaLui(const std::string& fisier,
                                                       bool cuLocInterzis) {
    if (FBlocare && FBlocare->Al(fisier)) {
        // Leaves FBlocare empty, so callers read its raw pointer beforehand; that pointer is how
        // the guard recognises the lock to give back.
        return std::move(FBlocare);
    }
    try {
        return std::make_unique<TBlocareArhiva>(fisier, ProgramBlocare, FServicii->Ceas(),
                                                AsteptareBlocareSecunde);
    } catch (const EroareArhivaBlocata&) {
        // Caught first so that the broader handler below cannot turn an archive locked by another
        // writer into a null lock.
        throw;
    } catch (const Eroare&) {
        if (!cuLocInterzis) {
            throw;
        }
        return nullptr;
    }
}

void TDocument::BlocheazaArhiva(const std::string& fisier, bool cuLocInterzis) {
    const TBlocareArhiva* tinuta = FBlocare.get();
    BlocareNoua blocare(FBlocare, tinuta, BlocareaLui(fisier, cuLocInterzis));
    blocare.Reusit();
}

TBancaDeDate& TDocument::Deschide(const std::string& fisier, bool pentruScriere,
                                  const std::function<void()>& inainte) {
    // An archive on read-only media opens all the same; its save fails on the lock.
    const TBlocareArhiva* tinuta = FBlocare.get();
    BlocareNoua blocare(FBlocare, tinuta, pentruScriere ? BlocareaLui(fisier, true) : nullptr);
    std::unique_ptr<TBancaDeDate> incarcata = BancaGoala();
    incarcata->LoadFromFile(fisier);
    if (inainte) {
        inainte();
    }
    TBancaDeDate& banca = InlocuiesteBanca(std::move(incarcata));
    banca.FNumeFisier = fisier;
    // Another archive open: the lock of the one before goes.
    blocare.Reusit();
    return banca;
}

void TDocument::Salveaza(const std::string& fisier) {
    const TBlocareArhiva* tinuta = FBlocare.get();
    BlocareNoua blocare(FBlocare, tinuta, BlocareaLui(fisier));
    FBanca->SaveToFile(fisier);
    blocare.Reusit();
}

void TDocument::SalveazaCa(const std::string& fisier) {
    // If this throws, the file name and the journal stay those of the earlier archive.
    Salveaza(fisier);
    TBancaDeDate& banca = *FBanca;
    banca.FNumeFisier = fisier;
    if (banca.FJurnal) {
        banca.FJurnal->Muta(fisier);
    } else {
        // Needs the file name set above, since PornesteJurnalul starts nothing without one.
        PornesteJurnalul(IdentitateArhiva(fisier));
    }
}

void TDocument::CopieDeSiguranta() {
    if (!FBanca->FNumeFisier.empty()) {
        FBanca->SaveCopy(FBanca->FNumeFisier);
    }
}

void TDocument::Numeste(const std::string& fisier) {
    if (fisier != FBanca->FNumeFisier) {
        FBanca->FJurnal.reset();
        FBanca->FNumeFisier = fisier;
    }
}

void TDocument::PornesteJurnalul(const TIdentitateArhiva& identitate, std::size_t pastreaza) {
    FBanca->FJurnal.reset(); // its file is the one started below: closed before it is
    if (!FBanca->FNumeFisier.empty()) {
        FBanca->FJurnal =
            std::make_unique<TJurnal>(FServicii, FBanca->FNumeFisier, identitate, pastreaza);
    }
}

void TDocument::OpresteJurnalul() {
    FBanca->FJurnal.reset();
}

void TDocument::RenuntaLaModificari() {
    if (TJurnal* jurnal = FBanca->Jurnal()) {
        jurnal->Goleste();
    }
}

TBancaDeDate& TDocument::Reincarca(const std::function<void(TBancaDeDate&)>& incarca,
                                   const std::function<void()>& goleste) {
    // A trial load into a temporary bank, dropped at once. The callback therefore runs twice and
    // must give the same result on a second bank.
    incarca(*BancaGoala());
    TBancaDeDate& veche = *FBanca;
    const std::string nume = veche.FNumeFisier;
    // Kept as a code, not a pointer, because the unit is destroyed with its bank.
    const std::string curenta = veche.UnitateImplicita ? veche.UnitateImplicita->Cod : "";
    // Journal and removals are taken out before the replacement, which would otherwise destroy the
    // one and clear the other.
    std::unique_ptr<TJurnal> jurnal = std::move(veche.FJurnal);
    std::vector<TStergere> stergeri = std::move(Stergeri);
    if (goleste) {
        goleste();
    } else {
        BancaNoua();
    }
    Stergeri = std::move(stergeri);
    // Read again from FBanca: the reference taken earlier now refers to a destroyed bank.
    TBancaDeDate& noua = *FBanca;
    incarca(noua);
    noua.FNumeFisier = nume;
    noua.SetModificat(true);
    noua.UnitateImplicita = noua.ListaUnitati.UnitateCuId(curenta);
    noua.FJurnal = std::move(jurnal);
    return noua;
}

void TDocument::AdaugaConfigurator(std::shared_ptr<TConfigurator> configurator) {
    FConfiguratoare.Adauga(configurator);
    // The current bank got its list when it was made, so it needs its own addition; only this last
    // use may move the pointer.
    FBanca->Configuratoare.Adauga(std::move(configurator));
}

} // namespace dds
