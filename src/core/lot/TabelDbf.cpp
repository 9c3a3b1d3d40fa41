/*
 * Turns the bytes of a table into header, field list and record block, and back again. Deschide
 * reads the files and leaves the parsing to DinOcteti, while Creeaza builds the same state from
 * definitions. FDate holds exactly FNumar records of FLungimeInregistrare bytes, and reads and
 * edits find their place in it through Pozitie. Edits change only memory and set FModificat; the
 * index in FIndex stays as it was until Salveaza rebuilds it from the records and writes both
 * files together.
 */
#include "lot/TabelDbf.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "lot/ScriereSigura.h"
#include "platform/Ceas.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace dds {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDescriptor = 32;
constexpr char kSfarsitDescriptori = 0x0D;
constexpr char kSfarsitFisier = 0x1A;
constexpr char kVie = ' ';
constexpr char kStearsa = '*';
constexpr std::size_t kBacklink = 263;

std::string CitesteFisier(const fs::path& cale) {
    // Binary mode matters: text mode on Windows would alter line-end bytes and stop at a 0x1A,
    // both of which may occur inside records.
    std::ifstream f(cale, std::ios::binary);
    if (!f) {
        throw Eroare(Formateaza("Nu pot citi fisierul %s", TextCale(cale)));
    }
    std::ostringstream s;
    s << f.rdbuf();
    if (f.bad()) {
        throw Eroare(Formateaza("Nu pot citi fisierul %s", TextCale(cale)));
    }
    return s.str();
}

bool TipVisualFoxPro(std::uint8_t tip) {
    return tip == 0x30 || tip == 0x31 || tip == 0x32;
}

// The structural index beside the table: same name, extension .cdx in any letter case.
fs::path GasesteIndex(const fs::path& caleDbf) {
    // An empty parent means the current folder, which directory_iterator needs spelled as ".". The
    // result is built from the caller's own parent path again, so "LOT1.DBF" gives "LOT1.CDX" and
    // not "./LOT1.CDX".
    const fs::path dosar = caleDbf.parent_path().empty() ? fs::path(".") : caleDbf.parent_path();
    const std::string baza = TextCale(caleDbf.stem());
    std::vector<fs::path> gasite;
    std::error_code ec;
    for (fs::directory_iterator it(dosar, ec), sf; !ec && it != sf; it.increment(ec)) {
        const fs::path p = it->path();
        // The base name must match exactly, letter case included; only the extension is compared
        // without regard to case.
        if (TextCale(p.stem()) == baza && EgaleFaraCaz(TextCale(p.extension()), ".cdx")) {
            gasite.push_back(p);
        }
    }
    if (gasite.empty()) {
        return {};
    }
    // On a case-sensitive file system both .CDX and .cdx may exist. Sorting makes the choice
    // independent of the order in which the folder lists them.
    std::sort(gasite.begin(), gasite.end());
    return caleDbf.parent_path() / gasite.front().filename();
}

fs::path CaleIndexNoua(const fs::path& caleDbf) {
    fs::path r = caleDbf;
    const std::string ext = TextCale(caleDbf.extension());
    // The first letter after the dot decides the case: "a.dbf" gives "a.cdx", while "A.DBF" and a
    // name without extension get ".CDX".
    const bool mici = ext.size() > 1 && ext[1] >= 'a' && ext[1] <= 'z';
    r.replace_extension(mici ? ".cdx" : ".CDX");
    return r;
}

[[noreturn]] void TabelInvalid(const fs::path& cale, const std::string& motiv) {
    throw Eroare(Formateaza("Fisierul %s nu este un tabel dBase valid: %s", TextCale(cale), motiv));
}

} // namespace

TTabelDbf TTabelDbf::Deschide(const fs::path& caleDbf) {
    std::error_code ec;
    if (!fs::is_regular_file(caleDbf, ec)) {
        throw Eroare(Formateaza("Fisierul %s nu exista!", TextCale(caleDbf)));
    }
    // The index is looked up inside the callback, so a table whose header announces no index opens
    // even if a .cdx file lies beside it.
    return DinOcteti(caleDbf, CitesteFisier(caleDbf), [&caleDbf](fs::path& caleIndex) {
        caleIndex = GasesteIndex(caleDbf);
        if (caleIndex.empty()) {
            throw Eroare(Formateaza("Fisierul %s nu exista!", TextCale(CaleIndexNoua(caleDbf))));
        }
        return CitesteFisier(caleIndex);
    });
}

