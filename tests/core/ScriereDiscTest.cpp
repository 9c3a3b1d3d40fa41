/*
 * Checks the disc writing logic against a fake recorder. The tests set the shared state S, which
 * MasterFals answers from, then call the function under test and compare its result, its journal
 * or the calls recorded in S->Apeluri. Covered are the check of the medium, the text for free
 * space, the list of recorders and the write itself, whose order of calls matters: acquire,
 * prepare or import, add folders and files, close, write, release.
 */
#include "transfer/ScriereDisc.h"

#include "DiscFals.h"
#include "lot/ListaTransfer.h"

#include <gtest/gtest.h>

using namespace dds;
using namespace dds::teste;

namespace {

// The start of a longer text: the free space, such as 702Mb, follows the colon directly.
const std::string kGol = "Discul este gol, intreg spatiul este disponibil pentru scriere :";
const std::string kReadOnly = "Nu se poate scrie pe acest disc: Discul nu este inscriptibil sau "
                              "unitatea optica nu poate scrie pe acest tip de disc.";

class ScriereDisc : public ::testing::Test {
protected:
    // Must stay declared before Master, which is built from it. Both share one state, so a change
    // made through S after construction is seen by Master's next answer.
    std::shared_ptr<StareDiscFals> S = std::make_shared<StareDiscFals>();
    MasterFals Master{S};
};

// The media the window shows by name elsewhere: CD-R (writable) and DVD-ROM (read-only) in
// CopiereMediiTest, DISK in DiscLibburnTest. Here the other read-only media, which the recorder
// must refuse as it refuses a DVD-ROM, and the types past the known ones.
TEST_F(ScriereDisc, ReadOnlyAndUnknownMedia) {
    struct Rand {
        int Tip;
        const char* Nume;
        bool ReadOnly;
    };
    const std::vector<Rand> tabel = {
        {14, "HD DVD-ROM", true},
        {17, "BD-ROM", true},
        {20, "Disc Neidentificat", false},
        {-1, "Disc Neidentificat", false},
    };
    // Just the type changes from row to row; the rest of the fake's state keeps its initial
    // values, a blank disc with 702Mb free.
    for (const Rand& r : tabel) {
        SCOPED_TRACE(r.Tip);
        S->Tip = r.Tip;
        const TVerificareMedia v = VerificaMedia(Master, "rec0");
        EXPECT_EQ(v.Pagina, PaginaDisc::InfoDisc);
        EXPECT_EQ(v.NumeMedia, r.Nume);
        EXPECT_EQ(v.MediaEsteReadOnly, r.ReadOnly);
        // An unidentified type is still accepted for writing; being read-only is what refuses a
        // disc here.
        EXPECT_EQ(v.PotScrie, !r.ReadOnly);
        EXPECT_EQ(v.InfoStareMedia, r.ReadOnly ? kReadOnly : kGol + "702Mb");
    }

    // Type 0, a type that cannot be read, a medium the format does not support: no usable disc.
    for (int caz = 0; caz < 3; ++caz) {
        SCOPED_TRACE(caz);
        // The type stays 0 in the three cases, and the two flags are set again on each pass so
        // that none carries over. In case 2 the unsupported medium decides the message, although
        // the type is 0 there too.
        S->Tip = 0;
        S->TipEsueaza = caz == 1;
        S->MediuSuportat = caz != 2;
        const TVerificareMedia v = VerificaMedia(Master, "rec0");
        EXPECT_EQ(v.Pagina, PaginaDisc::FaraDisc);
        EXPECT_TRUE(v.MediaCuEroare);
        EXPECT_FALSE(v.PotScrie);
        EXPECT_EQ(v.NumeMedia,
                  caz == 2 ? "Nici un disc in unitate." : "Nici un disc sau disc incompatibil.");
    }
    // Without a recorder id the answer is the page for a missing recorder, whatever state the last
    // case left in the fake.
    EXPECT_EQ(VerificaMedia(Master, "").Pagina, PaginaDisc::FaraInregistrator);
}

TEST_F(ScriereDisc, StatusTableOfADiscThatIsNotBlank) {
    struct Rand {
        int Stare;
        std::string Text;
        bool CuDate;
    };
    // 2295104 sectors of 2048 bytes are 4.3775 GiB, cut to two decimals and written with a comma.
    const std::string liber = "4,37 Gb";
    // CuDate marks the states 1, 4 and 8, the ones that accept one more session and also tell the
    // free space; for the others DisculEsteGol is expected to be true, even where the text names a
    // fault.
    const std::vector<Rand> tabel = {
        {0, "Stare necunoscuta", false},
        {1, "Accepta inca o salvare de date. Spatiu disponibil: " + liber, true},
        {2, "Discul este gol, intreg spatiul este disponibil pentru scriere", false},
        {4,
         "Discul contine date salvate anterior; Accepta inca o salvare de date, spatiu "
         "disponibil: " +
             liber,
         true},
        {8, "Accepta inca o salvare de date. Spatiul disponibil: " + liber, true},
        {15, "Fara eroare", false},
        {1024, "Defect", false},
        {2048, "Discul trebuie STERS pentru a putea scrie date", false},
        {4096, "Ultima sesiune de pe disc este incompleta. Nu se pot adauga date.", false},
        {8192,
         "Discul sau unitatea de scriere sunt \"protejate la scriere\". Nu se pot scrie date.",
         false},
        {16384, "Discul a fost finalizat, nu se mai pot adauga date", false},
        {32768, "Nu se pot scrie de date pe acest tip de disc", false},
        {64512, "Stare necunoscuta", false},
        {4 | 8, "Stare necunoscuta", false}, // flags together are not looked at one by one
    };
    // The medium itself says it is not blank, so the text comes from the state code and PotScrie
    // stays false in every row, even where one more session is accepted.
    S->Gol = false;
    S->Tip = 6;
    S->Sectoare = 2295104;
    for (const Rand& r : tabel) {
        SCOPED_TRACE(r.Stare);
        S->Stare = r.Stare;
        const TVerificareMedia v = VerificaMedia(Master, "rec0");
        EXPECT_EQ(v.Pagina, PaginaDisc::InfoDisc);
        EXPECT_EQ(v.InfoStareMedia, r.Text);
        EXPECT_EQ(v.DisculEsteGol, !r.CuDate);
        EXPECT_FALSE(v.PotScrie) << "only a blank disc is written";
    }
    // A state that cannot be read gives the same text as an unknown one; the check does not throw.
    S->StareEsueaza = true;
    EXPECT_EQ(VerificaMedia(Master, "rec0").InfoStareMedia, "Stare necunoscuta");
}

// The argument counts sectors of 2048 bytes. A larger unit is used only above its limit, not at
// it, and the value is cut, not rounded up: 4.3775 gives 4,37.
TEST(SpatiuLiber, Examples) {
    EXPECT_EQ(TextSpatiuLiber(2295104), "4,37 Gb"); // blank DVD+R
    // 359847 / 512 is 702.8 MiB, and the fraction is dropped.
    EXPECT_EQ(TextSpatiuLiber(359847), "702Mb");    // blank CD-R
    EXPECT_EQ(TextSpatiuLiber(512), "1024Kb");      // exactly 1 MiB
    // One sector more than 1 MiB passes the limit: 1026 Kb is 1.002 Mb, shown as 1Mb.
    EXPECT_EQ(TextSpatiuLiber(513), "1Mb");
    EXPECT_EQ(TextSpatiuLiber(0), "0Kb");
    EXPECT_EQ(TextSpatiuLiber(524288), "1024Mb"); // exactly 1 GiB
    EXPECT_EQ(TextSpatiuLiber(524289), "1,00 Gb");
    // 1.99999 GiB rounds to 2,0000 at four decimals before the cut.
    EXPECT_EQ(TextSpatiuLiber(1048575), "2,00 Gb");
    EXPECT_EQ(TextSpatiuLiber(10000000), "19,07 Gb");
    // 524288000 / 524288 is exactly 1000, which shows the dot between thousands beside the decimal
    // comma.
    EXPECT_EQ(TextSpatiuLiber(524288000), "1.000,00 Gb");
}

TEST_F(ScriereDisc, RecorderLines) {
    // "lipsa" has no entry in Volume, so it stands for a recorder that cannot be opened: it is
    // left out and the others are still listed.
    S->Iduri = {"a", "lipsa", "b"};
    S->Volume = {{"a", {"D:\\", "E:\\"}}, {"b", {}}};
    const auto linii = ListaInregistratoare(Master);
    ASSERT_EQ(linii.size(), 2u);
    // With two volumes the last one is named; "b" has none, so its line is the product name alone.
    EXPECT_EQ(linii[0].Text, "E:\\ -- PRODUS a");
    EXPECT_EQ(linii[0].Id, "a");
    EXPECT_EQ(linii[1].Text, "PRODUS b");
    EXPECT_EQ(linii[1].Id, "b");
    // Without support for disc writing the list is empty, even though the recorders are still in
    // the fake's state.
    S->Suportat = false;
    EXPECT_TRUE(ListaInregistratoare(Master).empty());
}

TEST(JurnalDisc, LineFormatAndFailureMessage) {
    std::tm t{};
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 3;
    // The hour, minute and second are padded to two digits, so 9:5:3 becomes 09:05:03.
    EXPECT_EQ(LinieJurnal(t, "Incep sa scriu"), "09:05:03:    Incep sa scriu");
    // The exception's own text joins its two parts with ": ", and it follows the fixed sentence on
    // a new line.
    EXPECT_EQ(MesajEsecScriere(EroareDisc("libburn", "fara disc")),
              "Am intampinat urmatoarea problema la scrierea datelor pe disc:\r\nlibburn: fara "
              "disc");
}

TEST_F(ScriereDisc, WriterStepsOnABlankDisc) {
    TListaFisiereDeTransferat lista;
    // The first argument is the local file and the second its name on the disc. The local path
    // reaches AddFile as it is given, with its ".." kept.
    lista.QA("/tmp/../etc/hostname", "a.txt", "", "");
    lista.QA("/etc/hostname", "X\\Y\\b.txt", "", "");
    lista.QA("/etc/hostname", "X\\c.txt", "", "");
    // These names are already in the image and would clash with the new ones; the file is removed
    // with Remove, the folder with RemoveTree, both before anything is added.
    S->Existente = {"\\a.txt", "\\X"};
    std::vector<std::string> jurnal;
    dds::ScrieDisc(Master, "rec0", lista, [&](const std::string& m) { jurnal.push_back(m); });
    EXPECT_EQ(jurnal, (std::vector<std::string>{"Incep sa scriu", "Inainte sa creez \"FS\"",
                                                "Pregatesc imaginea cu sesiunea de date curenta",
                                                "Inainte sa copiez fisierul a.txt",
                                                "Inainte sa copiez fisierul X\\Y\\b.txt",
                                                "Inainte sa copiez fisierul X\\c.txt",
                                                "Scriu efectiv datele",
                                                "Inainte sa pornesc scrierea efectiva"}));
    // The whole sequence is compared, so a step moved or repeated fails the test. \X holds two of
    // the files but is added once, before \X\Y, and the disc is ejected only after the recorder is
    // released.
    EXPECT_EQ(S->Apeluri,
              (std::vector<std::string>{
                  "Client Kelvora SOFT: Salveaza Fisiere Pe",
                  "Acquire Kelvora SOFT: Copiaza Fisiere Pe CD", "Defaults", "Remove \\a.txt",
                  "RemoveTree \\X", "AddFile \\a.txt < /tmp/../etc/hostname", "AddDirectory \\X",
                  "AddDirectory \\X\\Y", "AddFile \\X\\Y\\b.txt < /etc/hostname",
                  "AddFile \\X\\c.txt < /etc/hostname", "Close", "Write", "Release", "Eject"}))
        << "folders are added parents first, once each";
}

TEST_F(ScriereDisc, WriterImportsAnEarlierSessionAndReleasesTheRecorderOnFailure) {
    TListaFisiereDeTransferat lista;
    lista.QA("/etc/hostname", "D1\\D2\\f", "", "");
    S->Gol = false;
    // Both faults are set together: the failed import must not stop the work, the failed write
    // must.
    S->ImportEsueaza = true;
    S->ScriereEsueaza = true;
    std::vector<std::string> jurnal;
    EXPECT_THROW(
        dds::ScrieDisc(Master, "rec0", lista, [&](const std::string& m) { jurnal.push_back(m); }),
        EroareDisc);
    // The first two lines are those of a blank disc; the third differs because an earlier session
    // is read here.
    EXPECT_EQ(jurnal[2], "Citesc informatii despre sesiunile deja prezente pe disc");
    EXPECT_EQ(jurnal[3],
              "Atentionare - Nu am reusit sa citesc informatiile despre sesiunile anterioare");
    // Import stands where a blank disc has Defaults. The failed Write is still followed by
    // Release, which frees the recorder, but not by Eject.
    EXPECT_EQ(S->Apeluri, (std::vector<std::string>{
                              "Client Kelvora SOFT: Salveaza Fisiere Pe",
                              "Acquire Kelvora SOFT: Copiaza Fisiere Pe CD", "Import",
                              "AddDirectory \\D1", "AddDirectory \\D1\\D2",
                              "AddFile \\D1\\D2\\f < /etc/hostname", "Close", "Write", "Release"}));

    // A local file that cannot be opened ends the write before anything is written.
    S->Apeluri.clear();
    // The write would now succeed, so the exception can come only from the local file that does
    // not exist.
    S->ScriereEsueaza = false;
    TListaFisiereDeTransferat lipsa;
    lipsa.QA("/nu/exista", "f", "", "");
    EXPECT_THROW(dds::ScrieDisc(Master, "rec0", lipsa, [](const std::string&) {}), EroareDisc);
    EXPECT_EQ(S->Apeluri.back(), "Release");
}

} // namespace
