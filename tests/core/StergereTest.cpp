// Removing a paragraph or a unit and putting it back: what goes, what stays, the figures counted
// for the question, and the refusals.

#include "BancaDeTest.h"

#include "engine/Currency.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"
#include "monthly/Stergere.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dds {
namespace {

// Exercises taking a paragraph or a whole unit out of a data bank and undoing it. SetUp fills a
// source bank with two units and four figures. A removal is prepared from that bank, then applied
// to a second, empty bank; undoing joins the prepared removal with the second bank's content into
// a third. The source keeps its own content throughout, and a receiving bank gets the source's
// Configuratoare before it is filled. The helpers write and read single cells in whole lei, for
// whichever bank and unit they are given.
class StergereTest : public ::testing::Test {
protected:
    void SetUp() override {
        Banca = Doc.BancaGoala();
        Unitate("0000", "Primaria", {"02/51.02.01", "02/51.02.03"});
        Unitate("0001", "Scoala", {"02/65.02.03.02"});
        // The units and their paragraph lists are in the bank before PrepTab is called; the
        // figures are written after it.
        Banca->PrepTab();
        Scrie("0000", "{100101/LUNA@L/02510201/03@.}", 100);
        Scrie("0000", "{100101/AN@A/02510201@.}", 1200);
        Scrie("0000", "{100101/LUNA@L/02510203/03@.}", 7);
        Scrie("0001", "{100101/LUNA@L/0265020302/03@.}", 5);
    }

    void Unitate(const std::string& cod, const std::string& nume,
                 const std::vector<std::string>& iteme) {
        auto u = std::make_unique<TUnitate>(Banca.get());
        u->Cod = cod;
        u->Denumire = nume;
        u->ListaConfig.ByGUID(kConfigCF).Config = iteme;
        Banca->ListaUnitati.Add(std::move(u));
    }
    static void Scrie(TBancaDeDate& banca, const std::string& unitate, const std::string& ref,
                      std::int64_t lei) {
        // The references end in "@." and name no unit, so the wanted one is made current for as
        // long as curenta lives. The unit must exist.
        const TUnitateCurentaPastrata curenta(banca, *banca.ListaUnitati.UnitateCuId(unitate));
        CompileazaFormula(banca, ref, ref, false)->SetValue(Currency::DinUnitati(lei));
    }
    void Scrie(const std::string& unitate, const std::string& ref, std::int64_t lei) {
        Scrie(*Banca, unitate, ref, lei);
    }
    // A cell's value in lei, or -1 when the reference names nothing.
    static std::int64_t Lei(TBancaDeDate& banca, const std::string& unitate,
                            const std::string& ref) {
        TUnitate* u = banca.ListaUnitati.UnitateCuId(unitate);
        if (u == nullptr) {
            return -1;
        }
        const TUnitateCurentaPastrata curenta(banca, *u);
        const PCelula c = CompileazaFormula(banca, ref, ref, true);
        // The division drops any fraction of a leu. A stored -1 would look like a missing cell, so
        // the figures used here are positive.
        return c ? c->GetValue().Brut() / kUnitateCurrency : -1;
    }
    static std::vector<std::string> Iteme(TBancaDeDate& banca, const std::string& unitate) {
        return banca.ListaUnitati.UnitateCuId(unitate)->ListaConfig.ByGUID(kConfigCF).Config;
    }

