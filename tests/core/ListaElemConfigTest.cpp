/*
 * Checks a list of chapter rules against its byte stream and its lookup by key. The byte string of
 * the program defaults is the yardstick: a list is written out and compared with it, so a change
 * in content, order or encoding shows. Failed reads and refused additions are followed by a check
 * that the list kept its former state.
 */
#include "engine/ListaElemConfig.h"

#include "BancaDeTest.h"
#include "engine/ValueStream.h"

#include <gtest/gtest.h>

#include <string>

using namespace dds;

namespace {

std::string Octeti(const TListaElemConfig& l) {
    TWriter w;
    l.Write(w);
    return w.TakeBytes();
}

// The program defaults: "*" 0/10000/0 then "5102" explicit, in the typed value encoding.
const std::string kImplicite = std::string("\x02\x00"     // version 0
                                           "\x02\x02"     // two rules
                                           "\x02\x00"     // rule version 0
                                           "\x06\x01*"    // Cap "*"
                                           "\x02\x00"     // Pr1 0
                                           "\x03\x10\x27" // Pr2 10000
                                           "\x02\x00"     // Pr3 0
                                           "\x02\x00"
                                           "\x06\x04"
                                           "5102"
                                           "\x02\x00\x02\x00\x02\x00",
                                           30);

TEST(ListaElemConfig, TheStreamFormat) {
    TListaElemConfig l;
    PregatesteKvoTrimDefault(l);
    EXPECT_EQ(Octeti(l), kImplicite);

    TListaElemConfig citita;
    TReader r(kImplicite);
    citita.Read(r);
    // Nothing may remain unread: the thirty bytes are exactly the version, the count and two
    // rules.
    EXPECT_TRUE(r.AtEnd());
    ASSERT_EQ(citita.Count(), 2u);
    EXPECT_EQ(citita[0].Cap, "*");
    EXPECT_EQ(citita[0].Pr2, 10000);
    EXPECT_EQ(citita[1].Cap, "5102");
    EXPECT_TRUE(citita[1].Explicit());
    EXPECT_EQ(citita.CuCheia("5102"), &citita[1]);
}

TEST(ListaElemConfig, AddRefusesWithoutChangingTheList) {
    TListaElemConfig l;
    l.Add({"5102", 0, 0, 0});
    EXPECT_EROARE(l.Add({"", 1, 2, 3}), "Errrrr - nu este definit capitolul");
    // The key of "51.02" is 5102: the message names the key and the chapter as written.
    EXPECT_EROARE(l.Add({"51.02", 6000, 4000, 0}), "Se re-introduce capitolul 5102 (51.02)");
    // Both refusals left the single first rule, whose three zeros make it explicit.
    ASSERT_EQ(l.Count(), 1u);
    EXPECT_TRUE(l[0].Explicit());
    EXPECT_EQ(l.CuCheia("5102"), &l[0]);
}

TEST(ListaElemConfig, ReadVersionsAndRulesWithoutAChapter) {
    TListaElemConfig l;
    PregatesteKvoTrimDefault(l);
    const std::string inainte = Octeti(l);

    // Reads into the same list each time, so that a failed read which had already altered it would
    // show in the later comparison.
    auto citeste = [&](const std::string& octeti) {
        TReader r(octeti);
        l.Read(r);
    };
    std::string alta = kImplicite;
    // Byte 0 is the type mark of the version and byte 1 its value; the first rule's version value
    // is at 5, after the list version and the count.
    alta[1] = '\x01'; // list version 1
    EXPECT_EROARE(citeste(alta), "Versiune incompatibila");
    alta = kImplicite;
    alta[5] = '\x01'; // version of the first rule
    EXPECT_EROARE(citeste(alta), "Versiune incompatibila");
    EXPECT_EQ(Octeti(l), inainte);

    // Two rules with one key fail as Add does; a rule without a chapter is dropped.
    TWriter w;
    w.WriteInteger(0);
    w.WriteInteger(3);
    for (const TElemConfig& e :
         {TElemConfig{"", 1, 1, 1}, TElemConfig{"6501", 1, 2, 3}, TElemConfig{"65.01", 0, 0, 0}}) {
        e.Write(w);
    }
    const std::string dublu = w.TakeBytes();
    // The clash appears only at the third rule, after 6501 was read, and still nothing of it
    // reaches the list.
    EXPECT_EROARE(citeste(dublu), "Se re-introduce capitolul 6501 (65.01)");
    EXPECT_EQ(Octeti(l), inainte);

    TWriter w2;
    w2.WriteInteger(0);
    // The count includes the rule that will be dropped.
    w2.WriteInteger(2);
    TElemConfig{"", 1, 1, 1}.Write(w2);
    TElemConfig{"6501", 1, 2, 3}.Write(w2);
    citeste(w2.TakeBytes());
    // A successful read replaces the content: the two defaults are gone.
    ASSERT_EQ(l.Count(), 1u);
    EXPECT_EQ(l[0].Cap, "6501");
}

TEST(ListaElemConfig, TheCopyIsIndependent) {
    TListaElemConfig a;
    PregatesteKvoTrimDefault(a);
    TListaElemConfig b(a);
    b.Delete(b.CuCheia("*"));
    // The old "*" must be deleted first, or its key would be refused as a duplicate.
    b.Add({"*", 0, 0, 0});
    EXPECT_EQ(Octeti(a), kImplicite);
    EXPECT_EQ(a.CuCheia("*")->Pr2, 10000);
    EXPECT_TRUE(b.CuCheia("*")->Explicit());
    a.CopiazaDin(a);
    EXPECT_EQ(Octeti(a), kImplicite);

    // Deleting a rule of another list changes nothing.
    a.Delete(b.CuCheia("5102"));
    // Both lists hold a 5102, so Delete goes by the rule's address and not by its key.
    EXPECT_EQ(a.Count(), 2u);
    a.Clear();
    EXPECT_EQ(a.Count(), 0u);
    EXPECT_EQ(a.CuCheia("*"), nullptr);
}

} // namespace