TTabelDbf TTabelDbf::DinOcteti(const fs::path& caleDbf, const std::string& fisier,
                               const CititorIndex& citesteIndex) {
    TTabelDbf t;
    t.FCale = caleDbf;
    // 32 fixed header bytes plus at least the 0x0D mark. This check has to come first, since the
    // reads below use fixed offsets within those 32 bytes.
    if (fisier.size() < 32 + 1) {
        TabelInvalid(caleDbf, "antet incomplet");
    }
    const std::string_view f(fisier);
    const std::size_t lungimeAntet = cdx::CitesteLE16(f, 8);
    t.FLungimeInregistrare = cdx::CitesteLE16(f, 10);
    t.FNumar = cdx::CitesteLE32(f, 4);
    if (lungimeAntet < 32 + 1 || lungimeAntet > fisier.size()) {
        TabelInvalid(caleDbf, "lungimea antetului este gresita");
    }
    if (t.FLungimeInregistrare < 1) {
        TabelInvalid(caleDbf, "lungimea inregistrarii este gresita");
    }
    t.FAntet = fisier.substr(0, lungimeAntet);
    const auto tip = static_cast<std::uint8_t>(fisier[0]);

    // Field descriptors up to the 0x0D mark.
    std::size_t poz = 32;
    // Offsets count from the start of the record, where byte 0 is the deletion mark. Fields of 4
    // and 10 bytes therefore get offsets 1 and 5, and the record needs at least 15 bytes.
    std::uint32_t deplasament = 1;
    std::vector<TCampDbf> toate;
    while (true) {
        if (poz >= lungimeAntet) {
            TabelInvalid(caleDbf, "lista campurilor nu se incheie");
        }
        if (fisier[poz] == kSfarsitDescriptori) {
            break;
        }
        if (poz + kDescriptor > lungimeAntet) {
            TabelInvalid(caleDbf, "lista campurilor nu se incheie");
        }
        TCampDbf c;
        const std::string_view nume = f.substr(poz, 11);
        // The name slot has 11 bytes padded with zeros. Without a zero, find returns npos and all
        // 11 bytes are taken.
        c.Nume = std::string(nume.substr(0, nume.find('\0')));
        c.Tip = fisier[poz + 11];
        c.Lungime = static_cast<unsigned char>(fisier[poz + 16]);
        c.Zecimale = static_cast<std::uint8_t>(fisier[poz + 17]);
        c.Indicatori = static_cast<std::uint8_t>(fisier[poz + 18]);
        c.Deplasament = deplasament;
        // Only the Visual FoxPro types are held to the offset stored in the descriptor; for other
        // types the running sum alone places the field.
        if (TipVisualFoxPro(tip) && cdx::CitesteLE32(f, poz + 12) != deplasament) {
            TabelInvalid(caleDbf, Formateaza("campul %s nu este la locul lui", c.Nume));
        }
        if (c.Nume.empty() || c.Lungime == 0) {
            TabelInvalid(caleDbf, "descriptor de camp gresit");
        }
        // A width or a decimal count no number can have would drive the conversions of the
        // field's values out of range.
        if (!DimensiuneNumericaPosibila(c.Tip, c.Lungime, c.Zecimale)) {
            TabelInvalid(caleDbf,
                         Formateaza("campul numeric %s (%s) nu poate avea latimea %d si "
                                    "%d zecimale",
                                    c.Nume, std::string(1, c.Tip), static_cast<int>(c.Lungime),
                                    static_cast<int>(c.Zecimale)));
        }
        deplasament += c.Lungime;
        toate.push_back(c);
        poz += kDescriptor;
    }
    // Keeps every field inside its record, which the later slicing by Deplasament relies on. A
    // record longer than its fields is accepted.
    if (deplasament > t.FLungimeInregistrare) {
        TabelInvalid(caleDbf, "campurile depasesc lungimea inregistrarii");
    }

    // Nullable fields are marked in the hidden _NullFlags field; variable-length fields take a
    // bit of it too, before their null bit.
    int bit = 0;
    // The hidden field is recognised by its type '0', not by its name. Example: a nullable C, then
    // a nullable V, give C null bit 0, while V takes bit 1 for its length and bit 2 as null bit.
    // The counter ends at 3, the number of bits the hidden field must have room for.
    for (auto& c : toate) {
        if (c.Tip == '0') {
            t.FCampNul = c;
            continue;
        }
        if (c.Tip == 'V' || c.Tip == 'Q') {
            ++bit;
        }
        if ((c.Indicatori & 0x02) != 0) {
            c.BitNul = bit++;
        }
        t.FCampuri.push_back(c);
    }
    if (bit > 0 && (!t.FCampNul || bit > static_cast<int>(t.FCampNul->Lungime * 8))) {
        TabelInvalid(caleDbf, "lipseste campul _NullFlags");
    }

    // Bytes after the last announced record, such as the 0x1A mark, are not kept, and a file
    // lacking that mark still opens. FDate thus has the exact size Pozitie counts on.
    const std::size_t necesar =
        lungimeAntet + static_cast<std::size_t>(t.FNumar) * t.FLungimeInregistrare;
    if (necesar > fisier.size()) {
        throw Eroare(Formateaza("Fisierul %s este incomplet: antetul anunta %d inregistrari",
                                TextCale(caleDbf), static_cast<long long>(t.FNumar)));
    }
    t.FDate = fisier.substr(lungimeAntet, necesar - lungimeAntet);

    if ((t.Indicatori() & 0x01) != 0) {
        // The callback fills FCaleIndex through its reference, so it must run before the next
        // statement takes the file name from that path.
        std::string index = citesteIndex(t.FCaleIndex);
        t.FIndex =
            TIndexCdx::Citeste(std::move(index), t.FCampuri, TextCale(t.FCaleIndex.filename()));
    }
    return t;
}

