#pragma once
// The core's texts are UTF-8; these convert them to and from Qt's strings.

#include <QString>

#include <string>
#include <string_view>

namespace dds {

inline QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string S(const QString& text) {
    return text.toStdString();
}

// A text of the system as Qt shows it: its line breaks (CR LF, LF CR or CR) become LF.
inline QString TextQt(std::string_view text) {
    QString t = Q(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace dds
