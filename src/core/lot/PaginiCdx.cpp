/*
 * Packs sorted keys into a tree of fixed-size pages and reads such a tree back while checking its
 * structure. Building plans the leaves, encodes them, then stacks interior levels until one page
 * is left, which is the root and the last page. Reading goes from the root down, one level at a
 * time, and gathers the keys from the leaves. Both sides share one leaf form: entries of packed
 * bits grow up from the page header while key bytes grow down from the page end.
 */
#include "lot/PaginiCdx.h"

#include "baza/Eroare.h"
#include "baza/Text.h"

#include <algorithm>
#include <set>

namespace dds::cdx {

namespace {

constexpr std::size_t kAntetFrunza = 24;
constexpr std::size_t kAntetInterior = 12;
// The attribute is a set of bits: a tree of one leaf carries root and leaf together, 3, and an
// interior page below the root has neither.
constexpr std::uint16_t kInterior = 0;
constexpr std::uint16_t kRadacina = 1;
constexpr std::uint16_t kFrunza = 2;

// Interior entries hold record numbers and child offsets big-endian, unlike the page headers and
// leaf entries.
std::uint32_t CitesteBE32(std::string_view b, std::size_t poz) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        v = (v << 8) | static_cast<unsigned char>(b[poz + i]);
    }
    return v;
}

void ScrieBE32(std::string& b, std::size_t poz, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) {
        b[poz + i] = static_cast<char>((v >> (8 * (3 - i))) & 0xFF);
    }
}

// Shifting a 64-bit value by 64 is undefined, hence the separate case; Masca(4) is 15.
std::uint64_t Masca(unsigned biti) {
    return biti >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << biti) - 1;
}

// Bits that hold every count 0..lungime.
unsigned BitiLungime(std::size_t lungime) {
    // The length itself must fit, for a key that is all padding: 8 needs four bits, as 10 does.
    unsigned b = 0;
    while (lungime != 0) {
        ++b;
        lungime >>= 1;
    }
    return b;
}

struct FormatFrunza {
    unsigned BitiNumar = 0;
    unsigned BitiContor = 0; // duplicate and trailing counts have the same width
    std::size_t OctetiIntrare = 0;
};

// Entries of three bytes, or more when a record number needs them.
FormatFrunza Format(std::size_t lungimeCheie, std::uint32_t numarMaxim) {
    // What the two counters leave goes to the record number. Key length 10 takes 4 bits for each
    // counter and leaves 16, enough up to 65535; record 70000 adds a fourth byte and makes it 24.
    FormatFrunza f;
    f.BitiContor = BitiLungime(lungimeCheie);
    f.OctetiIntrare = 3;
    f.BitiNumar = 24 - 2 * f.BitiContor;
    while (numarMaxim > Masca(f.BitiNumar)) {
        ++f.OctetiIntrare;
        f.BitiNumar += 8;
    }
    return f;
}

std::size_t Coada(const std::string& cheie, char umplutura) {
    std::size_t n = 0;
    while (n < cheie.size() && cheie[cheie.size() - 1 - n] == umplutura) {
        ++n;
    }
    return n;
}

std::size_t Comun(const std::string& a, const std::string& b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) {
        ++n;
    }
    return n;
}

// One planned leaf entry: a position in the key list, the count of leading bytes shared with the
// previous entry of the same leaf and the count of trailing padding bytes left out.
struct Intrare {
    std::size_t Index = 0;
    std::size_t Dup = 0;
    std::size_t Coada = 0;
};

// A planned leaf with running totals, from which the fit of one more key is worked out without
// encoding the page.
struct Frunza {
    std::vector<Intrare> Intrari;
    std::uint32_t NumarMaxim = 0;
    std::size_t OctetiChei = 0;
};

