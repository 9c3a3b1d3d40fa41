#include "monthly/Document.h"

#include <utility>

namespace dds {

TDocument::TDocument() : lunar_(std::make_shared<TConfiguratorLunar>()) {
    configuratoare_.Adauga(lunar_);
    banca_ = BancaGoala();
}

TDocument::TDocument(TListaConfiguratoare configuratoare)
    : lunar_(std::make_shared<TConfiguratorLunar>()), configuratoare_(std::move(configuratoare)) {
    banca_ = BancaGoala();
}

TDocument::~TDocument() = default;

std::unique_ptr<TBancaDeDate> TDocument::BancaGoala() const {
    auto banca = std::make_unique<TBancaDeDate>();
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
    for (const auto& a : actiuni_) {
        a();
    }
    veche.reset(); // after the actions: nothing points at its units any more
    return *banca_;
}

void TDocument::LaInlocuireaBancii(std::function<void()> actiune) {
    actiuni_.push_back(std::move(actiune));
}

void TDocument::AdaugaConfigurator(std::shared_ptr<TConfigurator> configurator) {
    configuratoare_.Adauga(configurator);
    banca_->Configuratoare.Adauga(std::move(configurator));
}

} // namespace dds
