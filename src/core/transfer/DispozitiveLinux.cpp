/*
 * Finds the configured floppy folder, the state of the disk in it and the mounted USB sticks on
 * Linux. CitesteMountInfo turns the mount table into device numbers, mount points and sources;
 * StareFloppy looks for the floppy folder among them, and Stickuri follows each device number into
 * sysfs. The folders and the size function come from FRadacini, so they can be pointed elsewhere.
 * Settings and tables are read anew on each call, so a disk change shows at the next question.
 */
#include "transfer/DispozitiveLinux.h"

#include "baza/Text.h"
#include "platform/Servicii.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#ifndef _WIN32
#include <dirent.h>
#include <sys/statvfs.h>
#endif

namespace fs = std::filesystem;

namespace dds {

namespace {

// Reads until the end without asking for a size, since files under /proc and sysfs do not report a
// true one. A file that cannot be opened gives an empty string, which callers see as no mounts or
// not removable.
std::string CitesteTot(const fs::path& cale) {
    std::ifstream in(cale, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Undoes the octal escapes of the mount table (\040 blank, \011 tab, \012 line feed, \134 "\").
std::string FaraEscapeOctal(const std::string& s) {
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size() &&
            std::all_of(s.begin() + static_cast<long>(i) + 1, s.begin() + static_cast<long>(i) + 4,
                        [](char c) { return c >= '0' && c <= '7'; })) {
            // For \040 this is 0*64 + 4*8 + 0 = 32, a blank. The index then moves to the last
            // digit and the loop steps past it. A backslash without three octal digits after it is
            // kept as it is.
            r += static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
            i += 3;
        } else {
            r += s[i];
        }
    }
    return r;
}

// Undoes the \xNN escapes of the label links (udev writes a blank as \x20).
std::string FaraEscapeHex(const std::string& s) {
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] == 'x' &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 3]))) {
            // The two isxdigit tests guarantee that stoi finds a number, so it does not throw.
            r += static_cast<char>(std::stoi(s.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            r += s[i];
        }
    }
    return r;
}

bool EsteMontat(const std::vector<TMontare>& montari, const fs::path& cale) {
    return std::any_of(montari.begin(), montari.end(), [&](const TMontare& m) {
        return CaleNormala(m.PunctMontare) == CaleNormala(cale);
    });
}

} // namespace

std::vector<TMontare> CitesteMountInfo(const std::string& text) {
    std::vector<TMontare> rezultat;
    for (const std::string& linie : ImparteInLinii(text)) {
        std::istringstream in(linie);
        std::vector<std::string> campuri;
        // Splitting at blanks cannot cut a path, because blanks inside one are still escaped. The
        // escapes may therefore be undone only after the split.
        for (std::string c; in >> c;) {
            campuri.push_back(c);
        }
        // id parent major:minor root mountpoint options [optional fields] - fstype source ...
        const auto liniuta = std::find(campuri.begin(), campuri.end(), "-");
        // The number of optional fields varies, so the source is counted from the dash: dash,
        // type, source. In "36 25 8:17 / /media/stick rw shared:5 - vfat /dev/sdb1 rw" field 2 is
        // 8:17, field 4 the mount point, and /dev/sdb1 comes two after the dash.
        if (campuri.size() < 6 || liniuta == campuri.end() || campuri.end() - liniuta < 3) {
            continue;
        }
        TMontare m;
        const std::string& dispozitiv = campuri[2];
        const auto doua = dispozitiv.find(':');
        if (doua == std::string::npos) {
            continue;
        }
        try {
            m.Major = static_cast<unsigned>(std::stoul(dispozitiv.substr(0, doua)));
            m.Minor = static_cast<unsigned>(std::stoul(dispozitiv.substr(doua + 1)));
        } catch (const std::exception&) {
            // A number that cannot be read drops this line only; the rest of the table still
            // counts.
            continue;
        }
        m.PunctMontare = FaraEscapeOctal(campuri[4]);
        m.Sursa = FaraEscapeOctal(*(liniuta + 2));
        rezultat.push_back(std::move(m));
    }
    return rezultat;
}

std::optional<std::uint64_t> MarimeVolumStatvfs(const fs::path& cale) {
#ifndef _WIN32
    struct statvfs st {};
    if (statvfs(cale.c_str(), &st) != 0) {
        return std::nullopt;
    }
    // f_blocks is counted in units of f_frsize, not f_bsize. The cast comes first so that the
    // product is made in 64 bits.
    return static_cast<std::uint64_t>(st.f_blocks) * st.f_frsize;
#else
    (void)cale;
    return std::nullopt;
#endif
}

