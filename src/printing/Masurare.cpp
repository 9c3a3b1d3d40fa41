/*
 * Measures text in layout units and breaks it into lines that fit a width. Fonts are measured on a
 * one-pixel image set to the layout resolution, and the metrics are cached per font, so
 * LatimeText, which the line breaking calls for each attempt, stays cheap. A separate check
 * reports when Arial is replaced by a font of another family.
 */
#include "printing/Masurare.h"

#include "baza/Eroare.h"
#include "qtplatform/InfatisareQt.h"
#include "qtplatform/TextQt.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

#include <map>
#include <tuple>
#include <vector>

namespace dds::tiparire {

QFont FontRaport(const TKvoFont& font, int puncte) {
    QFont f = FontQt(font, puncte);
    // Hinting would round letter widths to the pixels of each device, and lines measured here
    // would then differ in width when drawn at another resolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

bool FamilieCompatibilaArial(std::string_view familie) {
    return familie == "Arial" || familie == "Liberation Sans" || familie == "Arimo";
}

void VerificaFontArial() {
    // QFontInfo gives the family Qt really picked, while QFont would only repeat the one
    // requested.
    const QFontInfo info(FontRaport(TKvoFont{}));
    const std::string familie = S(info.family());
    if (!FamilieCompatibilaArial(familie)) {
        throw Eroare("Fontul \"Arial\" nu este instalat (am gasit \"" + familie +
                     "\"): instalati fonturile Liberation (pachetul fonts-liberation2) ca "
                     "rapoartele sa incapa in pagina asa cum au fost asezate.");
    }
}

TMasurare::TMasurare() : Dispozitiv(1, 1, QImage::Format_RGB32) {
    // 96 / 0.0254 m = 3779.5, rounded up.
    const int puncteMetru = 3780; // 96 dots per inch
    Dispozitiv.setDotsPerMeterX(puncteMetru);
    Dispozitiv.setDotsPerMeterY(puncteMetru);
}

const QFontMetrics& TMasurare::Metrici(const TKvoFont& font) const {
    // The colour is left out of the key because it does not change widths. References into a
    // std::map survive later insertions, so a returned one stays valid as the cache grows.
    const auto cheie = std::make_tuple(font.Nume, font.Marime, font.Aldin, font.Cursiv);
    auto it = Cache.find(cheie);
    if (it == Cache.end()) {
        it = Cache.emplace(cheie, QFontMetrics(FontRaport(font), &Dispozitiv)).first;
    }
    return it->second;
}

int TMasurare::LatimeText(const TKvoFont& font, std::string_view text) const {
    return Metrici(font).horizontalAdvance(Q(text));
}

int TMasurare::InaltimeText(const TKvoFont& font) const {
    return Metrici(font).height();
}

// The longest start of `cuvant` that, followed by "...", fits `latime`.
QString TMasurare::TaieCuPuncte(const TKvoFont& font, const QString& cuvant, int latime) const {
    for (qsizetype n = cuvant.size(); n > 0; --n) {
        const QString t = cuvant.left(n) + QStringLiteral("...");
        if (LatimeText(font, S(t)) <= latime) {
            return t;
        }
    }
    // Returned even when the dots alone are wider than `latime`.
    return QStringLiteral("...");
}

std::vector<std::string> TMasurare::ImparteInRanduri(const TKvoFont& font, std::string_view text,
                                                     int latime, bool taie) const {
    std::vector<std::string> randuri;
    QString rand;
    // Runs of blanks count as one, and an empty text gives no lines.
    const QStringList cuvinte = Q(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& cuvant : cuvinte) {
        const QString incercare = rand.isEmpty() ? cuvant : rand + QLatin1Char(' ') + cuvant;
        if (LatimeText(font, S(incercare)) <= latime) {
            rand = incercare;
            continue;
        }
        // If each character took one unit, "ab cd efgh" at width 5 would keep "ab cd", store it
        // when "efgh" no longer fits, and give two lines.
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
