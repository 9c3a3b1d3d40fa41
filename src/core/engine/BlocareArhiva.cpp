/*
 * Takes and keeps the write lock of an archive, and describes its holder to whoever is refused.
 * The constructor writes the identity of this process as text and offers it to TBlocareFisier
 * until the lock is obtained, an error comes back or the waiting time is over. A lock file already
 * there is decoded again, either to judge whether its holder is gone or to name that holder in the
 * error. Encoding and decoding must therefore agree on the keys and on one field a line.
 */
#include "engine/BlocareArhiva.h"

#include "baza/Text.h"
#include "engine/CopiereFisier.h"
#include "platform/Ceas.h"

#include <chrono>
#include <cstdio>
#include <sstream>
#include <system_error>
#include <thread>

namespace dds {

namespace {

namespace fs = std::filesystem;

// A lock file without a readable holder is being written by the program that just made it, or
// was left half written by one killed at that moment: older than this, it is the second.
constexpr auto kBlocareNescrisa = std::chrono::seconds(10);
// The deadline is checked before this pause, so a wait that runs out has had one more attempt at
// or after its deadline.
constexpr auto kPasAsteptare = std::chrono::milliseconds(100);

std::string Acum(ICeas& ceas) {
    const DataOra d = ceas.AcumLocal();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", d.An, d.Luna, d.Zi, d.Ora,
                  d.Minut);
    return text;
}

std::string Mesaj(const std::string& arhiva, const std::optional<TDetinatorArhiva>& d) {
    if (!d) {
        return Formateaza("Arhiva %s este folosita pentru modificare de alt program.", arhiva);
    }
    return Formateaza("Arhiva %s este folosita pentru modificare de utilizatorul %s pe "
                      "calculatorul %s (programul %s), din %s.",
                      arhiva, d->Utilizator.empty() ? std::string("necunoscut") : d->Utilizator,
                      d->Calculator.empty() ? std::string("necunoscut") : d->Calculator, d->Program,
                      d->Din);
}

// An unreadable file and one without a valid pid both give nothing; Parasita then goes by the
// file's age.
std::optional<TDetinatorArhiva> CitesteDetinator(const fs::path& blocare) {
    try {
        return DecodeazaDetinator(CitesteFisier(TextCale(blocare)));
    } catch (const Eroare&) {
        return std::nullopt;
    }
}

// Where the file system has no locks, a lock file whose holder is gone is judged by what it
// says: a process of this computer that no longer runs, or a file never written whole.
bool Parasita(const fs::path& blocare, const std::optional<TDetinatorArhiva>& d) {
    // A pid means something only on its own computer, so a holder on another one is never judged
    // gone from here, however old the file.
    if (d) {
        return d->Calculator == IdentitateaProcesului().Calculator && !ProcesulRuleaza(d->Pid);
    }
    std::error_code ec;
    const auto modificat = fs::last_write_time(blocare, ec);
    // If the time cannot be read, or lies in the future, the file counts as still held.
    return !ec && fs::file_time_type::clock::now() - modificat > kBlocareNescrisa;
}

} // namespace

fs::path NumeBlocare(const std::string& arhiva) {
    fs::path nume = TintaScrierii(CaleDinText(arhiva));
    // Appended to the whole name, keeping the extension: "bani.arh" gives "bani.arh.blocare".
    nume += ".blocare";
    return nume;
}

std::string CodeazaDetinator(const TDetinatorArhiva& d) {
    // One field a line: a name holding a line break would start another field.
    auto curat = [](std::string s) {
        for (char& c : s) {
            if (c == '\n' || c == '\r') {
                c = ' ';
            }
        }
        return s;
    };
    return "utilizator=" + curat(d.Utilizator) + "\ncalculator=" + curat(d.Calculator) +
           "\nprogram=" + curat(d.Program) + "\npid=" + std::to_string(d.Pid) +
           "\ndin=" + curat(d.Din) + "\n";
}

