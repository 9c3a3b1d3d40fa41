/*
 * Turns the bytes of a .cdx file into tag descriptions, rebuilds the file from a table and checks
 * the tags read against the table's records. Tags come either from Citeste, which keeps the bytes
 * and headers it read, or from Nou, which makes fresh headers and leaves the bytes empty.
 * CheiAsteptate defines what a tag must hold: Construieste writes those keys out and Verifica
 * compares unique tags with them. Construieste returns new bytes without changing the object, so
 * its output has to go through Citeste before Verifica can check it.
 */
#include "lot/IndexCdx.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "lot/TabelDbf.h"

#include <algorithm>

namespace dds {

namespace {

constexpr std::size_t kAntet = 1024;
// Both the offset of the expression pool in the header and its size, since the pool fills the
// second half of the 1024 bytes.
constexpr std::size_t kPool = 512;
constexpr std::uint8_t kUnica = 0x01;
constexpr std::uint8_t kFor = 0x08;
constexpr std::uint8_t kCompact = 0x20;
constexpr std::uint8_t kCompus = 0x40;
constexpr std::uint8_t kStructural = 0x80;
// Key length of a new directory and so the longest name Nou accepts; Citeste takes the length from
// the file instead.
constexpr std::uint16_t kLungimeNumeEticheta = 10;

// A NUL-ended text of the expression pool.
std::string ExpresieDinPool(std::string_view antet, std::size_t pozitie, std::size_t lungime) {
    // Position and length come from the file, so a position past the pool gives an empty text and
    // the length is cut at the pool's end: position 500 with length 40 reads at most 12 bytes.
    if (pozitie >= kPool) {
        return {};
    }
    const std::string_view pool = antet.substr(kPool + pozitie, std::min(lungime, kPool - pozitie));
    return std::string(pool.substr(0, pool.find('\0')));
}

// Drops blanks and NULs alike, as directory names are blank padded and an unset collation name is
// all NULs.
std::string FaraCoada(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) {
        --n;
    }
    return std::string(s.substr(0, n));
}

// Lays out the pool as key expression, NUL, then an empty FOR text. For "CODIND" the stored length
// is 7 with the NUL, so the key text sits at position 0 with length 7 and the FOR text at position
// 7 with length 1. Root and free list stay zero until Construieste fills them.
std::string AntetNou(std::uint16_t lungimeCheie, std::uint8_t optiuni,
                     const std::string& expresie) {
    std::string a(kAntet, '\0');
    cdx::ScrieLE16(a, 12, lungimeCheie);
    a[14] = static_cast<char>(optiuni);
    a[15] = 0x01;
    const auto lungimeExpresie = static_cast<std::uint16_t>(expresie.size() + 1);
    cdx::ScrieLE16(a, 504, lungimeExpresie); // the FOR expression follows the key expression
    cdx::ScrieLE16(a, 506, 1);
    cdx::ScrieLE16(a, 508, 0);
    cdx::ScrieLE16(a, 510, lungimeExpresie);
    a.replace(kPool, expresie.size(), expresie);
    return a;
}

// Compiles a tag's key expression and refuses what cannot be rebuilt exactly.
void PregatesteEticheta(TEtichetaCdx& e, const std::vector<TCampDbf>& campuri,
                        const std::string& numeFisier) {
    // Works on the header bytes and the fields Citeste copied from them, so those must be set
    // first. An empty collation name is accepted like MACHINE; headers made by AntetNou have one.
    const std::string colatie = FaraCoada(std::string_view(e.Antet).substr(494, 8));
    if (!colatie.empty() && colatie != "MACHINE") {
        throw Eroare(Formateaza(
            "Eticheta %s a indexului %s foloseste ordinea de sortare %s; doar MACHINE este "
            "suportata",
            e.Nume, numeFisier, colatie));
    }
    if (cdx::CitesteLE16(e.Antet, 502) != 0) {
        throw Eroare(Formateaza("Eticheta %s a indexului %s este descendenta; nu este suportata",
                                e.Nume, numeFisier));
    }
    if ((e.Optiuni & kCompact) == 0) {
        throw Eroare(
            Formateaza("Eticheta %s a indexului %s nu este in format compact", e.Nume, numeFisier));
    }
    // Either sign of a filter is enough to refuse the tag, because CheiAsteptate makes keys from
    // all records and would add the filtered ones.
    if (!Trim(e.ExpresieFor).empty() || (e.Optiuni & kFor) != 0) {
        throw Eroare(Formateaza("Conditia FOR \"%s\" a etichetei %s nu este suportata",
                                e.ExpresieFor, e.Nume));
    }
    e.Cheie = TExpresieCheie::Compileaza(e.Expresie, campuri);
    // The pages are read and built with LungimeCheie while the keys come from the compiled
    // expression, so the two lengths must agree.
    if (e.Cheie.Lungime() != e.LungimeCheie) {
        throw Eroare(Formateaza("Lungimea cheii etichetei %s (%d) nu corespunde expresiei \"%s\" "
                                "(%d)",
                                e.Nume, static_cast<int>(e.LungimeCheie), e.Expresie,
                                static_cast<int>(e.Cheie.Lungime())));
    }
}

// Blank pads the name to the directory's key length: "CHEIE" with length 10 gets five blanks. A
// longer name would be cut here, which is why Construieste checks the length first.
std::string NumeInDirector(const std::string& nume, std::size_t lungime) {
    std::string r = UpperAscii(nume);
    r.resize(lungime, ' ');
    return r;
}

} // namespace

