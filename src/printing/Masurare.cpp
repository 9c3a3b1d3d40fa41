#include "printing/Masurare.h"

#include "baza/Eroare.h"
#include "gui/platform/TextQt.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QStringList>

#include <map>
#include <tuple>
#include <vector>

namespace dds::tiparire {

namespace {

// A paint device at the layout resolution: fonts measured on it give layout units.
const QImage& DispozitivMasurare() {
    static const QImage imagine = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int puncteMetru = 3780; // 96 dots per inch
        i.setDotsPerMeterX(puncteMetru);
        i.setDotsPerMeterY(puncteMetru);
        return i;
    }();
    return imagine;
}

using Cheie = std::tuple<std::string, int, bool, bool>;
std::map<Cheie, QFontMetrics>& Cache() {
    static std::map<Cheie, QFontMetrics> cache;
    return cache;
}

// The fonts belong to the application: the cache is emptied when it ends.
void GolesteCache() {
    Cache().clear();
}

// Metrics are asked for a few fonts many times: one QFontMetrics per font.
const QFontMetrics& Metrici(const TKvoFont& font) {
    auto& cache = Cache();
    const Cheie cheie{font.Nume, font.Marime, font.Aldin, font.Cursiv};
    auto it = cache.find(cheie);
    if (it == cache.end()) {
        if (cache.empty()) {
            qAddPostRoutine(GolesteCache);
        }
        it = cache.emplace(cheie, QFontMetrics(FontQt(font), &DispozitivMasurare())).first;
    }
    return it->second;
}

} // namespace

QFont FontQt(const TKvoFont& font, int puncte) {
    QFont f(Q(font.Nume));
    f.setPointSize(puncte > 0 ? puncte : font.Marime > 0 ? font.Marime : 1);
    f.setBold(font.Aldin);
    f.setItalic(font.Cursiv);
    // The same widths at every resolution: the layout is measured at 96 dpi and drawn at others.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

int LatimeText(const TKvoFont& font, std::string_view text) {
    return Metrici(font).horizontalAdvance(Q(text));
}

int InaltimeText(const TKvoFont& font) {
    return Metrici(font).height();
}

bool FamilieCompatibilaArial(std::string_view familie) {
    return familie == "Arial" || familie == "Liberation Sans" || familie == "Arimo";
}

void VerificaFontArial() {
    const QFontInfo info(FontQt(TKvoFont{}));
    const std::string familie = S(info.family());
    if (!FamilieCompatibilaArial(familie)) {
        throw Eroare("Fontul \"Arial\" nu este instalat (am gasit \"" + familie +
                     "\"): instalati fonturile Liberation (pachetul fonts-liberation2) ca "
                     "rapoartele sa incapa in pagina asa cum au fost asezate.");
    }
}

namespace {

// The longest start of `cuvant` that, followed by "...", fits `latime`.
QString TaieCuPuncte(const TKvoFont& font, const QString& cuvant, int latime) {
    for (qsizetype n = cuvant.size(); n > 0; --n) {
        const QString t = cuvant.left(n) + QStringLiteral("...");
        if (LatimeText(font, S(t)) <= latime) {
            return t;
        }
    }
    return QStringLiteral("...");
}

} // namespace

std::vector<std::string> ImparteInRanduri(const TKvoFont& font, std::string_view text, int latime,
                                          bool taie) {
    std::vector<std::string> randuri;
    QString rand;
    const QStringList cuvinte = Q(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& cuvant : cuvinte) {
        const QString incercare = rand.isEmpty() ? cuvant : rand + QLatin1Char(' ') + cuvant;
        if (LatimeText(font, S(incercare)) <= latime) {
            rand = incercare;
            continue;
        }
        if (!rand.isEmpty()) {
            randuri.push_back(S(rand));
        }
        rand = cuvant;
        if (taie && LatimeText(font, S(cuvant)) > latime) {
            rand = TaieCuPuncte(font, cuvant, latime);
        }
    }
    if (!rand.isEmpty()) {
        randuri.push_back(S(rand));
    }
    return randuri;
}

} // namespace dds::tiparire
