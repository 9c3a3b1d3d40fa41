#include "transfer/CopiereArhiva.h"

#include "DialogScriptat.h"
#include "DispozitiveFalse.h"
#include "baza/Eroare.h"
#include "core/LotTestUtil.h"
#include "engine/BancaDeDate.h"
#include "engine/CopiereFisier.h"
#include "monthly/Document.h"
#include "platform/Servicii.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace dds;
using namespace dds::teste;
using dds::test::CitesteTot;
namespace fs = std::filesystem;

namespace {

const std::string kInvalid =
    "Codul fiscal pentru aceasta unitate nu este valid. Sigur doriti sa continuati?";

class CopiereArhiva : public ::testing::Test {
protected:
    void SetUp() override {
        Servicii.PuneDialog(D);
        // The process id keeps test processes running at the same time out of each other's
        // folders; the removal below clears what an earlier process with the same id may have
        // left.
        R = fs::temp_directory_path() / ("dds_copiere_arhiva_" + std::to_string(getpid()));
        fs::remove_all(R);
        fs::create_directories(R / "floppy");
        fs::create_directories(R / "stick");
        Drive->Floppy = (R / "floppy").string();
        Servicii.PuneDispozitive(Drive);
        auto u = std::make_unique<TUnitate>(&Banca);
        u->Cod = "0000";
        // The pointer comes from what Add returns, because u is empty once it has been moved from.
        Banca.UnitateImplicita = &Banca.ListaUnitati.Add(std::move(u));
        Doc.Numeste((R / "DDSDB.ch17").string());
        // An old archive is on disk before any save, so a copy that reads "salvat 1" proves the
        // save ran first.
        std::ofstream(Banca.NumeFisier()) << "vechi";
    }
    void TearDown() override { fs::remove_all(R); }

    // The save writes the archive anew and is counted.
    SalvareArhiva Salveaza = [this] {
        // Counting before writing puts the save's own number in the file: the first save writes
        // "salvat 1".
        ++Salvari;
        std::ofstream(Banca.NumeFisier()) << "salvat " << Salvari;
        return true;
    };

    fs::path R;
    // The archive's name is the document's to give; its bank has no configurators, no tables.
    TDocument Doc{TListaConfiguratoare{}};
    // A reference into Doc, so Doc has to be declared above it. Salveaza may stand before both,
    // since it captures only this and reads the members when called.
    TBancaDeDate& Banca = Doc.Banca();
    int Salvari = 0;
    std::shared_ptr<DrivesScriptate> Drive = std::make_shared<DrivesScriptate>();
    // The copies speak and find the floppy only through these.
    std::shared_ptr<DialogScriptat> D = std::make_shared<DialogScriptat>();
    TServicii Servicii;
};

TEST_F(CopiereArhiva, FiscalCodeChecksComeBeforeSaving) {
    for (const bool stick : {false, true}) {
        SCOPED_TRACE(stick ? "stick" : "floppy");
        D->Intrebari.clear();
        D->Mesaje.clear();
        // Blanks alone count as a missing code: the copy ends with a message instead of the
        // question asked for an invalid one.
        Banca.UnitateImplicita->CodFiscal = "  ";
        Salvari = 0;
        if (stick) {
            CopiazaArhivaPeStick(Servicii, Banca, Salveaza, [] { return std::string(); });
        } else {
            CopiazaArhivaPeDischeta(Servicii, Banca, Salveaza);
        }
        ASSERT_EQ(D->Mesaje.size(), 1u);
        EXPECT_EQ(D->Mesaje[0].Text,
                  std::string("Va rugam sa completati codul fiscal inainte de a copia datele pe ") +
                      (stick ? "stick USB" : "discheta"));
        EXPECT_EQ(Salvari, 0);

        // Each of these codes, whether with a prefix, too short or too long, raises the question
        // once. Answering No must end the copy before the save.
        for (const char* cod : {"RO 123", "12", "12345678901", "123456789012"}) {
            SCOPED_TRACE(cod);
            D->Intrebari.clear();
            Banca.UnitateImplicita->CodFiscal = cod;
            D->Raspunsuri = {TRaspuns::Nu};
            if (stick) {
                CopiazaArhivaPeStick(Servicii, Banca, Salveaza, [] { return std::string(); });
            } else {
                CopiazaArhivaPeDischeta(Servicii, Banca, Salveaza);
            }
            ASSERT_EQ(D->Intrebari.size(), 1u);
            EXPECT_EQ(D->Intrebari[0].Text, kInvalid);
            EXPECT_EQ(Salvari, 0);
        }
    }
}

TEST_F(CopiereArhiva, FloppyCopyOfTheSavedArchiveUnderItsOwnName) {
    Banca.UnitateImplicita->CodFiscal = "RO 123";
    D->Raspunsuri = {TRaspuns::Da, TRaspuns::Da}; // continue with the invalid code; the disk
    CopiazaArhivaPeDischeta(Servicii, Banca, Salveaza);
    EXPECT_EQ(Salvari, 1);
    EXPECT_EQ(CitesteTot(R / "floppy/DDSDB.ch17"), "salvat 1");
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Copierea pe discheta s-a finalizat cu succes.");

    // A save that did not happen stops the copy.
    D->Intrebari.clear();
    D->Raspunsuri = {TRaspuns::Da};
    CopiazaArhivaPeDischeta(Servicii, Banca, [] { return false; });
    // The single question is the one about the fiscal code, so a failed save ends the copy before
    // a disk is asked for.
    EXPECT_EQ(D->Intrebari.size(), 1u);
}

TEST_F(CopiereArhiva, StickCopyGoesIntoTheFiscalCodeFolder) {
    // The folder name is derived from the code by upper-casing it and dropping the blank: "ro 123"
    // gives RO123.
    Banca.UnitateImplicita->CodFiscal = "ro 123";
    D->Raspunsuri = {TRaspuns::Da};
    int alegeri = 0;
    CopiazaArhivaPeStick(Servicii, Banca, Salveaza, [&] {
        ++alegeri;
        return (R / "stick").string();
    });
    // The path is compared as text inside the message below, so its separators must be the
    // platform's own.
    const fs::path copie = (R / "stick/EXPORT_CH/RO123/DDSDB.ch17").make_preferred();
    EXPECT_EQ(alegeri, 1);
    EXPECT_EQ(CitesteTot(copie), "salvat 1");
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Copierea pe stick-ul USB s-a finalizat cu succes. Puteti "
                                 "extrage stick-ul din calculator.\r\nFisierul a fost copiat "
                                 "aici:\r\n" +
                                     copie.string());