// One tag that cannot be handled refuses the whole file, since PregatesteEticheta throws out of
// the loop.
TIndexCdx TIndexCdx::Citeste(std::string octeti, const std::vector<TCampDbf>& campuri,
                             const std::string& numeFisier) {
    TIndexCdx r;
    r.FOcteti = std::move(octeti);
    // The view points into r.FOcteti, so it is taken after the move, and the bytes must not change
    // while it is in use.
    const std::string_view f(r.FOcteti);
    // Always throws, so the code after a failed check can rely on the condition it tested.
    auto invalid = [&numeFisier](const std::string& motiv) {
        throw Eroare(Formateaza("Fisierul %s nu este un index .cdx valid: %s", numeFisier, motiv));
    };
    // The smallest file has the directory's header and one page, 1536 bytes; this also covers the
    // fixed header offsets read below.
    if (f.size() < kAntet + cdx::kPagina) {
        invalid("fisier prea scurt");
    }
    r.FAntetDirector = std::string(f.substr(0, kAntet));
    const std::uint16_t lungimeNume = cdx::CitesteLE16(f, 12);
    const auto optiuni = static_cast<std::uint8_t>(f[14]);
    if ((optiuni & kCompact) == 0 || (optiuni & kCompus) == 0) {
        invalid("nu este un index compus compact");
    }
    if (lungimeNume == 0 || lungimeNume > 240) {
        invalid("directorul de etichete are o lungime de cheie gresita");
    }
    const cdx::TCitireArbore director =
        cdx::CitesteArbore(f, cdx::CitesteLE32(f, 0), lungimeNume, ' ');
    if (!director.Eroare.empty()) {
        invalid("directorul de etichete este deteriorat: " + director.Eroare);
    }
    for (const auto& intrare : director.Chei) {
        TEtichetaCdx e;
        e.Nume = FaraCoada(intrare.Octeti);
        e.DeplasamentAntet = intrare.Inregistrare;
        // Checked before substr so that the copied header always has its full 1024 bytes; the
        // offset is widened first so that the sum is not made in 32 bits.
        if (static_cast<std::size_t>(e.DeplasamentAntet) + kAntet > f.size()) {
            invalid(Formateaza("antetul etichetei %s este in afara fisierului", e.Nume));
        }
        e.Antet = std::string(f.substr(e.DeplasamentAntet, kAntet));
        e.Radacina = cdx::CitesteLE32(e.Antet, 0);
        e.LungimeCheie = cdx::CitesteLE16(e.Antet, 12);
        e.Optiuni = static_cast<std::uint8_t>(e.Antet[14]);
        e.Semnatura = static_cast<std::uint8_t>(e.Antet[15]);
        e.ExpresieFor = ExpresieDinPool(e.Antet, cdx::CitesteLE16(e.Antet, 504),
                                        cdx::CitesteLE16(e.Antet, 506));
        e.Expresie = ExpresieDinPool(e.Antet, cdx::CitesteLE16(e.Antet, 508),
                                     cdx::CitesteLE16(e.Antet, 510));
        PregatesteEticheta(e, campuri, numeFisier);
        r.FEtichete.push_back(std::move(e));
    }
    // The directory gives the tags in key order, by name. Header offsets follow the order of
    // creation in a file laid out by Construieste, so sorting by them restores it.
    std::sort(r.FEtichete.begin(), r.FEtichete.end(),
              [](const TEtichetaCdx& a, const TEtichetaCdx& b) {
                  return a.DeplasamentAntet < b.DeplasamentAntet;
              });
    // After the sort equal offsets are neighbours, so comparing each tag with the previous one
    // finds every shared header.
    for (std::size_t i = 1; i < r.FEtichete.size(); ++i) {
        if (r.FEtichete[i].DeplasamentAntet == r.FEtichete[i - 1].DeplasamentAntet) {
            invalid("doua etichete au acelasi antet");
        }
    }
    return r;
}

