#pragma once
// A reporting month, January (1) to December (12). A number becomes a month once, where it comes
// in (a menu, a command line, a setting), and is checked there with one message; past that point
// a month is always valid and is written with two digits where a key or a table name needs it.

// moc, reading the headers of the GUI's classes, cannot parse the concepts <compare> brings in.
#ifndef Q_MOC_RUN
#include <compare>
#endif
#include <cstddef>
#include <string>

namespace dds {

class Luna {
public:
    // Fails with "Luna %d nu este intre 1 si 12" outside 1 to 12.
    explicit Luna(int numar);

    int Numar() const { return FNumar; }
    // 0 to 11: the month's place in what the archive keeps per month.
    std::size_t Index() const { return static_cast<std::size_t>(FNumar - 1); }
    // "01" to "12".
    std::string DouaCifre() const;
    // The quarter the month is in, 1 to 4.
    int Trimestru() const { return (FNumar - 1) / 3 + 1; }
    // The first and the last month of its quarter (January and March for February); the
    // quarterly annexes belong to the last one.
    Luna PrimaDinTrimestru() const { return Luna(Trimestru() * 3 - 2); }
    Luna UltimaDinTrimestru() const { return Luna(Trimestru() * 3); }
    bool IncheieTrimestrul() const { return *this == UltimaDinTrimestru(); }

    friend auto operator<=>(Luna, Luna) = default;

private:
    int FNumar;
};

} // namespace dds