    // Cancel in the chooser: saved, nothing copied, no message.
    D->Mesaje.clear();
    // With the first copy gone, a file found here afterwards could only come from the second call.
    fs::remove(copie);
    D->Raspunsuri = {TRaspuns::Da};
    CopiazaArhivaPeStick(Servicii, Banca, Salveaza, [] { return std::string(); });
    EXPECT_FALSE(fs::exists(copie));
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(CopiereArhiva, StickWriteFaultKeepsThePreviousCopy) {
    Banca.UnitateImplicita->CodFiscal = "124";
    const fs::path copie = (R / "stick/EXPORT_CH/124/DDSDB.ch17").make_preferred();
    fs::create_directories(copie.parent_path());
    std::ofstream(copie) << "copia de ieri";
    for (const OperatieFisier op :
         {OperatieFisier::Creare, OperatieFisier::Scriere, OperatieFisier::Golire}) {
        // Returning false makes the operation fail. The match is on the start of the name, so a
        // temporary name that extends the copy's is hit too. The save writes through a plain
        // ofstream and is not affected.
        Servicii.PuneInjectorDefecte([&](OperatieFisier o, const std::string& nume) {
            return !(o == op && nume.rfind(copie.string(), 0) == 0);
        });
        EXPECT_THROW(
            CopiazaArhivaPeStick(Servicii, Banca, Salveaza, [&] { return (R / "stick").string(); }),
            Eroare);
        // Holds after each of the three faults, so yesterday's copy may not be truncated or
        // replaced before the new one is completely written.
        EXPECT_EQ(CitesteTot(copie), "copia de ieri");
        EXPECT_TRUE(D->Mesaje.empty());
    }
}

TEST_F(CopiereArhiva, NothingWithoutACurrentUnit) {
    Banca.UnitateImplicita = nullptr;
    CopiazaArhivaPeDischeta(Servicii, Banca, Salveaza);
    // The chooser gives a non-empty folder, so the silence checked below cannot be put down to a
    // cancelled choice.
    CopiazaArhivaPeStick(Servicii, Banca, Salveaza, [] { return std::string("x"); });
    EXPECT_EQ(Salvari, 0);
    EXPECT_TRUE(D->Mesaje.empty());
    EXPECT_TRUE(D->Intrebari.empty());
}

} // namespace
