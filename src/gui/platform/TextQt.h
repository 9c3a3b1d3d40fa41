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

} // namespace dds