std::string CodificaFrunza(const Frunza& f, const std::vector<TCheie>& chei, std::size_t lungime,
                           std::uint16_t atribut, std::uint32_t stanga, std::uint32_t dreapta) {
    const FormatFrunza fmt = Format(lungime, f.NumarMaxim);
    std::string p(kPagina, '\0');
    ScrieLE16(p, 0, atribut);
    ScrieLE16(p, 2, static_cast<std::uint16_t>(f.Intrari.size()));
    ScrieLE32(p, 4, stanga);
    ScrieLE32(p, 8, dreapta);
    // The gap left between the entry table and the key bytes, which DecodificaFrunza recomputes
    // and compares.
    const std::size_t liber =
        kPagina - kAntetFrunza - f.Intrari.size() * fmt.OctetiIntrare - f.OctetiChei;
    ScrieLE16(p, 12, static_cast<std::uint16_t>(liber));
    ScrieLE32(p, 14, static_cast<std::uint32_t>(Masca(fmt.BitiNumar)));
    p[18] = static_cast<char>(Masca(fmt.BitiContor));
    p[19] = static_cast<char>(Masca(fmt.BitiContor));
    p[20] = static_cast<char>(fmt.BitiNumar);
    p[21] = static_cast<char>(fmt.BitiContor);
    p[22] = static_cast<char>(fmt.BitiContor);
    p[23] = static_cast<char>(fmt.OctetiIntrare);
    std::size_t sfarsit = kPagina;
    for (std::size_t i = 0; i < f.Intrari.size(); ++i) {
        const Intrare& in = f.Intrari[i];
        const TCheie& c = chei[in.Index];
        // Record number lowest, then the shared count, then the padding count. With key length 10,
        // record 5, 3 shared and 2 padding bytes give 0x230005, written as 05 00 23.
        const std::uint64_t v =
            c.Inregistrare | (static_cast<std::uint64_t>(in.Dup) << fmt.BitiNumar) |
            (static_cast<std::uint64_t>(in.Coada) << (fmt.BitiNumar + fmt.BitiContor));
        for (std::size_t k = 0; k < fmt.OctetiIntrare; ++k) {
            p[kAntetFrunza + i * fmt.OctetiIntrare + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
        }
        const std::size_t n = lungime - in.Dup - in.Coada;
        sfarsit -= n;
        p.replace(sfarsit, n, c.Octeti, in.Dup, n);
    }
    return p;
}

// Ultima points into the caller's key list, which must stay unchanged while the tree is built.
struct Copil {
    const TCheie* Ultima = nullptr;
    std::uint32_t Deplasament = 0;
};

} // namespace

std::uint32_t CitesteLE32(std::string_view b, std::size_t poz) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[poz + i])) << (8 * i);
    }
    return v;
}

std::uint16_t CitesteLE16(std::string_view b, std::size_t poz) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[poz]) |
                                      (static_cast<unsigned char>(b[poz + 1]) << 8));
}