TIndexCdx TIndexCdx::Nou(const std::vector<TDefinitieEticheta>& etichete,
                         const std::vector<TCampDbf>& campuri) {
    TIndexCdx r;
    r.FAntetDirector = AntetNou(kLungimeNumeEticheta, kCompact | kCompus | kStructural, "");
    for (const auto& d : etichete) {
        TEtichetaCdx e;
        e.Nume = UpperAscii(d.Nume);
        // A name has 1 to 10 characters, starts with a letter and goes on with letters, digits or
        // underscores. It is upper-cased before the comparison, so "cheie" and "CHEIE" count as
        // duplicates.
        bool bun = !e.Nume.empty() && e.Nume.size() <= kLungimeNumeEticheta && e.Nume[0] >= 'A' &&
                   e.Nume[0] <= 'Z';
        for (const char c : e.Nume) {
            bun = bun && ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_');
        }
        for (const auto& alta : r.FEtichete) {
            bun = bun && alta.Nume != e.Nume;
        }
        if (!bun) {
            throw Eroare(Formateaza("Numele de eticheta \"%s\" nu este valid", d.Nume));
        }
        e.Expresie = d.Expresie;
        e.Cheie = TExpresieCheie::Compileaza(d.Expresie, campuri);
        e.LungimeCheie = static_cast<std::uint16_t>(e.Cheie.Lungime());
        e.Optiuni = static_cast<std::uint8_t>(kCompact | kCompus | (d.Unica ? kUnica : 0));
        e.Semnatura = 0x01;
        e.Antet = AntetNou(e.LungimeCheie, e.Optiuni, e.Expresie);
        // Only an ordinal (1, 2, 3...) that keeps the creation order, not a byte offset;
        // Construieste works out the real offsets itself.
        e.DeplasamentAntet = static_cast<std::uint32_t>(r.FEtichete.size() + 1);
        r.FEtichete.push_back(std::move(e));
    }
    return r;
}

const TEtichetaCdx* TIndexCdx::GasesteEticheta(std::string_view nume) const {
    for (const auto& e : FEtichete) {
        if (EgaleFaraCaz(e.Nume, nume)) {
            return &e;
        }
    }
    return nullptr;
}

std::vector<cdx::TCheie> TIndexCdx::CheiAsteptate(const TEtichetaCdx& eticheta,
                                                  const TTabelDbf& tabel) {
    std::vector<cdx::TCheie> chei;
    chei.reserve(tabel.NumarInregistrari());
    for (std::uint32_t nr = 1; nr <= tabel.NumarInregistrari(); ++nr) {
        chei.push_back({eticheta.Cheie.Evalueaza(tabel.Inregistrare(nr)), nr});
    }
    // Equal keys end up with the lowest record number first, and the unique step below depends on
    // it: key A on records 5 and 2 sorts as 2, 5 and record 2 is kept.
    std::sort(chei.begin(), chei.end(), cdx::InainteDe);
    if (eticheta.Unica()) {
        // Compares the bytes alone, because the equality of TCheie includes the record number and
        // would find no duplicates.
        chei.erase(std::unique(chei.begin(), chei.end(),
                               [](const cdx::TCheie& a, const cdx::TCheie& b) {
                                   return a.Octeti == b.Octeti;
                               }),
                   chei.end());
    }
    return chei;
}