TTabelDbf TTabelDbf::Creeaza(const fs::path& caleDbf, const std::vector<TDefinitieCamp>& campuri,
                             const std::vector<TDefinitieEticheta>& etichete) {
    if (campuri.empty() || campuri.size() > 255) {
        throw Eroare("Un tabel are intre 1 si 255 de campuri");
    }
    TTabelDbf t;
    t.FCale = caleDbf;
    // With 2 fields this is 32 + 64 + 1 + 263 = 360 bytes. The zero fill leaves the record count,
    // the backlink and the padding of names already in place.
    const std::size_t lungimeAntet = 32 + campuri.size() * kDescriptor + 1 + kBacklink;
    t.FAntet.assign(lungimeAntet, '\0');
    t.FAntet[0] = static_cast<char>(0x30);
    std::uint32_t deplasament = 1;
    for (std::size_t i = 0; i < campuri.size(); ++i) {
        const TDefinitieCamp& d = campuri[i];
        TCampDbf c;
        c.Nume = UpperAscii(d.Nume);
        c.Tip = static_cast<char>(UpperAscii(std::string(1, d.Tip))[0]);
        c.Lungime = d.Lungime;
        c.Zecimale = d.Zecimale;
        // For these types the width given by the caller is overridden before the checks, so a
        // definition may leave it at 0. B keeps the caller's decimals, which are still checked
        // below.
        switch (c.Tip) {
        case 'I':
            c.Lungime = 4;
            c.Zecimale = 0;
            break;
        case 'Y':
        case 'D':
            c.Lungime = 8;
            c.Zecimale = c.Tip == 'Y' ? 4 : 0;
            break;
        case 'B':
            c.Lungime = 8;
            break;
        case 'L':
            c.Lungime = 1;
            c.Zecimale = 0;
            break;
        default:
            break;
        }
        // Ten characters at most, so that the 11-byte slot keeps a closing zero. The tests run on
        // the upper-cased name, so "cont" is accepted and stored as "CONT".
        bool bun = TipCampSuportat(c.Tip) && !c.Nume.empty() && c.Nume.size() <= 10 &&
                   c.Nume[0] >= 'A' && c.Nume[0] <= 'Z' && c.Lungime >= 1 && c.Lungime <= 254;
        for (const char ch : c.Nume) {
            bun = bun && ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_');
        }
        if (!DimensiuneNumericaPosibila(c.Tip, c.Lungime, c.Zecimale)) {
            bun = false;
        }
        if (c.Tip == 'C' && c.Zecimale != 0) {
            bun = false;
        }
        if (!bun) {
            throw Eroare(Formateaza("Campul %s (%s, %d, %d) nu poate fi creat", d.Nume,
                                    std::string(1, d.Tip), static_cast<int>(d.Lungime),
                                    static_cast<int>(d.Zecimale)));
        }
        // Both names are already upper-cased, so "Cont" and "CONT" count as duplicates, in line
        // with GasesteCamp, which ignores case.
        for (const auto& alt : t.FCampuri) {
            if (alt.Nume == c.Nume) {
                throw Eroare(Formateaza("Campul %s apare de doua ori", c.Nume));
            }
        }
        c.Deplasament = deplasament;
        deplasament += c.Lungime;
        const std::size_t poz = 32 + i * kDescriptor;
        // Replaces exactly as many bytes as the name has; any other count would shift the rest of
        // the header.
        t.FAntet.replace(poz, c.Nume.size(), c.Nume);
        t.FAntet[poz + 11] = c.Tip;
        cdx::ScrieLE32(t.FAntet, poz + 12, c.Deplasament);
        t.FAntet[poz + 16] = static_cast<char>(c.Lungime);
        t.FAntet[poz + 17] = static_cast<char>(c.Zecimale);
        t.FCampuri.push_back(c);
    }
    t.FAntet[32 + campuri.size() * kDescriptor] = kSfarsitDescriptori;
    t.FLungimeInregistrare = deplasament;
    if (t.FLungimeInregistrare > 0xFFFF) {
        throw Eroare("Inregistrarea tabelului depaseste 65535 de octeti");
    }
    cdx::ScrieLE16(t.FAntet, 8, static_cast<std::uint16_t>(lungimeAntet));
    cdx::ScrieLE16(t.FAntet, 10, static_cast<std::uint16_t>(t.FLungimeInregistrare));
    t.FAntet[29] = static_cast<char>(0xC8); // Windows-1250
    if (!etichete.empty()) {
        t.FAntet[28] = 0x01;
        t.FCaleIndex = CaleIndexNoua(caleDbf);
        t.FIndex = TIndexCdx::Nou(etichete, t.FCampuri);
    }
    // A new table counts as changed, so its first Salveaza stamps the date.
    t.FModificat = true;
    return t;
}