std::optional<TDetinatorArhiva> DecodeazaDetinator(const std::string& text) {
    TDetinatorArhiva d;
    std::istringstream in(text);
    std::string linie;
    bool arePid = false;
    while (std::getline(in, linie)) {
        // Only the first "=" separates, so a value such as "a=b" comes back whole. Lines without
        // "=" and unknown keys are passed over; a repeated key keeps its last value.
        const auto egal = linie.find('=');
        if (egal == std::string::npos) {
            continue;
        }
        const std::string cheie = linie.substr(0, egal);
        const std::string valoare = linie.substr(egal + 1);
        if (cheie == "utilizator") {
            d.Utilizator = valoare;
        } else if (cheie == "calculator") {
            d.Calculator = valoare;
        } else if (cheie == "program") {
            d.Program = valoare;
        } else if (cheie == "din") {
            d.Din = valoare;
        } else if (cheie == "pid") {
            try {
                std::size_t folosit = 0;
                d.Pid = std::stoll(valoare, &folosit);
                // stoll stops at the first character that is no digit: "12x" gives 12 with 2 of 3
                // characters used, and is refused. An empty or too large number throws and is
                // refused too.
                arePid = folosit == valoare.size();
            } catch (const std::exception&) {
                arePid = false;
            }
        }
    }
    // The pid is the one field required. It is written fourth, so a file cut before that line
    // counts as unreadable even if it names the user.
    if (!arePid) {
        return std::nullopt;
    }
    return d;
}

// The base is built before the field, so the message is made from the holder before it is moved
// away.
EroareArhivaBlocata::EroareArhivaBlocata(const std::string& arhiva,
                                         std::optional<TDetinatorArhiva> detinator)
    : Eroare(Mesaj(arhiva, detinator)), FDetinator(std::move(detinator)) {}

TBlocareArhiva::TBlocareArhiva(const std::string& arhiva, const std::string& program, ICeas& ceas,
                               double asteptareSecunde)
    : FArhiva(arhiva) {
    const fs::path blocare = NumeBlocare(arhiva);
    const TIdentitateProces eu = IdentitateaProcesului();
    TDetinatorArhiva d;
    d.Utilizator = eu.Utilizator;
    d.Calculator = eu.Calculator;
    d.Program = program;
    d.Pid = eu.Pid;
    d.Din = Acum(ceas);
    // Made once, before the waiting: the time in it is when the attempt began, not when the lock
    // was obtained.
    const std::string continut = CodeazaDetinator(d);

    // Zero or a negative wait puts the deadline at now, so a held lock is refused without a pause;
    // 0.25 gives 250 ms. The steady clock keeps the wait unaffected by changes of the system time.
    const auto pana =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<std::int64_t>(
                                               asteptareSecunde > 0 ? asteptareSecunde * 1000 : 0));
    for (int preluari = 0;;) {
        std::error_code ec;
        switch (FFisier.Obtine(blocare, continut, ec)) {
        case TBlocareFisier::TRezultat::Obtinuta:
            return;
        case TBlocareFisier::TRezultat::ObtinutaFaraBlocare:
            FCuBlocareSistem = false;
            return;
        case TBlocareFisier::TRezultat::Eroare:
            throw Eroare(
                Formateaza("Nu pot bloca arhiva %s pentru scriere: %s", arhiva, ec.message()));
        case TBlocareFisier::TRezultat::Existenta:
            // A takeover retries at once, with no pause or deadline check, so the limit of ten
            // keeps a file that cannot be removed, or keeps coming back, from looping forever.
            // After that the ordinary wait applies.
            if (preluari < 10 && Parasita(blocare, CitesteDetinator(blocare))) {
                // Taken over without a question: its holder is gone.
                ++preluari;
                fs::remove(blocare, ec);
                continue;
            }
            break;
        // No test for a gone holder is made in this case; it only waits.
        case TBlocareFisier::TRezultat::Ocupata:
            break;
        }
        if (std::chrono::steady_clock::now() >= pana) {
            // The holder is read at the moment of refusal, so it may differ from the one met
            // first, or be none if the file has gone meanwhile.
            throw EroareArhivaBlocata(arhiva, CitesteDetinator(blocare));
        }
        std::this_thread::sleep_for(kPasAsteptare);
    }
}

bool TBlocareArhiva::Al(const std::string& arhiva) const {
    std::error_code ec;
    // Lock file paths are compared rather than archive names, so different spellings or links
    // leading to one archive count as the same.
    const fs::path a = fs::weakly_canonical(NumeBlocare(arhiva), ec);
    const fs::path b = fs::weakly_canonical(FFisier.Cale(), ec);
    return a == b;
}

} // namespace dds