std::string TIndexCdx::Construieste(const TTabelDbf& tabel) const {
    const std::uint16_t lungimeNume = cdx::CitesteLE16(FAntetDirector, 12);
    std::vector<std::vector<cdx::TCheie>> chei;
    std::vector<std::size_t> pagini;
    for (const auto& e : FEtichete) {
        if (e.Nume.size() > lungimeNume) {
            throw Eroare(Formateaza("Numele etichetei %s este prea lung", e.Nume));
        }
        chei.push_back(CheiAsteptate(e, tabel));
        // Built at offset 0 just to count its pages; the layout below takes the count to hold at
        // any offset. The real pages are built once the offsets are settled.
        pagini.push_back(
            cdx::ConstruiesteArbore(chei.back(), e.LungimeCheie, e.Cheie.Umplutura(), 0)
                .NumarPagini);
    }

    // The directory's size depends on the offsets of the tag headers it points to, and they
    // depend on its size: lay out until both agree.
    std::size_t paginiDirector = 1;
    std::vector<std::uint32_t> antete;
    cdx::TArbore director;
    while (true) {
        antete.clear();
        // With a one-page directory the first tag header is at 1024 + 512 = 1536; if that tag has
        // 3 pages, the next header is at 1536 + 1024 + 1536 = 4096.
        std::size_t poz = kAntet + paginiDirector * cdx::kPagina;
        for (std::size_t i = 0; i < FEtichete.size(); ++i) {
            antete.push_back(static_cast<std::uint32_t>(poz));
            poz += kAntet + pagini[i] * cdx::kPagina;
        }
        // Here poz is the size of the whole file, so the test covers every offset in antete before
        // one is used.
        if (poz > 0xFFFFFFFFu) {
            throw Eroare("Indexul depaseste dimensiunea maxima a unui fisier .cdx");
        }
        std::vector<cdx::TCheie> intrari;
        for (std::size_t i = 0; i < FEtichete.size(); ++i) {
            intrari.push_back({NumeInDirector(FEtichete[i].Nume, lungimeNume), antete[i]});
        }
        // FEtichete is in creation order, while ConstruiesteArbore needs its keys sorted.
        std::sort(intrari.begin(), intrari.end(), cdx::InainteDe);
        director = cdx::ConstruiesteArbore(intrari, lungimeNume, ' ', kAntet);
        // Equal counts mean the offsets in this directory were computed with its true size;
        // otherwise the next round starts from the size just found.
        if (director.NumarPagini == paginiDirector) {
            break;
        }
        paginiDirector = director.NumarPagini;
    }

    std::string r = FAntetDirector;
    cdx::ScrieLE32(r, 0, director.Radacina);
    cdx::ScrieLE32(r, 4, 0);
    r += director.Pagini;
    for (std::size_t i = 0; i < FEtichete.size(); ++i) {
        const TEtichetaCdx& e = FEtichete[i];
        // The pages start right after the tag's header, so the root offset returned is already a
        // position in the file.
        const cdx::TArbore arbore =
            cdx::ConstruiesteArbore(chei[i], e.LungimeCheie, e.Cheie.Umplutura(),
                                    antete[i] + static_cast<std::uint32_t>(kAntet));
        // Only a copy is patched, so the tag still describes the file as read.
        std::string antet = e.Antet;
        cdx::ScrieLE32(antet, 0, arbore.Radacina);
        cdx::ScrieLE32(antet, 4, 0);
        r += antet;
        r += arbore.Pagini;
    }
    return r;
}

cdx::TCitireArbore TIndexCdx::CitesteEticheta(const TEtichetaCdx& eticheta) const {
    // An index made by Nou has no pages to walk, so the result carries an error instead of keys.
    if (FOcteti.empty()) {
        cdx::TCitireArbore r;
        r.Eroare = "Indexul nu a fost inca scris";
        return r;
    }
    return cdx::CitesteArbore(FOcteti, eticheta.Radacina, eticheta.LungimeCheie,
                              eticheta.Cheie.Umplutura());
}

