#include "monthly/Reguli.h"

#include "engine/Eroare.h"

namespace dds {

const TElemConfig* RegulaDinLista(const TListaElemConfig& lista, const std::string& cheie) {
    if (const TElemConfig* r = lista.CuCheia(cheie)) {
        return r;
    }
    return lista.CuCheia("*");
}

const TElemConfig& RegulaEfectiva(const std::string& item, const TListaElemConfig& program,
                                  const TListaElemConfig& unitate, const TListaElemConfig& luna) {
    std::string cheie = DoarLitereSiCifre(item);
    if (cheie.size() == 6) {
        cheie = cheie.substr(2, 4);
    }
    for (const TListaElemConfig* lista : {&luna, &unitate, &program}) {
        if (const TElemConfig* r = RegulaDinLista(*lista, cheie)) {
            return *r;
        }
    }
    throw Eroare("UPS - nu exista nicio regula de calcul pentru " + item);
}

} // namespace dds
