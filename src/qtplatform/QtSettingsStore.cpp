/*
 * Reads and writes typed settings through QSettings, under keys given as backslash-separated
 * paths. Each operation opens its own QSettings object through Setari, so the store keeps nothing
 * but its scope between calls. Reads report a missing value and a value of the wrong type with
 * different errors. Writes and deletions sync at once and then check the status, so a failure is
 * thrown from the call that caused it.
 */
#include "qtplatform/QtSettingsStore.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "qtplatform/TextQt.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <limits>
#include <vector>

namespace dds {

namespace {

[[noreturn]] void TipGresit(const std::string& cheie, const std::string& nume) {
    throw Eroare(Formateaza("Valoarea \"%s\" din cheia \"%s\" nu are tipul asteptat", nume, cheie));
}

[[noreturn]] void Nescriibila(const std::string& cheie) {
    throw Eroare(Formateaza("Cheia \"%s\" nu poate fi scrisa", cheie));
}

#ifndef _WIN32
// Needed only where integers may arrive as text or in 64 bits; CitesteIntreg checks here before
// narrowing them.
bool InDomeniu(long long v) {
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
}
#endif

} // namespace

QtSettingsStore::QtSettingsStore(DomeniuSetari domeniu) : FDomeniu(domeniu) {}

// Empty segments are dropped, so doubled, leading or trailing backslashes do not change which key
// is opened. The caller owns the returned object.
std::unique_ptr<QSettings> QtSettingsStore::Setari(const std::string& cheie) const {
    QStringList parti;
    for (const auto& parte : SplitSegmente(cheie, '\\')) {
        if (!parte.empty()) {
            parti.append(Q(parte));
        }
    }
#ifdef _WIN32
    const QString radacina = FDomeniu == DomeniuSetari::Utilizator
                                 ? QStringLiteral("HKEY_CURRENT_USER\\")
                                 : QStringLiteral("HKEY_LOCAL_MACHINE\\");
    // An empty key gives the root itself, which DeschideCheie relies on to look up a top-level
    // key.
    return std::make_unique<QSettings>(radacina + parti.join(QLatin1Char('\\')),
                                       QSettings::NativeFormat);
#else
    // "Software" is the root of every key; below it come the organisation and the application,
    // which name the file, and the rest names the group inside it.
    if (!parti.isEmpty() &&
        parti.front().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0) {
        parti.removeFirst();
    }
    // "Software" alone names no organisation, hence no file, and is refused like an empty key.
    if (parti.isEmpty()) {
        throw Eroare(Formateaza("Cheia \"%s\" nu este valida", cheie));
    }
    const auto scop =
        FDomeniu == DomeniuSetari::Utilizator ? QSettings::UserScope : QSettings::SystemScope;
    const QString organizatie = parti.takeFirst();
    const QString aplicatie = parti.isEmpty() ? QString() : parti.takeFirst();
    auto setari =
        std::make_unique<QSettings>(QSettings::NativeFormat, scop, organizatie, aplicatie);
    if (!parti.isEmpty()) {
        // The group is left open on purpose: the callers' value names are relative to it.
        // "Software\Org\App\X\Y" ends in group "X/Y".
        setari->beginGroup(parti.join(QLatin1Char('/')));
    }
    return setari;
#endif
}

bool QtSettingsStore::DeschideCheie(const std::string& cheie, bool creeaza) {
    const auto setari = Setari(cheie);
    if (creeaza) {
        // The registry creates the key here; an INI file gets its group with the first value.
        if (!setari->isWritable()) {
            Nescriibila(cheie);
        }
        return true;
    }
#ifdef _WIN32
    // A key exists when its parent lists it, empty or not.
    std::vector<std::string> parti;
    for (const auto& parte : SplitSegmente(cheie, '\\')) {
        if (!parte.empty()) {
            parti.push_back(parte);
        }
    }
    if (parti.empty()) {
        // The empty key is the root, which has no parent to ask.
        return true;
    }
    const std::string ultima = parti.back();
    parti.pop_back();
    std::string parinte;
    for (const auto& parte : parti) {
        parinte += (parinte.empty() ? "" : "\\") + parte;
    }
    // For "Software\Org\App" this asks "Software\Org" whether it lists "App", ignoring case as the
    // registry does.
    return Setari(parinte)->childGroups().contains(Q(ultima), Qt::CaseInsensitive);
#else
    // An INI group exists only while it holds something.
    return !setari->allKeys().isEmpty();
#endif
}

bool QtSettingsStore::ExistaValoare(const std::string& cheie, const std::string& nume) {
    return Setari(cheie)->contains(Q(nume));
}

// Outside Windows a numeric value is also accepted and returned as its decimal text; on Windows a
// number read as text is a type error.
std::string QtSettingsStore::CitesteText(const std::string& cheie, const std::string& nume) {
    const QVariant v = Setari(cheie)->value(Q(nume));
    if (!v.isValid()) {
        throw Eroare(Formateaza("Valoarea \"%s\" din cheia \"%s\" nu exista", nume, cheie));
    }
    switch (v.metaType().id()) {
    case QMetaType::QString:
        return v.toString().toStdString();
#ifndef _WIN32
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return v.toString().toStdString();
#endif
    default:
        TipGresit(cheie, nume);
    }
}

std::int32_t QtSettingsStore::CitesteIntreg(const std::string& cheie, const std::string& nume) {
    const QVariant v = Setari(cheie)->value(Q(nume));
    if (!v.isValid()) {
        throw Eroare(Formateaza("Valoarea \"%s\" din cheia \"%s\" nu exista", nume, cheie));
    }
    switch (v.metaType().id()) {
    case QMetaType::Int:
        return v.toInt();
    // The bit pattern is kept: 0xFFFFFFFF reads as -1.
    case QMetaType::UInt:
        // A registry integer is 32 bits; its unsigned form is read as signed.
        return static_cast<std::int32_t>(v.toUInt());
#ifndef _WIN32
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QString: {
        bool ok = false;
        // Only a whole decimal number is accepted: "42" gives 42, while "42x" and "0x10" leave ok
        // false.
        const qlonglong x = v.metaType().id() == QMetaType::QString
                                ? v.toString().toLongLong(&ok, 10)
                                : v.toLongLong(&ok);
        if (ok && v.metaType().id() == QMetaType::ULongLong) {
            // Checked while still unsigned, because the conversion to signed could wrap: 2^64-1
            // would become -1 and pass InDomeniu.
            ok = v.toULongLong() <=
                 static_cast<qulonglong>(std::numeric_limits<std::int32_t>::max());
        }
        if (!ok || !InDomeniu(x)) {
            TipGresit(cheie, nume);
        }
        return static_cast<std::int32_t>(x);
    }
#endif
    default:
        TipGresit(cheie, nume);
    }
}

void QtSettingsStore::ScrieText(const std::string& cheie, const std::string& nume,
                                const std::string& valoare) {
    const auto setari = Setari(cheie);
    setari->setValue(Q(nume), Q(valoare));
    // setValue only records the change; sync writes it out, so the status means something only
    // afterwards.
    setari->sync();
    if (setari->status() != QSettings::NoError) {
        Nescriibila(cheie);
    }
}

void QtSettingsStore::ScrieIntreg(const std::string& cheie, const std::string& nume,
                                  std::int32_t valoare) {
    const auto setari = Setari(cheie);
#ifdef _WIN32
    // Stored as a native integer, the form CitesteIntreg accepts on Windows, where text is
    // refused.
    setari->setValue(Q(nume), static_cast<int>(valoare));
#else
    // Stored as decimal text, which CitesteIntreg parses back and CitesteText returns unchanged.
    setari->setValue(Q(nume), QString::number(valoare));
#endif
    setari->sync();
    if (setari->status() != QSettings::NoError) {
        Nescriibila(cheie);
    }
}

void QtSettingsStore::StergeValoare(const std::string& cheie, const std::string& nume) {
    const auto setari = Setari(cheie);
    // Deleting a value that does not exist succeeds without any write, so it raises no error even
    // where the key cannot be written.
    if (!setari->contains(Q(nume))) {
        return;
    }
    setari->remove(Q(nume));
    setari->sync();
    if (setari->status() != QSettings::NoError) {
        Nescriibila(cheie);
    }
}

} // namespace dds
