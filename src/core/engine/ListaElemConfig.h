#pragma once
// Split rules: how a chapter's payments are divided between civil servants, contract staff and
// other personnel. Shares are in hundredths of a percent (10000 = 100 %); three zero shares mean
// that the values are typed by the user rather than computed.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dds {

class TReader;
class TWriter;

struct TElemConfig {
    std::string Cap; // four letters or digits (5102), or "*" for every other chapter
    std::int32_t Pr1 = 0;
    std::int32_t Pr2 = 0;
    std::int32_t Pr3 = 0;

    // "*" for "*", DoarLitereSiCifre(Cap) otherwise.
    std::string Cheie() const;
    bool Explicit() const { return Pr1 == 0 && Pr2 == 0 && Pr3 == 0; }

    void Read(TReader& r);
    void Write(TWriter& w) const;
};

class TListaElemConfig {
public:
    TListaElemConfig() = default;
    TListaElemConfig(const TListaElemConfig& alta) { CopiazaDin(alta); }
    TListaElemConfig& operator=(const TListaElemConfig& alta) {
        CopiazaDin(alta);
        return *this;
    }

    // Adds a rule under its key; an empty chapter or a key already present is refused and the
    // list is left as it was.
    TElemConfig& Add(const TElemConfig& regula);
    // Removes the rule (found by address) from the list and the index.
    void Delete(const TElemConfig* regula);
    void Clear();
    // Replaces the content by a copy of the other list, made through the stream format.
    void CopiazaDin(const TListaElemConfig& alta);
    // The rule with exactly this key, or nullptr.
    TElemConfig* CuCheia(const std::string& cheie) const;

    // Stream format: integer 0, integer n, n rules (integer 0, Cap, Pr1, Pr2, Pr3).
    // A wrong version fails with "Versiune incompatibila"; rules with an empty chapter are dropped.
    // A failed read leaves the list as it was.
    void Read(TReader& r);
    void Write(TWriter& w) const;

    std::size_t Count() const { return Elemente.size(); }
    const TElemConfig& operator[](std::size_t i) const { return *Elemente[i]; }
    TElemConfig& operator[](std::size_t i) { return *Elemente[i]; }

private:
    std::vector<std::unique_ptr<TElemConfig>> Elemente;
    std::map<std::string, TElemConfig*> Index;
};

// The program's defaults: "*" 0 / 10000 / 0 (everything to contract staff) and "5102" explicit.
void PregatesteKvoTrimDefault(TListaElemConfig& lista);

// Keeps the ASCII digits and letters, letters in upper case (02/51.02.01 gives 02510201).
std::string DoarLitereSiCifre(const std::string& text);

} // namespace dds
