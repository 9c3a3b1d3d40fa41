#include "platform/Servicii.h"

#include "baza/Eroare.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace dds {

namespace {

class DialogTacut : public IDialog {
public:
    TRaspuns Intreaba(const std::string&, TButoane, TTipMesaj) override { return TRaspuns::Nu; }
    void Arata(const std::string&, TTipMesaj) override {}
};

class ProgresAscuns : public IProgres {
public:
    void Incepe(const std::string&) override {}
    void Mesaj(const std::string&) override {}
    void Termina() override {}
};

class CeasSistem : public ICeas {
public:
    // Both variants fill the local tm instead of a buffer shared by the process; their arguments
    // come in opposite order.
    DataOra AcumLocal() override {
        const std::time_t t = std::time(nullptr);
        std::tm tm{};
#ifdef _WIN32
        localtime_s(&tm, &t);
#else
        localtime_r(&t, &tm);
#endif
        // A tm counts years from 1900 and months from 0: March 2024 arrives as 124 and 2.
        return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    }
    // The steady clock does not jump when the system time is changed, so differences stay usable
    // for pacing.
    std::int64_t Milisecunde() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

class FaraDispozitive : public Drives {
public:
    stareFloppyInDrive StareFloppy() override { return stareFloppyInDrive::nuExista; }
    std::string RadacinaFloppy() override { return {}; }
    std::vector<TInfoUSBDrive> Stickuri() override { return {}; }
};

class FaraInregistratoare : public IMasterDisc {
public:
    bool IsSupportedEnvironment() override { return false; }
    std::vector<std::string> Inregistratoare() override { return {}; }
    std::unique_ptr<IInregistratorDisc> InitializeDiscRecorder(const std::string& id) override {
        throw EroareDisc("Eroare", "Nu exista unitatea optica " + id);
    }
    std::unique_ptr<IFormatDate> CreeazaFormat() override {
        throw EroareDisc("Eroare", "Nu exista nici o unitate optica");
    }
};

} // namespace

TServicii::TServicii() {
    PuneDialog(nullptr);
    PuneProgres(nullptr);
    PuneCeas(nullptr);
    PuneDispozitive(nullptr);
}

SettingsStore& TServicii::Setari() const {
    if (!FSetari) {
        throw Eroare("Bug: depozitul setarilor nu a fost stabilit");
    }
    return *FSetari;
}

std::unique_ptr<IMasterDisc> TServicii::CreeazaMasterDisc() const {
    if (FFabricaDisc) {
        return FFabricaDisc();
    }
    return std::make_unique<FaraInregistratoare>();
}

bool TServicii::OperatiePermisa(OperatieFisier operatie, const std::string& nume) const {
    return !FInjector || FInjector(operatie, nume);
}

void TServicii::PuneDialog(std::shared_ptr<IDialog> dialog) {
    FDialog = dialog ? std::move(dialog) : std::make_shared<DialogTacut>();
}

void TServicii::PuneProgres(std::shared_ptr<IProgres> progres) {
    FProgres = progres ? std::move(progres) : std::make_shared<ProgresAscuns>();
}

void TServicii::PuneCeas(std::shared_ptr<ICeas> ceas) {
    FCeas = ceas ? std::move(ceas) : std::make_shared<CeasSistem>();
}

void TServicii::PuneSetari(std::shared_ptr<SettingsStore> setari) {
    FSetari = std::move(setari);
}

void TServicii::PuneDispozitive(std::shared_ptr<Drives> dispozitive) {
    FDispozitive = dispozitive ? std::move(dispozitive) : std::make_shared<FaraDispozitive>();
}

void TServicii::PuneFabricaDisc(FabricaDisc fabrica) {
    FFabricaDisc = std::move(fabrica);
}

void TServicii::PuneInjectorDefecte(InjectorDefecte injector) {
    FInjector = std::move(injector);
}

} // namespace dds