// Each stage runs only while the tag has no error, so a tag reports its first fault and the
// remaining tags are still checked.
std::vector<TVerificareEticheta> TIndexCdx::Verifica(const TTabelDbf& tabel) const {
    std::vector<TVerificareEticheta> rezultat;
    for (const auto& e : FEtichete) {
        TVerificareEticheta v;
        v.Nume = e.Nume;
        const cdx::TCitireArbore citire = CitesteEticheta(e);
        v.NumarChei = citire.Chei.size();
        v.Niveluri = citire.Niveluri;
        v.Eroare = citire.Eroare;
        const auto& chei = citire.Chei;
        // Neighbours must strictly increase by bytes and record number; in a unique tag equal
        // bytes are a fault even when the record numbers rise. The reported position counts from
        // 1.
        for (std::size_t i = 1; v.Eroare.empty() && i < chei.size(); ++i) {
            const bool aceeasi = chei[i - 1].Octeti == chei[i].Octeti;
            if (!cdx::InainteDe(chei[i - 1], chei[i]) || (e.Unica() && aceeasi)) {
                v.Eroare = Formateaza("Cheile nu sunt in ordine la pozitia %d (inregistrarea %d)",
                                      static_cast<long long>(i + 1),
                                      static_cast<long long>(chei[i].Inregistrare));
            }
        }
        // One slot more than there are records, so a record number is used directly as the index;
        // the range test below must precede that access.
        std::vector<bool> vazute(static_cast<std::size_t>(tabel.NumarInregistrari()) + 1, false);
        for (std::size_t i = 0; v.Eroare.empty() && i < chei.size(); ++i) {
            const std::uint32_t nr = chei[i].Inregistrare;
            if (nr < 1 || nr > tabel.NumarInregistrari()) {
                v.Eroare = Formateaza("Inregistrarea %d din index nu exista in tabel",
                                      static_cast<long long>(nr));
            } else if (vazute[nr]) {
                v.Eroare = Formateaza("Inregistrarea %d apare de doua ori in index",
                                      static_cast<long long>(nr));
            } else {
                vazute[nr] = true;
                // A record whose key cannot be evaluated becomes this tag's error instead of
                // ending the whole check.
                try {
                    if (e.Cheie.Evalueaza(tabel.Inregistrare(nr)) != chei[i].Octeti) {
                        v.Eroare = Formateaza("Cheia inregistrarii %d nu corespunde expresiei "
                                              "\"%s\"",
                                              static_cast<long long>(nr), e.Expresie);
                    }
                } catch (const Eroare& x) {
                    v.Eroare = Formateaza("Inregistrarea %d: %s", static_cast<long long>(nr),
                                          std::string(x.what()));
                }
            }
        }
        if (v.Eroare.empty()) {
            // The record numbers are already known to be valid and distinct, so an equal count
            // proves that no record is left out. Keys for records 1 and 2 of a 3-record table fail
            // only here.
            if (!e.Unica() && chei.size() != tabel.NumarInregistrari()) {
                v.Eroare = Formateaza("Numarul de chei (%d) difera de numarul de inregistrari (%d)",
                                      static_cast<long long>(chei.size()),
                                      static_cast<long long>(tabel.NumarInregistrari()));
            } else if (e.Unica()) {
                std::vector<cdx::TCheie> asteptate;
                try {
                    asteptate = CheiAsteptate(e, tabel);
                } catch (const Eroare& x) {
                    v.Eroare = x.what();
                }
                // Keeps the evaluation error just caught, as asteptate is then empty and its size
                // means nothing.
                if (!v.Eroare.empty()) {
                } else if (asteptate.size() != chei.size()) {
                    v.Eroare =
                        Formateaza("Numarul de chei (%d) difera de numarul de chei distincte (%d)",
                                   static_cast<long long>(chei.size()),
                                   static_cast<long long>(asteptate.size()));
                } else if (asteptate != chei) {
                    // Counts agree and each key fits its record, so the tag kept a later record of
                    // some key, such as 5 where 2 has the same key.
                    v.Eroare = "Eticheta unica nu pastreaza prima inregistrare a fiecarei chei";
                }
            }
        }
        rezultat.push_back(std::move(v));
    }
    return rezultat;
}

} // namespace dds