DrivesLinux::DrivesLinux(const TServicii& servicii, TRadaciniSistem radacini)
    : FServicii(servicii), FRadacini(std::move(radacini)) {
    // Filled in here so that the other methods can call MarimeVolum without testing it.
    if (!FRadacini.MarimeVolum) {
        FRadacini.MarimeVolum = MarimeVolumStatvfs;
    }
}

std::string DrivesLinux::RadacinaFloppy() {
    try {
        SettingsStore& store = FServicii.Setari();
        if (!store.DeschideCheie(kCheieDispozitive, false) ||
            !store.ExistaValoare(kCheieDispozitive, kValoareDischeta)) {
            return {};
        }
        return Trim(store.CitesteText(kCheieDispozitive, kValoareDischeta));
    } catch (const Eroare&) {
        // Settings that cannot be read count as no floppy configured, the same as a missing value.
        return {};
    }
}

stareFloppyInDrive DrivesLinux::StareFloppy() {
    const std::string radacina = RadacinaFloppy();
    std::error_code ec;
    // Nothing mounted there means no disk: writing into the bare folder would not reach one.
    if (radacina.empty() || !fs::is_directory(radacina, ec) ||
        !EsteMontat(CitesteMountInfo(CitesteTot(FRadacini.MountInfo)), radacina)) {
        return stareFloppyInDrive::nuExista;
    }
#ifndef _WIN32
    // Opening the folder tests that the mounted disk can really be read. If it cannot, the user is
    // told about a defective or unformatted disk, not a missing one.
    DIR* d = opendir(radacina.c_str());
    if (d == nullptr) {
        return stareFloppyInDrive::existaNeformatat;
    }
    closedir(d);
#endif
    return FRadacini.MarimeVolum(CaleNormala(radacina)) ? stareFloppyInDrive::existaOk
                                                        : stareFloppyInDrive::existaNeformatat;
}

std::vector<TInfoUSBDrive> DrivesLinux::Stickuri() {
    const std::string floppy = RadacinaFloppy();
    // The label of each device name (sdb1), from the links of the label folder.
    std::map<std::string, std::string> etichete;
    std::error_code ec;
    for (fs::directory_iterator it(FRadacini.Etichete, ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path tinta = fs::read_symlink(it->path(), ec);
        if (!ec) {
            // A link to ../../sdb1 is stored under "sdb1", the name the volume also has in sysfs.
            etichete[tinta.filename().string()] = FaraEscapeHex(it->path().filename().string());
        }
        // An entry that is not a link is passed over. Without the reset, its error would end the
        // loop at the next test of ec.
        ec.clear();
    }

    std::vector<TInfoUSBDrive> rezultat;
    std::set<std::pair<unsigned, unsigned>> vazute;
    for (const TMontare& m : CitesteMountInfo(CitesteTot(FRadacini.MountInfo))) {
        // The number is recorded before the tests below, so the first mount of a volume in the
        // table decides for it.
        if (!vazute.insert({m.Major, m.Minor}).second) {
            continue; // a volume mounted twice is one stick
        }
        const fs::path legatura = FRadacini.Sysfs / "dev" / "block" /
                                  (std::to_string(m.Major) + ":" + std::to_string(m.Minor));
        // Resolves dev/block/8:17 to the device's real folder, such as one ending in sdb/sdb1.
        // Mounts without a block device, such as proc, have no entry there and are skipped.
        const fs::path dispozitiv = fs::canonical(legatura, ec);
        if (ec) {
            ec.clear();
            continue;
        }
        // A partition is removable when its disk is.
        const fs::path disc =
            fs::exists(dispozitiv / "partition", ec) ? dispozitiv.parent_path() : dispozitiv;
        const std::string numeDisc = disc.filename().string();
        // The size comes last, so only volumes that passed the other tests are queried. Comparing
        // rfind at position 0 tests for a name that starts with "fd", as those of floppy drives
        // do.
        if (Trim(CitesteTot(disc / "removable")) != "1" || numeDisc.rfind("fd", 0) == 0 ||
            EsteUnitateDischeta(m.PunctMontare, floppy) ||
            !EsteMarimeDeStick(FRadacini.MarimeVolum(m.PunctMontare))) {
            continue;
        }
        // The label belongs to the partition, so it is looked up by sdb1 and not by the disk sdb.
        const auto eticheta = etichete.find(dispozitiv.filename().string());
        rezultat.push_back(
            {m.PunctMontare, eticheta == etichete.end() ? std::string() : eticheta->second});
    }
    OrdoneazaStickuri(rezultat);
    return rezultat;
}

} // namespace dds