void ScrieLE32(std::string& b, std::size_t poz, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) {
        b[poz + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
}

void ScrieLE16(std::string& b, std::size_t poz, std::uint16_t v) {
    b[poz] = static_cast<char>(v & 0xFF);
    b[poz + 1] = static_cast<char>(v >> 8);
}

// std::string compares bytes as unsigned, so 0x80 and above come after ASCII. Numeric keys depend
// on it: their flipped sign bit puts negative numbers below positive ones.
bool InainteDe(const TCheie& a, const TCheie& b) {
    const int c = a.Octeti.compare(b.Octeti);
    return c != 0 ? c < 0 : a.Inregistrare < b.Inregistrare;
}

// The keys must already be in InainteDe order; only their length is checked. The pages follow each
// other from `deplasament` without gaps, and an empty list still gives one page, an empty leaf
// that is the root.
TArbore ConstruiesteArbore(const std::vector<TCheie>& chei, std::size_t lungimeCheie,
                           char umplutura, std::uint32_t deplasament) {
    for (const TCheie& c : chei) {
        if (c.Octeti.size() != lungimeCheie) {
            throw Eroare("UPS: cheie de lungime gresita la constructia indexului");
        }
    }
    // Leaves, each filled as far as it holds.
    std::vector<Frunza> frunze(1);
    for (std::size_t i = 0; i < chei.size(); ++i) {
        Frunza& f = frunze.back();
        const std::string& k = chei[i].Octeti;
        Intrare in{i, 0, Coada(k, umplutura)};
        if (!f.Intrari.empty()) {
            const Intrare& prec = f.Intrari.back();
            // The shared part may reach neither into this key's padding nor into the previous
            // key's. After "A   ", the key "A  B" has 3 bytes in common, but the previous one has
            // only 1 before its padding, so Dup is 1 and 3 bytes are stored.
            in.Dup = std::min({Comun(chei[prec.Index].Octeti, k), lungimeCheie - in.Coada,
                               lungimeCheie - prec.Coada});
        }
        // One large record number widens every entry of the leaf, so the whole entry table is
        // sized again for each key.
        const std::uint32_t maxim = std::max(f.NumarMaxim, chei[i].Inregistrare);
        const std::size_t n = lungimeCheie - in.Dup - in.Coada;
        const std::size_t necesar =
            kAntetFrunza + (f.Intrari.size() + 1) * Format(lungimeCheie, maxim).OctetiIntrare +
            f.OctetiChei + n;
        // The key is tried again on a new leaf, where it shares nothing with a predecessor. A
        // leaf's first key is taken whatever its size, so the retry cannot go on forever.
        if (!f.Intrari.empty() && necesar > kPagina) {
            frunze.emplace_back();
            --i;
            continue;
        }
        f.Intrari.push_back(in);
        f.NumarMaxim = maxim;
        f.OctetiChei += n;
    }

    TArbore r;
    std::uint32_t urmatoarea = deplasament;
    std::vector<Copil> nivel;
    const bool oSinguraFrunza = frunze.size() == 1;
    for (std::size_t i = 0; i < frunze.size(); ++i) {
        // Pages of a level lie back to back, so neighbours are one page away.
        const std::uint32_t stanga =
            i == 0 ? kFaraFrate : static_cast<std::uint32_t>(urmatoarea - kPagina);
        const std::uint32_t dreapta =
            i + 1 == frunze.size() ? kFaraFrate : static_cast<std::uint32_t>(urmatoarea + kPagina);
        const auto atribut = static_cast<std::uint16_t>(kFrunza | (oSinguraFrunza ? kRadacina : 0));
        r.Pagini += CodificaFrunza(frunze[i], chei, lungimeCheie, atribut, stanga, dreapta);
        if (!frunze[i].Intrari.empty()) {
            nivel.push_back({&chei[frunze[i].Intrari.back().Index], urmatoarea});
        }
        // Each page overwrites this, here and in the levels above, and the last page written is
        // the root.
        r.Radacina = urmatoarea;
        urmatoarea += kPagina;
    }

    // Interior levels up to a single root.
    const std::size_t capacitate = (kPagina - kAntetInterior) / (lungimeCheie + 8);
    while (nivel.size() > 1) {
        const std::size_t pagini = (nivel.size() + capacitate - 1) / capacitate;
        std::vector<Copil> sus;
        for (std::size_t p = 0; p < pagini; ++p) {
            const std::size_t de = p * capacitate;
            const std::size_t pana = std::min(nivel.size(), de + capacitate);
            std::string pag(kPagina, '\0');
            ScrieLE16(pag, 0, pagini == 1 ? kRadacina : kInterior);
            ScrieLE16(pag, 2, static_cast<std::uint16_t>(pana - de));
            ScrieLE32(pag, 4,
                      p == 0 ? kFaraFrate : urmatoarea - static_cast<std::uint32_t>(kPagina));
            ScrieLE32(pag, 8,
                      p + 1 == pagini ? kFaraFrate
                                      : urmatoarea + static_cast<std::uint32_t>(kPagina));
            for (std::size_t k = de; k < pana; ++k) {
                const std::size_t poz = kAntetInterior + (k - de) * (lungimeCheie + 8);
                // An entry carries its child's last key in full, without the shortening used in
                // leaves.
                pag.replace(poz, lungimeCheie, nivel[k].Ultima->Octeti);
                ScrieBE32(pag, poz + lungimeCheie, nivel[k].Ultima->Inregistrare);
                ScrieBE32(pag, poz + lungimeCheie + 4, nivel[k].Deplasament);
            }
            r.Pagini += pag;
            sus.push_back({nivel[pana - 1].Ultima, urmatoarea});
            r.Radacina = urmatoarea;
            urmatoarea += kPagina;
        }
        nivel = std::move(sus);
    }
    r.NumarPagini = r.Pagini.size() / kPagina;
    return r;
}

namespace {

// For an interior page Copii runs parallel to Chei; for a leaf it stays empty.
struct PaginaCitita {
    std::uint32_t Deplasament = 0;
    std::uint16_t Atribut = 0;
    std::vector<TCheie> Chei;
    std::vector<std::uint32_t> Copii;
};

std::string Mesaj(const char* format, std::uint32_t deplasament) {
    return Formateaza(format, static_cast<long long>(deplasament));
}

// Decodes the entries of a leaf; returns the fault or an empty text.
std::string DecodificaFrunza(std::string_view p, std::uint32_t deplasament, std::size_t lungime,
                             char umplutura, std::vector<TCheie>& chei) {
    const std::size_t numar = CitesteLE16(p, 2);
    const std::size_t liber = CitesteLE16(p, 12);
    const std::uint64_t mascaNumar = CitesteLE32(p, 14);
    const auto mascaDup = static_cast<unsigned char>(p[18]);
    const auto mascaCoada = static_cast<unsigned char>(p[19]);
    const unsigned bitiNumar = static_cast<unsigned char>(p[20]);
    const unsigned bitiDup = static_cast<unsigned char>(p[21]);
    const unsigned bitiCoada = static_cast<unsigned char>(p[22]);
    const std::size_t octeti = static_cast<unsigned char>(p[23]);
    const char* nedecodificabila = "Pagina frunza de la deplasamentul %d nu poate fi decodificata";
    // The entry has to fit in 64 bits, each mask has to match its width and the table has to end
    // inside the page. This also bounds the shifts below, since a one-byte mask admits widths up
    // to 8.
    if (octeti < 1 || octeti > 8 || bitiNumar > 32 ||
        bitiNumar + bitiDup + bitiCoada > 8 * octeti || mascaNumar != Masca(bitiNumar) ||
        mascaDup != Masca(bitiDup) || mascaCoada != Masca(bitiCoada) ||
        kAntetFrunza + numar * octeti > kPagina) {
        return Mesaj(nedecodificabila, deplasament);
    }
    std::size_t sfarsit = kPagina;
    std::string precedenta;
    for (std::size_t i = 0; i < numar; ++i) {
        std::uint64_t v = 0;
        for (std::size_t k = 0; k < octeti; ++k) {
            v |= static_cast<std::uint64_t>(
                     static_cast<unsigned char>(p[kAntetFrunza + i * octeti + k]))
                 << (8 * k);
        }
        const auto nr = static_cast<std::uint32_t>(v & mascaNumar);
        const std::size_t dup = (v >> bitiNumar) & mascaDup;
        const std::size_t coada = (v >> (bitiNumar + bitiDup)) & mascaCoada;
        // A larger sum would make n wrap around, and a first entry has no predecessor to share
        // with.
        if (dup + coada > lungime || (i == 0 && dup != 0)) {
            return Mesaj(nedecodificabila, deplasament);
        }
        const std::size_t n = lungime - dup - coada;
        if (sfarsit < kAntetFrunza + numar * octeti + n) {
            return Mesaj(nedecodificabila, deplasament);
        }
        sfarsit -= n;
        // precedenta is the whole rebuilt key. With length 6, "ANA   " before it, 2 shared, 3
        // padding and "D" stored, the result is "AND   ".
        std::string cheie = precedenta.substr(0, dup);
        cheie.append(p.substr(sfarsit, n));
        cheie.append(coada, umplutura);
        chei.push_back({cheie, nr});
        precedenta = std::move(cheie);
    }
    if (liber != sfarsit - (kAntetFrunza + numar * octeti)) {
        return Mesaj("Spatiul liber al paginii frunza de la deplasamentul %d este gresit",
                     deplasament);
    }
    return {};
}

} // namespace

// Stops at the first fault with Eroare set and Chei empty, because keys are handed over only after
// the whole leaf level has passed. Key order is not checked here; Verifica does that.
TCitireArbore CitesteArbore(std::string_view fisier, std::uint32_t radacina,
                            std::size_t lungimeCheie, char umplutura) {
    TCitireArbore r;
    std::set<std::uint32_t> vizitate;
    std::vector<std::uint32_t> nivel{radacina};
    std::vector<TCheie> asteptate; // the parent entries of this level's pages, in order
    while (!nivel.empty()) {
        ++r.Niveluri;
        std::vector<PaginaCitita> pagini;
        bool frunze = false;
        for (std::size_t i = 0; i < nivel.size(); ++i) {
            const std::uint32_t dep = nivel[i];
            if (dep == kFaraFrate || static_cast<std::size_t>(dep) + kPagina > fisier.size()) {
                r.Eroare = Mesaj("Pagina de la deplasamentul %d este in afara fisierului", dep);
                return r;
            }
            // Without this, child offsets that lead back up could keep the loop running forever.
            if (!vizitate.insert(dep).second) {
                r.Eroare = Mesaj("Pagina de la deplasamentul %d apare de doua ori in arbore", dep);
                return r;
            }
            ++r.NumarPagini;
            const std::string_view p = fisier.substr(dep, kPagina);
            PaginaCitita pc;
            pc.Deplasament = dep;
            pc.Atribut = CitesteLE16(p, 0);
            const bool radacinaAsteptata = r.Niveluri == 1;
            const bool frunza = (pc.Atribut & kFrunza) != 0;
            // The root bit belongs to the first level alone, and all pages of a level must be of
            // one kind.
            if (pc.Atribut > 3 || ((pc.Atribut & kRadacina) != 0) != radacinaAsteptata ||
                (i > 0 && frunza != frunze)) {
                r.Eroare = Mesaj("Pagina de la deplasamentul %d are un atribut gresit", dep);
                return r;
            }
            frunze = frunza;
            const std::uint32_t stanga = CitesteLE32(p, 4);
            const std::uint32_t dreapta = CitesteLE32(p, 8);
            // nivel holds the whole level, so neighbours are expected across parent boundaries
            // too.
            const std::uint32_t stangaAsteptata = i == 0 ? kFaraFrate : nivel[i - 1];
            const std::uint32_t dreaptaAsteptata =
                i + 1 == nivel.size() ? kFaraFrate : nivel[i + 1];
            if (stanga != stangaAsteptata || dreapta != dreaptaAsteptata) {
                r.Eroare =
                    Mesaj("Legaturile catre paginile vecine ale paginii de la deplasamentul %d "
                          "sunt gresite",
                          dep);
                return r;
            }
            const std::size_t numar = CitesteLE16(p, 2);
            // Only a tree without keys may have an empty page, its root leaf.
            if (numar == 0 && !(radacinaAsteptata && frunza)) {
                r.Eroare = Mesaj("Pagina de la deplasamentul %d nu are chei", dep);
                return r;
            }
            if (frunza) {
                r.Eroare = DecodificaFrunza(p, dep, lungimeCheie, umplutura, pc.Chei);
                if (!r.Eroare.empty()) {
                    return r;
                }
            } else {
                if (kAntetInterior + numar * (lungimeCheie + 8) > kPagina) {
                    r.Eroare =
                        Mesaj("Nodul interior de la deplasamentul %d nu poate fi citit", dep);
                    return r;
                }
                for (std::size_t k = 0; k < numar; ++k) {
                    const std::size_t poz = kAntetInterior + k * (lungimeCheie + 8);
                    pc.Chei.push_back({std::string(p.substr(poz, lungimeCheie)),
                                       CitesteBE32(p, poz + lungimeCheie)});
                    pc.Copii.push_back(CitesteBE32(p, poz + lungimeCheie + 4));
                }
            }
            // A parent entry repeats both the last key and the record number of its page.
            // asteptate is empty at the root, which has no parent.
            if (!asteptate.empty() && !pc.Chei.empty() && !(pc.Chei.back() == asteptate[i])) {
                r.Eroare = Mesaj("Intrarea nodului parinte al paginii de la deplasamentul %d nu "
                                 "poarta ultima cheie a paginii",
                                 dep);
                return r;
            }
            pagini.push_back(std::move(pc));
        }
        if (frunze) {
            for (auto& pc : pagini) {
                for (auto& c : pc.Chei) {
                    r.Chei.push_back(std::move(c));
                }
            }
            break;
        }
        // Both lists are refilled from the same pages, so asteptate[i] stays the parent entry of
        // nivel[i].
        nivel.clear();
        asteptate.clear();
        for (auto& pc : pagini) {
            nivel.insert(nivel.end(), pc.Copii.begin(), pc.Copii.end());
            asteptate.insert(asteptate.end(), pc.Chei.begin(), pc.Chei.end());
        }
    }
    return r;
}

} // namespace dds::cdx
