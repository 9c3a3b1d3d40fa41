#pragma once
// A reporting month, January (1) to December (12). A number becomes a month once, where it comes
// in (a menu, a command line, a setting), and is checked there with one message; past that point
// a month is always valid and is written with two digits where a key or a table name needs it.

#include <compare>
#include <string>

namespace dds {

class Luna {
public:
    // Fails with "Luna %d nu este intre 1 si 12" outside 1 to 12.
    explicit Luna(int numar);

    int Numar() const { return numar_; }
    // "01" to "12".
    std::string DouaCifre() const;
    // The quarter the month is in, 1 to 4.
    int Trimestru() const { return (numar_ - 1) / 3 + 1; }

    friend auto operator<=>(Luna, Luna) = default;

private:
    int numar_;
};

} // namespace dds