std::string TTabelDbf::Nume() const {
    return TextCale(FCale.stem());
}

std::uint8_t TTabelDbf::TipFisier() const {
    return static_cast<std::uint8_t>(FAntet[0]);
}

std::uint8_t TTabelDbf::Indicatori() const {
    return static_cast<std::uint8_t>(FAntet[28]);
}

std::uint8_t TTabelDbf::CodPagina() const {
    return static_cast<std::uint8_t>(FAntet[29]);
}

const TCampDbf* TTabelDbf::GasesteCamp(std::string_view nume) const {
    for (const auto& c : FCampuri) {
        if (EgaleFaraCaz(c.Nume, nume)) {
            return &c;
        }
    }
    return nullptr;
}

const TCampDbf& TTabelDbf::Camp(std::string_view nume) const {
    if (const TCampDbf* c = GasesteCamp(nume)) {
        return *c;
    }
    throw Eroare(Formateaza("Campul %s nu exista in tabelul %s", nume, Nume()));
}

std::size_t TTabelDbf::Pozitie(std::uint32_t nr) const {
    if (nr < 1 || nr > FNumar) {
        throw Eroare(Formateaza("Inregistrarea %d nu exista in tabelul %s",
                                static_cast<long long>(nr), Nume()));
    }
    // Numbers start at 1: with 15-byte records, record 3 begins at byte 30. Record 0 and numbers
    // past the end have been refused above.
    return static_cast<std::size_t>(nr - 1) * FLungimeInregistrare;
}

std::string_view TTabelDbf::Inregistrare(std::uint32_t nr) const {
    // The view points into FDate, so it must not be kept across an edit or an appended record.
    return std::string_view(FDate).substr(Pozitie(nr), FLungimeInregistrare);
}

bool TTabelDbf::EsteStearsa(std::uint32_t nr) const {
    // Only '*' means deleted; any other first byte counts as live.
    return FDate[Pozitie(nr)] == kStearsa;
}

void TTabelDbf::MarcheazaStearsa(std::uint32_t nr, bool stearsa) {
    FDate[Pozitie(nr)] = stearsa ? kStearsa : kVie;
    MarcheazaModificat();
}