    // Declared before Banca, which it makes in SetUp, so it is destroyed after it.
    TDocument Doc;
    std::unique_ptr<TBancaDeDate> Banca;
};

TEST_F(StergereTest, TheQuestionNamesWhatGoesAndCountsItsFigures) {
    const TStergere p = PregatesteStergerea(*Banca, "0000", "02/51.02.01");
    // The 100 of month 03 and the annual 1200; the 7 belongs to the other paragraph.
    EXPECT_EQ(p.CifreNenule, 2);
    EXPECT_NE(p.Intrebare().find("paragraful 02/51.02.01 al unitatii Primaria"), std::string::npos);
    EXPECT_NE(p.Intrebare().find("Contine 2 sume diferite de zero."), std::string::npos);

    const TStergere u = PregatesteStergerea(*Banca, "0000");
    // 100, 1200 and 7. The chapter's sum for month 03, 107, is not counted as a fourth figure.
    EXPECT_EQ(u.CifreNenule, 3);
    EXPECT_NE(u.Intrebare().find("unitatea Primaria (0000)"), std::string::npos);
    EXPECT_EQ(NumarCifreNenule(*Banca->ListaUnitati.UnitateCuId("0001"), "02/51.02.01"), 0);
}

TEST_F(StergereTest, AParagraphGoesWithItsFiguresAndTheChapterAddsUpTheRest) {
    EXPECT_EQ(Lei(*Banca, "0000", "{100101/LUNA@L/025102/03@.}"), 107);
    const TStergere s = PregatesteStergerea(*Banca, "0000", "02/51.02.01");
    TBancaDeDate dupa;
    dupa.Configuratoare = Banca->Configuratoare;
    // Banca is not passed here, so apart from Configuratoare all that dupa receives comes by way
    // of s.
    AplicaStergerea(s, dupa);
    EXPECT_TRUE(dupa.Modificat());
    EXPECT_EQ(Iteme(dupa, "0000"), (std::vector<std::string>{"02/51.02.03"}));
    EXPECT_EQ(dupa.ListaUnitati.UnitateCuId("0000")->ListaTabele.TabCuId("L/02510201/03"), nullptr);
    // The chapter, left with one paragraph, shows that paragraph's cells: its old sum must not
    // be written into them.
    EXPECT_EQ(Lei(dupa, "0000", "{100101/LUNA@L/02510203/03@.}"), 7);
    EXPECT_EQ(Lei(dupa, "0000", "{100101/LUNA@L/025102/03@.}"), 7);
    EXPECT_EQ(Lei(dupa, "0001", "{100101/LUNA@L/0265020302/03@.}"), 5);

    // Figures typed after the removal stay when it is undone.
    Scrie(dupa, "0000", "{100101/LUNA@L/02510203/03@.}", 9);
    VerificaRestaurarea(s, dupa);
    TBancaDeDate inapoi;
    inapoi.Configuratoare = Banca->Configuratoare;
    // The removed paragraph comes from s and the rest from dupa: 100 and 1200 return, the later 9
    // stands instead of the 7 known at removal, and the chapter becomes 100 + 9 = 109. The
    // paragraph also regains its first place in the list.
    PuneInapoi(s, ContinutDeRefacut(dupa), inapoi);
    EXPECT_EQ(Iteme(inapoi, "0000"), (std::vector<std::string>{"02/51.02.01", "02/51.02.03"}));
    EXPECT_EQ(Lei(inapoi, "0000", "{100101/LUNA@L/02510201/03@.}"), 100);
    EXPECT_EQ(Lei(inapoi, "0000", "{100101/AN@A/02510201@.}"), 1200);
    EXPECT_EQ(Lei(inapoi, "0000", "{100101/LUNA@L/02510203/03@.}"), 9);
    EXPECT_EQ(Lei(inapoi, "0000", "{100101/LUNA@L/025102/03@.}"), 109);
}

TEST_F(StergereTest, AUnitGoesAndComesBackAtItsPlace) {
    const TStergere s = PregatesteStergerea(*Banca, "0000");
    TBancaDeDate dupa;
    dupa.Configuratoare = Banca->Configuratoare;
    AplicaStergerea(s, dupa);
    ASSERT_EQ(dupa.ListaUnitati.Count(), 1u);
    EXPECT_EQ(dupa.ListaUnitati[0].Cod, "0001");
    EXPECT_EQ(Lei(dupa, "0001", "{100101/LUNA@L/0265020302/03@.}"), 5);

    TBancaDeDate inapoi;

    inapoi.Configuratoare = Banca->Configuratoare;
    PuneInapoi(s, ContinutDeRefacut(dupa), inapoi);
    ASSERT_EQ(inapoi.ListaUnitati.Count(), 2u);
    // Index 0 shows that the unit is back ahead of 0001, not added at the end.
    EXPECT_EQ(inapoi.ListaUnitati[0].Denumire, "Primaria");
    EXPECT_EQ(Iteme(inapoi, "0000"), (std::vector<std::string>{"02/51.02.01", "02/51.02.03"}));
    EXPECT_EQ(Lei(inapoi, "0000", "{100101/AN@A/02510201@.}"), 1200);
    EXPECT_EQ(Lei(inapoi, "0000", "{100101/LUNA@L/02510203/03@.}"), 7);
}

TEST_F(StergereTest, WhatIsNotThereOrCannotGoBackIsRefused) {
    EXPECT_EROARE(PregatesteStergerea(*Banca, "0009"), "Nu exista unitatea 0009");
    EXPECT_EROARE(PregatesteStergerea(*Banca, "0001", "02/51.02.01"),
                  "Unitatea 0001 nu are paragraful 02/51.02.01");

    // The unit's code given meanwhile to a new unit.
    const TStergere u = PregatesteStergerea(*Banca, "0001");
    // Preparing a removal takes nothing out of Banca, so unit 0001 is still there and plays the
    // new holder of its own code; hence Scoala twice in the message.
    EXPECT_EROARE(VerificaRestaurarea(u, *Banca),
                  "Nu pot pune inapoi unitatea Scoala: codul 0001 este folosit acum de unitatea "
                  "Scoala");
    // The paragraph typed in again meanwhile.
    const TStergere p = PregatesteStergerea(*Banca, "0000", "02/51.02.03");
    EXPECT_EROARE(VerificaRestaurarea(p, *Banca),
                  "Paragraful 02/51.02.03 este din nou in lista unitatii Primaria");
}

} // namespace
} // namespace dds
