#include "monthly/Document.h"

#include <utility>

namespace dds {

TDocument::TDocument()
    : servicii_(std::make_shared<TServicii>()), lunar_(std::make_shared<TConfiguratorLunar>()) {
    lunar_->ListaCF.Clasificatii = &clasificatii_;
    configuratoare_.Adauga(lunar_);
    banca_ = BancaGoala();
}

TDocument::TDocument(TListaConfiguratoare configuratoare)
    : servicii_(std::make_shared<TServicii>()), lunar_(std::make_shared<TConfiguratorLunar>()),
      configuratoare_(std::move(configuratoare)) {
    lunar_->ListaCF.Clasificatii = &clasificatii_;
    banca_ = BancaGoala();
}

TDocument::~TDocument() = default;

std::unique_ptr<TBancaDeDate> TDocument::BancaGoala() const {
    auto banca = std::make_unique<TBancaDeDate>(servicii_);
    banca->Configuratoare = configuratoare_;
    return banca;
}

TBancaDeDate& TDocument::BancaNoua() {
    return InlocuiesteBanca(BancaGoala());
}

TBancaDeDate& TDocument::InlocuiesteBanca(std::unique_ptr<TBancaDeDate> banca) {
    auto veche = std::exchange(banca_, std::move(banca));
    lunar_->ListaCF.Clear();
    Stergeri.clear();
    veche.reset(); // after the entries: nothing points at its units any more
    return *banca_;
}

TConfigGeneralitati& TDocument::ConfigGeneralitati() {
    if (!config_) {
        config_ = std::make_unique<TConfigGeneralitati>(servicii_->Setari());
    }
    return *config_;
}

namespace {

// A lock taken for an open or a save becomes the document's when that succeeds; a failure gives
// back the lock the document held (`tinuta`), when the new one is that very lock, and lets any
// other new one go.
class BlocareNoua {
public:
    BlocareNoua(std::unique_ptr<TBlocareArhiva>& document, const TBlocareArhiva* tinuta,
                std::unique_ptr<TBlocareArhiva> noua)
        : document_(document), tinuta_(tinuta), noua_(std::move(noua)) {}
    ~BlocareNoua() {
        if (noua_ && noua_.get() == tinuta_) {
            document_ = std::move(noua_);
        }
    }
    BlocareNoua(const BlocareNoua&) = delete;
    BlocareNoua& operator=(const BlocareNoua&) = delete;
    void Reusit() { document_ = std::move(noua_); }

private:
    std::unique_ptr<TBlocareArhiva>& document_;
    const TBlocareArhiva* tinuta_;
    std::unique_ptr<TBlocareArhiva> noua_;
};

} // namespace

std::unique_ptr<TBlocareArhiva> TDocument::BlocareaLui(const std::string& fisier,
                                                       bool cuLocInterzis) {
    if (blocare_ && blocare_->Al(fisier)) {
        return std::move(blocare_);
    }
    try {
        return std::make_unique<TBlocareArhiva>(fisier, ProgramBlocare, servicii_->Ceas(),
                                                AsteptareBlocareSecunde);
    } catch (const EroareArhivaBlocata&) {
        throw;
    } catch (const Eroare&) {
        if (!cuLocInterzis) {
            throw;
        }
        return nullptr;
    }
}

void TDocument::BlocheazaArhiva(const std::string& fisier, bool cuLocInterzis) {
    const TBlocareArhiva* tinuta = blocare_.get();
    BlocareNoua blocare(blocare_, tinuta, BlocareaLui(fisier, cuLocInterzis));
    blocare.Reusit();
}

TBancaDeDate& TDocument::Deschide(const std::string& fisier, bool pentruScriere,
                                  const std::function<void()>& inainte) {
    // An archive on read-only media opens all the same; its save fails on the lock.
    const TBlocareArhiva* tinuta = blocare_.get();
    BlocareNoua blocare(blocare_, tinuta, pentruScriere ? BlocareaLui(fisier, true) : nullptr);
    std::unique_ptr<TBancaDeDate> incarcata = BancaGoala();
    incarcata->LoadFromFile(fisier);
    if (inainte) {
        inainte();
    }
    TBancaDeDate& banca = InlocuiesteBanca(std::move(incarcata));
    banca.NumeFisier = fisier;
    // Another archive open: the lock of the one before goes.
    blocare.Reusit();
    return banca;
}

void TDocument::Salveaza(const std::string& fisier) {
    const TBlocareArhiva* tinuta = blocare_.get();
    BlocareNoua blocare(blocare_, tinuta, BlocareaLui(fisier));
    banca_->SaveToFile(fisier);
    blocare.Reusit();
}

void TDocument::AdaugaConfigurator(std::shared_ptr<TConfigurator> configurator) {
    configuratoare_.Adauga(configurator);
    banca_->Configuratoare.Adauga(std::move(configurator));
}

} // namespace dds
