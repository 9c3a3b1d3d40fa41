#include "platform/Dialog.h"

#include "baza/Eroare.h"

#include <exception>

namespace dds {

namespace {

class DialogTacut : public IDialog {
public:
    TRaspuns Intreaba(const std::string&, TButoane, TTipMesaj) override { return TRaspuns::Nu; }
    void Arata(const std::string&, TTipMesaj) override {}
};

std::shared_ptr<IDialog>& DialogCurent() {
    static std::shared_ptr<IDialog> d = std::make_shared<DialogTacut>();
    return d;
}

} // namespace

IDialog& Dialog() {
    return *DialogCurent();
}

void SetDialog(std::shared_ptr<IDialog> dialog) {
    DialogCurent() = dialog ? std::move(dialog) : std::make_shared<DialogTacut>();
}

bool RuleazaComanda(IDialog& dialog, const std::function<void()>& comanda) {
    try {
        comanda();
        return true;
    } catch (const EroareTacuta&) {
        return false;
    } catch (const std::exception& e) {
        dialog.Arata(e.what(), TTipMesaj::Eroare);
        return false;
    }
}

bool RuleazaComanda(const std::function<void()>& comanda) {
    return RuleazaComanda(Dialog(), comanda);
}

} // namespace dds
