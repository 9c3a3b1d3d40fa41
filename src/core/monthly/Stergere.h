#pragma once
// Removing a paragraph from a unit's reported items, or a whole unit, and putting it back.
//
// Cells of a unit point at each other (a chapter adds up its paragraphs, a quarter its months), so
// nothing is taken out of a live data bank: the bank's contents are loaded into an empty bank with
// the item or unit left out, and its tables are generated anew from what remains. What was taken
// out (the unit's header, the values of its tables, its place in the list) is kept, so that it can
// be put back the same way until the archive is closed.
//
// On the process's data bank, the document, both go to its recovery journal before they are
// reported done, and a journal replays them through the same steps.

#include <cstddef>
#include <functional>
#include <string>

namespace dds {

class TBancaDeDate;
class TDocument;
class TUnitate;
struct TInregistrareJurnal;

struct TStergere {
    std::string CodUnitate;
    std::string DenumireUnitate;
    std::string Item; // the paragraph (02/51.02.01); empty when the whole unit goes
    // The place of the item in the unit's list, or of the unit in the bank's list.
    std::size_t Pozitie = 0;
    // The figures typed in what goes (stored values that are not zero).
    int CifreNenule = 0;
    std::string Antet;    // the unit's header as the archive stores it (a whole unit only)
    std::string Date;     // the values of the tables that go, as the archive stores them
    std::string Continut; // the whole bank before the removal

    // The question asked before the removal: what goes and how many figures it holds.
    std::string Intrebare() const;
    // The message after it, and the one after it was put back.
    std::string Mesaj() const;
    std::string MesajRestaurare() const;
};

// The figures typed in the unit's tables of the item (all its tables when the item is empty):
// stored cells, not computed, whose value is not zero.
int NumarCifreNenule(const TUnitate& unitate, const std::string& item = {});

// What removing the item (or, with an empty item, the unit) of the bank would take away. A unit
// or item that is not there fails: "Nu exista unitatea 0003", "Unitatea ... nu are paragraful ...".
TStergere PregatesteStergerea(const TBancaDeDate& banca, const std::string& codUnitate,
                              const std::string& item = {});
// Loads the contents kept in `stergere` into the empty bank `goala`, without what it removes.
void AplicaStergerea(const TStergere& stergere, TBancaDeDate& goala);
// A bank's contents to be loaded with a unit or paragraph more or less: the chapters' tables are
// left out (they are made again from the paragraphs that are there then).
std::string ContinutDeRefacut(const TBancaDeDate& banca);

// Fails when what `stergere` took away cannot go back into the bank: the unit's code has been
// given to another unit, the paragraph's unit is gone, or the item is in the unit's list again.
void VerificaRestaurarea(const TStergere& stergere, const TBancaDeDate& banca);
// Loads `continut` (ContinutDeRefacut of the bank now, checked by VerificaRestaurarea) into the
// empty bank `goala` with what `stergere` took away put back at its place, values included.
void PuneInapoi(const TStergere& stergere, const std::string& continut, TBancaDeDate& goala);

// Takes out of the document's data bank what `stergere` (PregatesteStergerea of that bank)
// removes, and journals it. `goleste` replaces the bank by an empty one (by default
// TDocument::BancaNoua; a window first lets go of what points at the old bank's units). The new
// bank keeps the file name, the current unit and the journal; a removal that fails leaves the
// bank as it was.
void StergeDinBanca(TDocument& document, const TStergere& stergere,
                    const std::function<void()>& goleste = {});
// Puts back into the document's data bank what `stergere` took away, after VerificaRestaurarea,
// and journals it; as StergeDinBanca otherwise.
void PuneInapoiInBanca(TDocument& document, const TStergere& stergere,
                       const std::function<void()>& goleste = {});
// Replays on the document's data bank a journal record that takes a paragraph or unit out, or
// puts one back, through the two functions above. Fails as they do.
void RefaStergereaDinJurnal(TDocument& document, const TInregistrareJurnal& inregistrare);

} // namespace dds
