/*
 * Logs each change to the data bank in a file beside the archive, so that changes made since the
 * last save can be recovered. The file is a header holding the archive's size and MD5, then framed
 * records, each with its own check. The functions at the end turn changes into records and hand
 * them to TJurnal::Adauga, which writes them at once and syncs them to the disk either singly or
 * once for a group. Saving the archive empties the journal and takes the new identity;
 * CitesteJurnal reads back the records up to the first damaged one.
 */
#include "engine/Jurnal.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/Celule.h"
#include "engine/ValueStream.h"
#include "platform/Dialog.h"
#include "platform/SistemFisiere.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

namespace dds {

namespace {

constexpr std::string_view kMagie = "DDSJRN01";
// The mark, the archive's size, its MD5 and the check: 36 bytes. The first 8 is the length of
// kMagie, so the two must change together.
constexpr std::size_t kAntet = 8 + 8 + 16 + 4;
constexpr std::size_t kControlInregistrare = 8;
// No record comes near this: a longer length is damage, not a record.
constexpr std::uint32_t kLungimeMaxima = 16u << 20;

// Lowest byte first, whatever the machine's own order: 300 in 4 octets is written as 2C 01 00 00.
// IaNumar reads the same order.
void PuneNumar(std::string& s, std::uint64_t v, int octeti) {
    for (int i = 0; i < octeti; ++i) {
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

// The caller makes sure that `octeti` bytes exist from `poz` on. The cast through unsigned char
// keeps a byte above 127 from spreading its sign over the higher bits.
std::uint64_t IaNumar(std::string_view s, std::size_t poz, int octeti) {
    std::uint64_t v = 0;
    for (int i = 0; i < octeti; ++i) {
        v |= static_cast<std::uint64_t>(
                 static_cast<unsigned char>(s[poz + static_cast<std::size_t>(i)]))
             << (8 * i);
    }
    return v;
}

// The check of a header or record: the first bytes of the MD5 of what it follows.
std::string Control(std::string_view octeti, std::size_t lungime) {
    const DigestMD5 d = DigestOcteti(octeti);
    return std::string(reinterpret_cast<const char*>(d.data()), lungime);
}

[[noreturn]] void JurnalInvalid() {
    throw Eroare("Jurnalul de recuperare nu este valid");
}

// Bytes kept whole inside a payload (a unit header, table values): their length, then themselves.
void ScrieOcteti(TWriter& w, const std::string& octeti) {
    w.WriteInteger(static_cast<std::int32_t>(octeti.size()));
    w.WriteRaw(octeti.data(), octeti.size());
}

std::string CitesteOcteti(TReader& r) {
    std::string octeti(r.ReadCount(1), '\0');
    r.ReadRaw(octeti.data(), octeti.size());
    return octeti;
}

// Reads the fields in the order CodeazaInregistrare writes them, so a change to one needs the same
// change to the other. The kind is compared as a number before it becomes a TTipInregistrare, so
// an unknown one is refused.
TInregistrareJurnal DecodeazaSarcina(std::string_view sarcina) {
    TReader r(sarcina);
    TInregistrareJurnal i;
    const std::int32_t tip = r.ReadInteger();
    if (tip == static_cast<std::int32_t>(TTipInregistrare::Valoare)) {
        i.Tip = TTipInregistrare::Valoare;
        i.Unitate = r.ReadString();
        i.Tabel = r.ReadString();
        i.Linie = r.ReadString();
        i.Coloana = r.ReadString();
        i.Valoare = r.ReadCurrency();
    } else if (tip == static_cast<std::int32_t>(TTipInregistrare::Unitate)) {
        i.Tip = TTipInregistrare::Unitate;
        // The header was written without a length and takes all the rest of the payload, which is
        // why this branch returns before the test for leftover bytes.
        i.Antet = std::string(sarcina.substr(r.Position()));
        return i;
    } else if (tip == static_cast<std::int32_t>(TTipInregistrare::StergereParagraf)) {
        i.Tip = TTipInregistrare::StergereParagraf;
        i.Unitate = r.ReadString();
        i.Item = r.ReadString();
        // Without its paragraph the record would take the whole unit out.
        if (i.Item.empty()) {
            JurnalInvalid();
        }
    } else if (tip == static_cast<std::int32_t>(TTipInregistrare::StergereUnitate)) {
        i.Tip = TTipInregistrare::StergereUnitate;
        i.Unitate = r.ReadString();
    } else if (tip == static_cast<std::int32_t>(TTipInregistrare::Restaurare)) {
        i.Tip = TTipInregistrare::Restaurare;
        i.Unitate = r.ReadString();
        i.Item = r.ReadString();
        i.Denumire = r.ReadString();
        i.Pozitie = r.ReadInteger();
        // Two byte blocks follow each other here, so each carries its length; otherwise the end of
        // the first could not be found.
        i.Antet = CitesteOcteti(r);
        i.Date = CitesteOcteti(r);
        if (i.Pozitie < 0) {
            JurnalInvalid();
        }
    } else {
        JurnalInvalid();
    }
    // Bytes left over mean the payload does not have the layout its kind calls for.
    if (!r.AtEnd()) {
        JurnalInvalid();
    }
    return i;
}

// Empties a file that exists and sends that to the disk; a missing file stays missing.
void GolesteFisier(const std::string& nume) {
    std::error_code ec;
    if (std::FILE* f = DeschideFisier(CaleDinText(nume), TModDeschidere::Actualizare, ec)) {
        if (TrunchiazaFisier(f, 0)) {
            SincronizeazaFisier(f);
        }
        std::fclose(f);
    }
}

} // namespace

// The size and digest tie a journal to one exact content of the archive, since the same file name
// holds other bytes after each save.
TIdentitateArhiva IdentitateArhiva(const std::string& arhiva) {
    TIdentitateArhiva id;
    std::error_code ec;
    if (std::filesystem::exists(CaleDinText(arhiva), ec)) {
        const auto marime = std::filesystem::file_size(CaleDinText(arhiva), ec);
        // On failure file_size returns the largest value of its type, which must not pass for a
        // size.
        id.Marime = ec ? 0 : marime;
    }
    id.Md5 = DigestFisier(arhiva);
    return id;
}

std::string NumeJurnal(const std::string& arhiva) {
    return arhiva + ".jurnal";
}

std::string CodeazaAntet(const TIdentitateArhiva& identitate) {
    std::string s(kMagie);
    PuneNumar(s, identitate.Marime, 8);
    s.append(reinterpret_cast<const char*>(identitate.Md5.data()), identitate.Md5.size());
    // The check covers everything before it, 32 bytes, and CitesteJurnal computes it over the same
    // stretch.
    s += Control(s, 4);
    return s;
}

std::string CodeazaInregistrare(const TInregistrareJurnal& i) {
    TWriter w;
    w.WriteInteger(static_cast<std::int32_t>(i.Tip));
    if (i.Tip == TTipInregistrare::Valoare) {
        w.WriteString(i.Unitate);
        w.WriteString(i.Tabel);
        w.WriteString(i.Linie);
        w.WriteString(i.Coloana);
        w.WriteCurrency(i.Valoare);
    } else if (i.Tip == TTipInregistrare::Unitate) {
        // Written raw and last, with no length: the reader takes whatever follows the kind.
        w.WriteRaw(i.Antet.data(), i.Antet.size());
    } else {
        w.WriteString(i.Unitate);
        if (i.Tip == TTipInregistrare::StergereParagraf) {
            w.WriteString(i.Item);
        } else if (i.Tip == TTipInregistrare::Restaurare) {
            w.WriteString(i.Item);
            w.WriteString(i.Denumire);
            w.WriteInteger(i.Pozitie);
            ScrieOcteti(w, i.Antet);
            ScrieOcteti(w, i.Date);
        }
    }
    // A record the reader would refuse would end every replay before it.
    if (w.Bytes().size() > kLungimeMaxima) {
        throw Eroare("Jurnalul de recuperare nu poate tine o inregistrare atat de mare");
    }
    return IncadreazaSarcina(w.Bytes());
}

// A record is a 4-byte payload length, the payload and an 8-byte check over both, so a payload of
// 20 bytes takes 32 in the file.
std::string IncadreazaSarcina(std::string_view sarcina) {
    std::string s;
    PuneNumar(s, sarcina.size(), 4);
    s += sarcina;
    s += Control(s, kControlInregistrare);
    return s;
}

// A bad header throws, as nothing after it can be tied to an archive. A bad record only ends the
// reading: the whole records before it are kept, and those after it are not looked for, since
// replay depends on order.
TContinutJurnal CitesteJurnal(std::string_view octeti) {
    if (octeti.size() < kAntet || octeti.substr(0, kMagie.size()) != kMagie ||
        Control(octeti.substr(0, kAntet - 4), 4) != octeti.substr(kAntet - 4, 4)) {
        JurnalInvalid();
    }
    TContinutJurnal c;
    c.Identitate.Marime = IaNumar(octeti, kMagie.size(), 8);
    std::memcpy(c.Identitate.Md5.data(), octeti.data() + kMagie.size() + 8,
                c.Identitate.Md5.size());
    std::size_t poz = kAntet;
    while (poz < octeti.size()) {
        const std::string_view rest = octeti.substr(poz);
        if (rest.size() < 4) {
            break;
        }
        const std::uint64_t n = IaNumar(rest, 0, 4);
        // The upper limit is tested before the length is used. A tail cut short by a write that
        // did not finish fails the last test.
        if (n == 0 || n > kLungimeMaxima || rest.size() < 4 + n + kControlInregistrare) {
            break;
        }
        const std::string_view inregistrare = rest.substr(0, 4 + n);
        if (Control(inregistrare, kControlInregistrare) !=
            rest.substr(4 + n, kControlInregistrare)) {
            break;
        }
        // A payload can pass its check and still be refused by DecodeazaSarcina; that ends the
        // reading like damage does, with the earlier records kept.
        try {
            c.Inregistrari.push_back(DecodeazaSarcina(inregistrare.substr(4)));
        } catch (const Eroare&) {
            break;
        }
        poz += 4 + n + kControlInregistrare;
    }
    // Sfarsit is the offset just past the last good record. With the header at 36 bytes, one
    // record of 32 and 7 stray bytes, it is 68 of 75 and Intrerupt is true.
    c.Sfarsit = poz;
    c.Intrerupt = poz < octeti.size();
    return c;
}

// ---- the open journal ----------------------------------------------------------------------

TJurnal::TJurnal(std::shared_ptr<const TServicii> servicii, std::string arhiva,
                 TIdentitateArhiva identitate, std::size_t pastreaza)
    : FServicii(std::move(servicii)), FArhiva(std::move(arhiva)), FIdentitate(identitate) {
    const std::string nume = NumeJurnal(FArhiva);
    if (pastreaza == 0) {
        // Nothing of an earlier journal belongs to this one; the file comes with the first
        // record.
        GolesteFisier(nume);
        return;
    }
    // Continues an existing journal: the first `pastreaza` bytes stay and the rest is cut, so new
    // records follow directly on the last one kept. The header is among the bytes kept, so it
    // counts as written and must match `identitate`.
    std::error_code ec;
    FFisier = DeschideFisier(CaleDinText(nume), TModDeschidere::Actualizare, ec);
    if (FFisier == nullptr || !TrunchiazaFisier(FFisier, pastreaza) ||
        std::fseek(FFisier, 0, SEEK_END) != 0) {
        errno = ec.value();
        Opreste(nume);
        return;
    }
    FAntetScris = true;
    Sincronizeaza();
}

TJurnal::~TJurnal() {
    Inchide();
}

void TJurnal::Inchide() {
    if (FFisier != nullptr) {
        std::fclose(FFisier);
        FFisier = nullptr;
    }
}

// Gives up journaling until Goleste clears FOprit. The user is warned only on the first call, not
// at each later change.
void TJurnal::Opreste(const std::string& nume) {
    Inchide();
    if (FOprit) {
        return;
    }
    FOprit = true;
    const std::string cauza = errno != 0 ? std::strerror(errno) : std::string();
    FServicii->Dialog().Arata(
        Formateaza("Nu pot scrie jurnalul de recuperare %s (%s). Modificarile facute "
                   "de acum pana la urmatoarea salvare nu vor putea fi recuperate daca "
                   "programul se opreste neasteptat.",
                   nume, cauza),
        TTipMesaj::Avertisment);
}

void TJurnal::Scrie(std::string_view octeti) {
    // Written out of the stream's buffer at once: a record the process made must reach the file
    // even when the process is killed before the group ends.
    // Always at the end, which moves when the journal is emptied.
    if (std::fseek(FFisier, 0, SEEK_END) != 0 ||
        std::fwrite(octeti.data(), 1, octeti.size(), FFisier) != octeti.size() ||
        std::fflush(FFisier) != 0) {
        throw Eroare("scriere");
    }
}

// On failure the journal stops; without an open file there is nothing to sync and only the flag is
// cleared.
void TJurnal::Sincronizeaza() {
    if (FFisier != nullptr && !SincronizeazaFisier(FFisier)) {
        Opreste(NumeJurnal(FArhiva));
        return;
    }
    FNesincronizat = false;
}

// Failures raised as Eroare do not reach the caller: they stop the journal, and the change itself
// goes on. Later records are then dropped, so none follows a lost one.
void TJurnal::Adauga(const TInregistrareJurnal& inregistrare) {
    if (FOprit) {
        return;
    }
    const std::string nume = NumeJurnal(FArhiva);
    // Cleared so that a failure which sets no errno, such as a record too large, is not reported
    // with the cause of an older one.
    errno = 0;
    try {
        if (FFisier == nullptr) {
            std::error_code ec;
            FFisier = DeschideFisier(CaleDinText(nume), TModDeschidere::Adaugare, ec);
            if (FFisier == nullptr) {
                errno = ec.value();
                throw Eroare("deschidere");
            }
            // The new name must reach the disk as well as the bytes.
            SincronizeazaDosar(CaleDinText(nume).parent_path());
        }
        std::string octeti;
        if (!FAntetScris) {
            // The file may still hold bytes of an earlier journal, which must not stand before the
            // new header.
            if (!TrunchiazaFisier(FFisier, 0)) {
                throw Eroare("golire");
            }
            octeti = CodeazaAntet(FIdentitate);
        }
        octeti += CodeazaInregistrare(inregistrare);
        // The header goes out in the same write as the first record, and FAntetScris is set only
        // once that has succeeded.
        Scrie(octeti);
        FAntetScris = true;
    } catch (const Eroare&) {
        Opreste(nume);
        return;
    }
    // Within a group the bytes have already left the process; only the costlier sync to the disk
    // waits for TerminaGrup.
    FNesincronizat = true;
    if (FGrup == 0) {
        Sincronizeaza();
    }
}

// Groups may nest: only the end of the outermost one syncs, and only if something was added since
// the last sync.
void TJurnal::TerminaGrup() {
    if (FGrup > 0 && --FGrup == 0 && FNesincronizat) {
        Sincronizeaza();
    }
}

// A save under another name, such as a backup copy, leaves the journal alone: the archive itself
// still lacks the changes recorded.
void TJurnal::DupaSalvare(const std::string& fisier) {
    if (fisier == FArhiva) {
        Goleste();
    }
}

// Starts afresh against the archive as it now stands on disk, so it must run after the archive is
// written. The header is left to the next Adauga. FGrup is not touched, so a group open across a
// save still ends properly.
void TJurnal::Goleste() {
    FIdentitate = IdentitateArhiva(FArhiva);
    FOprit = false;
    FAntetScris = false;
    FNesincronizat = false;
    if (FFisier != nullptr) {
        if (TrunchiazaFisier(FFisier, 0)) {
            SincronizeazaFisier(FFisier);
        }
    } else {
        GolesteFisier(NumeJurnal(FArhiva));
    }
}

// The first Goleste empties the journal under the old name. The file must be closed before the
// name changes, so that the second one takes the new archive's identity and empties a journal
// already lying beside it.
void TJurnal::Muta(const std::string& arhivaNoua) {
    Goleste();
    Inchide();
    FArhiva = arhivaNoua;
    Goleste();
}

// ---- the data bank's changes ----------------------------------------------------------------

void ValoareScrisa(TBancaDeDate& banca, const TLinieDate& linie, int coloana, Currency valoare) {
    if (TJurnal* j = banca.Jurnal()) {
        const TTabelDate& t = *linie.Tabel;
        TInregistrareJurnal i;
        i.Unitate = t.Unitate->Cod;
        i.Tabel = t.CodTabel;
        i.Linie = linie.CodLinie;
        i.Coloana = t.ListaColoane[static_cast<std::size_t>(coloana)];
        i.Valoare = valoare;
        j->Adauga(i);
    }
    banca.SetModificat(true);
}

// The record holds the unit's whole header as it is after the change, so call this once the change
// is made.
void UnitateModificata(TBancaDeDate& banca, const TUnitate& unitate) {
    if (TJurnal* j = banca.Jurnal()) {
        TWriter w;
        unitate.WriteHeader(w);
        TInregistrareJurnal i;
        i.Tip = TTipInregistrare::Unitate;
        i.Antet = w.TakeBytes();
        j->Adauga(i);
    }
    banca.SetModificat(true);
}

void StergereJurnalizata(TBancaDeDate& banca, const TInregistrareJurnal& inregistrare) {
    if (TJurnal* j = banca.Jurnal()) {
        j->Adauga(inregistrare);
    }
    banca.SetModificat(true);
}

void DupaSalvare(const TBancaDeDate& banca, const std::string& fisier) {
    if (TJurnal* j = banca.Jurnal()) {
        j->DupaSalvare(fisier);
    }
}

// Holds a group open for its own lifetime. The journal's address is taken once, so the end goes to
// the journal that saw the beginning, which must outlive this object.
TGrupJurnal::TGrupJurnal(const TBancaDeDate& banca) : FJurnal(banca.Jurnal()) {
    if (FJurnal != nullptr) {
        FJurnal->IncepeGrup();
    }
}

// Accepts a null bank, for which the group does nothing.
TGrupJurnal::TGrupJurnal(const TBancaDeDate* banca)
    : FJurnal(banca != nullptr ? banca->Jurnal() : nullptr) {
    if (FJurnal != nullptr) {
        FJurnal->IncepeGrup();
    }
}

TGrupJurnal::~TGrupJurnal() {
    if (FJurnal != nullptr) {
        FJurnal->TerminaGrup();
    }
}

} // namespace dds
