/*
 * Implements the disc interfaces over one StareDiscFals, which a test fills in beforehand and
 * inspects afterwards. MasterFals hands the same shared pointer to the recorders and formats it
 * makes, and a format passes it on to its images, so a field the test changes takes effect at the
 * next call that reads it. The fakes append to one log, Apeluri, which therefore shows the order
 * of calls across objects. Nothing here locks, so a test that looks at the state while Write runs
 * on another thread has to synchronise with it.
 */
#pragma once
// A disc master for tests: recorders, media and images described by a shared state, with every
// call the writer makes recorded in order.

#include "platform/Disc.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace dds::teste {

// The defaults describe a run that succeeds: one recorder, a supported blank medium and no failure
// switched on. A test changes just the fields its case is about.
struct StareDiscFals {
    bool MediuSuportat = true;
    int Tip = 2;
    bool TipEsueaza = false;
    bool Gol = true;
    std::int64_t Sectoare = 359847;
    int Stare = 2;
    bool StareEsueaza = false;
    bool ImportEsueaza = false;
    bool ScriereEsueaza = false;
    std::set<std::string> Existente; // paths the image already holds
    // Holds the exact texts pushed by the fakes. Queries such as Exists or CurrentMediaStatus
    // leave no entry, and neither does SetRecorder.
    std::vector<std::string> Apeluri;
    // Recorders: identifier -> volume path names; an identifier missing here fails to initialise.
    std::vector<std::string> Iduri = {"rec0"};
    // Kept apart from Iduri so that an identifier can be listed and still fail to open. A test
    // that adds a working recorder puts it in both.
    std::map<std::string, std::vector<std::string>> Volume = {{"rec0", {}}};
    bool Suportat = true;
    // Runs inside Write, on the writer's thread (a test holds the write there).
    std::function<void()> LaScriere;
};

class InregistratorFals : public IInregistratorDisc {
public:
    InregistratorFals(std::shared_ptr<StareDiscFals> s, std::string id)
        : S(std::move(s)), Id(std::move(id)) {}
    std::string ProductId() override { return "PRODUS " + Id; }
    std::vector<std::string> VolumePathNames() override { return S->Volume.at(Id); }
    std::string ActiveDiscRecorder() override { return Id; }
    void AcquireExclusiveAccess(bool forteaza, const std::string& client) override {
        // For client "X" the entry is "Acquire force X" when forced and "Acquire X" otherwise.
        S->Apeluri.push_back("Acquire " + std::string(forteaza ? "force " : "") + client);
    }
    void ReleaseExclusiveAccess() override { S->Apeluri.push_back("Release"); }
    void EjectMedia() override { S->Apeluri.push_back("Eject"); }
    std::shared_ptr<StareDiscFals> S;
    std::string Id;
};

class ImagineFalsa : public IImagineDisc {
public:
    explicit ImagineFalsa(std::shared_ptr<StareDiscFals> s) : S(std::move(s)) {}
    void ChooseImageDefaults(IInregistratorDisc&) override { S->Apeluri.push_back("Defaults"); }
    void ImportFileSystem(IFormatDate&) override {
        // Logged before the failure check, so a failed import still shows in Apeluri.
        S->Apeluri.push_back("Import");
        if (S->ImportEsueaza) {
            throw EroareDisc("Import", "sesiune ilizibila");
        }
    }
    bool Exists(const std::string& cale) override { return S->Existente.count(cale) != 0; }
    void AddDirectory(const std::string& cale) override {
        S->Apeluri.push_back("AddDirectory " + cale);
        // Makes a later Exists for this folder answer true. AddFile touches the log alone.
        S->Existente.insert(cale);
    }
    void AddFile(const std::string& cale, const std::string& local) override {
        S->Apeluri.push_back("AddFile " + cale + " < " + local);
    }
    void Remove(const std::string& cale) override {
        S->Apeluri.push_back("Remove " + cale);
        S->Existente.erase(cale);
    }
    void RemoveTree(const std::string& cale) override {
        S->Apeluri.push_back("RemoveTree " + cale);
        std::erase_if(S->Existente, [&](const std::string& e) { return e.rfind(cale, 0) == 0; });
    }
    std::shared_ptr<StareDiscFals> S;
};

class FormatFals : public IFormatDate {
public:
    explicit FormatFals(std::shared_ptr<StareDiscFals> s) : S(std::move(s)) {}
    bool IsCurrentMediaSupported(IInregistratorDisc&) override { return S->MediuSuportat; }
    void SetRecorder(IInregistratorDisc&) override {}
    void SetClientName(const std::string& client) override {
        S->Apeluri.push_back("Client " + client);
    }
    int CurrentPhysicalMediaType() override {
        if (S->TipEsueaza) {
            throw EroareDisc("E", "tip");
        }
        return S->Tip;
    }
    bool MediaHeuristicallyBlank() override { return S->Gol; }
    std::int64_t FreeSectorsOnMedia() override { return S->Sectoare; }
    int CurrentMediaStatus() override {
        if (S->StareEsueaza) {
            throw EroareDisc("E", "stare");
        }
        return S->Stare;
    }
    void ForceMediaToBeClosed(bool inchide) override {
        S->Apeluri.push_back(inchide ? "Close" : "Open");
    }
    std::unique_ptr<IImagineDisc> CreeazaImagine() override {
        return std::make_unique<ImagineFalsa>(S);
    }
    void Write(IImagineDisc&) override {
        S->Apeluri.push_back("Write");
        // The hook runs after the entry is logged and before ScriereEsueaza is read, so a test can
        // wait here for the write to start, or set the flag from the hook and make this same write
        // fail.
        if (S->LaScriere) {
            S->LaScriere();
        }
        if (S->ScriereEsueaza) {
            throw EroareDisc("IMAPI_E_MEDIA", "discul a fost scos");
        }
    }
    std::shared_ptr<StareDiscFals> S;
};

class MasterFals : public IMasterDisc {
public:
    explicit MasterFals(std::shared_ptr<StareDiscFals> s) : S(std::move(s)) {}
    bool IsSupportedEnvironment() override { return S->Suportat; }
    std::vector<std::string> Inregistratoare() override { return S->Iduri; }
    std::unique_ptr<IInregistratorDisc> InitializeDiscRecorder(const std::string& id) override {
        // Volume decides, not Iduri. The check also guarantees that the at() in VolumePathNames
        // finds the identifier, as long as the test doesn't remove it later.
        if (S->Volume.count(id) == 0) {
            throw EroareDisc("E", "nu exista " + id);
        }
        return std::make_unique<InregistratorFals>(S, id);
    }
    std::unique_ptr<IFormatDate> CreeazaFormat() override {
        return std::make_unique<FormatFals>(S);
    }
    std::shared_ptr<StareDiscFals> S;
};

} // namespace dds::teste