TValoareDbf TTabelDbf::Citeste(std::uint32_t nr, std::string_view camp) const {
    const TCampDbf& c = Camp(camp);
    const std::string_view inreg = Inregistrare(nr);
    // The null bit wins over whatever bytes the field holds. Null bit 10 is bit 2 of byte 1 in the
    // hidden field, which DinOcteti guarantees to exist whenever a bit was assigned.
    if (c.BitNul >= 0) {
        const auto octet = static_cast<unsigned char>(
            inreg[FCampNul->Deplasament + static_cast<std::size_t>(c.BitNul / 8)]);
        if ((octet >> (c.BitNul % 8)) & 1) {
            return TValoareDbf();
        }
    }
    return CitesteValoareCamp(c, inreg);
}

void TTabelDbf::Scrie(std::uint32_t nr, std::string_view camp, const TValoareDbf& v) {
    const TCampDbf& c = Camp(camp);
    const std::size_t poz = Pozitie(nr);
    // The change is made on a copy of the record, so if ScrieValoareCamp throws, the table and its
    // FModificat stay as they were.
    std::string inreg = FDate.substr(poz, FLungimeInregistrare);
    ScrieValoareCamp(c, inreg, v);
    if (c.BitNul >= 0) {
        char& octet = inreg[FCampNul->Deplasament + static_cast<std::size_t>(c.BitNul / 8)];
        const auto masca = static_cast<unsigned char>(1u << (c.BitNul % 8));
        // A value that is not null must clear the bit, otherwise Citeste would go on returning an
        // empty value for the field.
        octet = static_cast<char>(v.EsteNul() ? (static_cast<unsigned char>(octet) | masca)
                                              : (static_cast<unsigned char>(octet) & ~masca));
    }
    FDate.replace(poz, FLungimeInregistrare, inreg);
    MarcheazaModificat();
}

std::uint32_t TTabelDbf::Adauga() {
    if (FNumar == 0xFFFFFFFFu) {
        throw Eroare(Formateaza("Tabelul %s este plin", Nume()));
    }
    std::string inreg(FLungimeInregistrare, ' ');
    for (const auto& c : FCampuri) {
        inreg.replace(c.Deplasament, c.Lungime, CampGol(c));
    }
    // The hidden field is not in FCampuri, so the loop leaves it filled with spaces (0x20), which
    // would read as a set bit. Zeros mean that no field is null.
    if (FCampNul) {
        inreg.replace(FCampNul->Deplasament, FCampNul->Lungime,
                      std::string(FCampNul->Lungime, '\0'));
    }
    inreg[0] = kVie;
    FDate += inreg;
    ++FNumar;
    MarcheazaModificat();
    return FNumar;
}

void TTabelDbf::MutaLa(const fs::path& caleDbf) {
    FCale = caleDbf;
    // A table without an index keeps an empty FCaleIndex, as CaleIndex() promises.
    if (FIndex) {
        FCaleIndex = CaleIndexNoua(caleDbf);
    }
}

void TTabelDbf::MarcheazaModificat() {
    FModificat = true;
}

std::vector<TVerificareEticheta> TTabelDbf::VerificaIndex() const {
    if (!FIndex) {
        return {};
    }
    // Checks the index against the records now in memory, so after an edit and before Salveaza it
    // is still the index of the earlier records.
    return FIndex->Verifica(*this);
}

void TTabelDbf::Salveaza(const TServicii& servicii) {
    // Work is done on a copy of the header. If writing throws, FAntet and FModificat are unchanged
    // and the save can be tried again.
    std::string antet = FAntet;
    cdx::ScrieLE32(antet, 4, FNumar);
    // An unchanged table is written as well, but keeps its old date. The year is stored in two
    // digits: 2025 becomes 25.
    if (FModificat) {
        const DataOra azi = servicii.Ceas().AcumLocal();
        antet[1] = static_cast<char>(azi.An % 100);
        antet[2] = static_cast<char>(azi.Luna);
        antet[3] = static_cast<char>(azi.Zi);
    }
    std::vector<TFisierDeScris> fisiere;
    fisiere.push_back({FCale, antet + FDate + kSfarsitFisier});
    if (FIndex) {
        fisiere.push_back({FCaleIndex, FIndex->Construieste(*this)});
    }
    ScrieFisiereSigur(fisiere, &servicii);
    FAntet = std::move(antet);
    if (FIndex) {
        // Element 1 is the index because the table was pushed first. Reading back the bytes just
        // written makes FIndex match the file on disk for later checks.
        FIndex = TIndexCdx::Citeste(fisiere[1].Continut, FCampuri, TextCale(FCaleIndex.filename()));
    }
    FModificat = false;
}

} // namespace dds
