/*
 * Builds the fixed catalogue of expense and staff rows and answers lookups on it by identifier, by
 * printed row number and by parent line. The constructor appends the rows through A and then calls
 * FinalizeazaConstructia, which has GenId work out the identifier of each row. The lookups compare
 * those stored identifiers, so they are meaningful only after that step. The hierarchy is not
 * stored: Copii derives it from identifier prefixes. A separate function at the end turns budget
 * codes into names.
 */
#include "monthly/LiniiTabelLunar.h"

#include "baza/Eroare.h"
#include "engine/ListaElemConfig.h"

#include <set>

namespace dds {

// Computes the identifier without storing it, which lets FinalizeazaConstructia try all the lines
// before changing one. A catalogue row fills only one of the three codes, so joining them gives
// that code stripped: 10.01.01 becomes 100101.
std::string TLinieTabelLunar::GenId(int& num_fara_id) const {
    std::string id = DoarLitereSiCifre(Titlu + Articol + Alineat);
    if (!id.empty()) {
        return id;
    }
    // A codeless line that already has an identifier keeps it and leaves the counter alone, so
    // finalizing again does not renumber it.
    id = DoarLitereSiCifre(id_construit);
    if (!id.empty()) {
        return id;
    }
    id = std::to_string(num_fara_id);
    // Counter 7 gives 0007; a number of four or more digits is left as it is.
    if (id.size() < 4) {
        id.insert(0, 4 - id.size(), '0');
    }
    ++num_fara_id;
    return id;
}

TListaLiniiTabelLunar::TListaLiniiTabelLunar() {
    A("10", "", "", "CHELTUIELI DE PERSONAL", "01");
    A("", "10.01", "", "Cheltuieli cu salariile in bani", "02");
    A("", "", "10.01.01", "Salarii de baza", "03");
    A("", "", "10.01.02", "Salarii de merit", "04");
    A("", "", "10.01.03", "Indemnizatii de conducere", "05");
    A("", "", "10.01.04", "Spor de vechime", "06");
    A("", "", "10.01.05", "Spor pentru conditii de munca", "07");
    A("", "", "10.01.06", "Alte sporuri", "08");
    A("", "", "10.01.07", "Ore suplimentare", "09");
    A("", "", "10.01.08", "Fond de premii, din care:", "10");
    // Having no code, this row takes the first counter value, 0001. It is therefore not a child of
    // 10.01.08 (100108) for Copii, although it is printed beneath it.
    A("", "", "", "  premiul anual", "11");
    A("", "", "10.01.09", "Prima de vacanta", "12");
    A("", "", "10.01.10", "Fonduri pentru posturi ocupate prin cumul", "13");
    A("", "", "10.01.11", "Fond aferent platii cu ora", "14");
    A("", "", "10.01.12", "Indemnizatii platite unor persoane din afara unitatii", "15");
    A("", "", "10.01.13", "Indemnizatii de delegare", "16");
    A("", "", "10.01.14", "Indemnizatii de detasare", "17");
    A("", "", "10.01.15", "Alocatii pentru transportul la si de la locul de munca", "18");
    A("", "", "10.01.16", "Alocatii pentru locuinte", "19");
    A("", "", "10.01.30", "Alte drepturi salariale in bani", "32");
    A("", "10.02", "", "Cheltuieli cu salariile in natura", "40");
    A("", "", "10.02.01", "Tichete de masa", "41");
    A("", "", "10.02.02", "Norme de hrana", "42");
    A("", "", "10.02.03", "Uniforme si echipament obligatoriu", "43");
    A("", "", "10.02.04", "Locuinta de serviciu folosita de salariat si familia sa", "44");
    A("", "", "10.02.05", "Transportul la si de la locul de munca", "45");
    A("", "", "10.02.30", "Alte drepturi salariale in natura", "70");
    A("", "10.03", "", "Contributii", "71");
    A("", "", "10.03.01", "Contributii de asigurari sociale de stat", "72");
    A("", "", "10.03.02", "Contributii de asigurari de somaj", "73");
    A("", "", "10.03.03", "Contributii de asigurari sociale de sanatate", "74");
    A("", "", "10.03.04",
      "Contributii pentru asigurarile de accidente de munca si boli profesionale", "75");
    A("", "", "10.03.05", "Prime de asigurare de viata platite de angajator pentru angajati", "76");
    A("", "", "10.03.06", "Contributii pentru concedii si indemnizatii", "77");
    A("", "", "10.03.07", "Fond de garantare pentru plata creantelor salariale", "78");
    // The codeless rows from here on get 0002 to 0007 by position. Inserting or moving a codeless
    // row shifts the identifiers of those after it.
    A("", "", "", "Numarul de posturi aprobate", "80");
    A("", "", "", "Numarul de posturi ocupate", "81");
    A("", "", "", "Numarul de posturi vacante", "83");
    A("", "", "", "Numarul mediu de posturi remunerate", "84");
    A("", "", "", "Numarul de posturi ocupate de persoane care cumuleaza pensia cu salariul", "85");
    A("", "", "", "Numar de consilieri locali", "86");
    FinalizeazaConstructia();
}

// The new line has no identifier until FinalizeazaConstructia runs. Each line is allocated
// separately, so the returned reference stays valid as the list grows.
TLinieTabelLunar& TListaLiniiTabelLunar::A(const std::string& titlu, const std::string& articol,
                                           const std::string& alineat, const std::string& denumire,
                                           const std::string& rand) {
    auto linie = std::make_unique<TLinieTabelLunar>();
    linie->Titlu = titlu;
    linie->Articol = articol;
    linie->Alineat = alineat;
    linie->Denumire = denumire;
    linie->Rand = rand;
    Linii.push_back(std::move(linie));
    return *Linii.back();
}

void TListaLiniiTabelLunar::FinalizeazaConstructia() {
    // First pass only checks, so that a refused catalogue keeps its identifiers.
    int num_fara_id = 1;
    std::set<std::string> generate;
    for (const auto& linie : Linii) {
        const std::string id = linie->GenId(num_fara_id);
        // Codes that differ only in punctuation collide here: 10.01 and 1001 both give 1001.
        if (!generate.insert(id).second) {
            throw Eroare("Am generat a doua oara id-ul " + id);
        }
    }
    // The counter restarts so that this pass assigns exactly the identifiers checked above.
    num_fara_id = 1;
    for (const auto& linie : Linii) {
        linie->id_construit = linie->GenId(num_fara_id);
    }
}

// Row numbers are compared as text, so "2" does not find "02". They also have gaps (19 is followed
// by 32), so a row number cannot serve as an index.
std::string TListaLiniiTabelLunar::IdRand(const std::string& rand) const {
    for (const auto& linie : Linii) {
        if (linie->Rand == rand) {
            return linie->id_construit;
        }
    }
    throw Eroare("Randul " + rand + " nu exista!");
}

// The list keeps ownership of the line returned.
const TLinieTabelLunar* TListaLiniiTabelLunar::LiniaCuId(const std::string& id) const {
    for (const auto& linie : Linii) {
        if (linie->id_construit == id) {
            return linie.get();
        }
    }
    return nullptr;
}

// For 10 the shortest longer match has four characters, giving 1001, 1002 and 1003 but not 100101;
// for 1001 it gives 100101 to 100130. A line with nothing below it yields an empty list.
std::vector<const TLinieTabelLunar*>
TListaLiniiTabelLunar::Copii(const TLinieTabelLunar& linie) const {
    const std::string& x = linie.id_construit;
    // Requiring a strictly longer identifier keeps the line from being its own child.
    const auto urmas = [&x](const std::string& id) {
        return id.size() > x.size() && id.compare(0, x.size(), x) == 0;
    };
    // Zero means that no descendant has been found yet.
    std::size_t lungime = 0;
    for (const auto& l : Linii) {
        if (urmas(l->id_construit) && (lungime == 0 || l->id_construit.size() < lungime)) {
            lungime = l->id_construit.size();
        }
    }
    std::vector<const TLinieTabelLunar*> copii;
    for (const auto& l : Linii) {
        if (urmas(l->id_construit) && l->id_construit.size() == lungime) {
            copii.push_back(l.get());
        }
    }
    return copii;
}

// The match is on the exact text, so "2" is not taken for "02" and comes back unchanged.
std::string DenumireTipBuget(const std::string& cod) {
    static const std::pair<const char*, const char*> kTipuri[] = {
        {"01", "Buget de stat"},
        {"02", "Buget local"},
        {"06", "Buget credit externe"},
        {"07", "Buget credite interne"},
        {"08", "Buget fondurilor externe nerambursabile"},
        {"10", "Buget de venituri proprii+subventii"},
        {"11", "Buget in afara bugetului local"},
        {"15", "Buget de venituri proprii"},
    };
    for (const auto& [c, nume] : kTipuri) {
        if (cod == c) {
            return nume;
        }
    }
    return cod;
}

} // namespace dds
