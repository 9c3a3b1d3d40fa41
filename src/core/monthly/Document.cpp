/*
 * Ties one services object, one monthly configurator and one configurator list to a replaceable
 * data bank. BancaGoala builds a bank from the shared parts without installing it, and
 * InlocuiesteBanca is the step through which a new bank takes the old one's place.
 */
#include "monthly/Document.h"

#include <utility>

namespace dds {

TDocument::TDocument()
    : servicii_(std::make_shared<TServicii>()), lunar_(std::make_shared<TConfiguratorLunar>()) {
    lunar_->ListaCF.Clasificatii = &clasificatii_;
    configuratoare_.Adauga(lunar_);
    // Comes after Adauga, since the bank takes its configurators from the list at this moment.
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

void TDocument::AdaugaConfigurator(std::shared_ptr<TConfigurator> configurator) {
    // The bank got its list when it was made, so both lists are extended; the move comes last.
    configuratoare_.Adauga(configurator);
    banca_->Configuratoare.Adauga(std::move(configurator));
}

} // namespace dds
