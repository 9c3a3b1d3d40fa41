// The typed value stream alone: the first byte chooses what is read (single values by their type
// byte, a split-rule list, a unit header); whatever was read is written again and must read back
// equal.

#include "Fuzz.h"

#include "engine/ListaElemConfig.h"
#include "engine/ValueStream.h"

#include <variant>
#include <vector>

namespace {

using namespace dds;

using Valoare = std::variant<std::int32_t, bool, Currency, std::string>;

// Reads the next value as its type byte suggests: an integer form is read as an Integer or, every
// other time, as a Currency, which accepts it too.
Valoare CitesteValoare(TReader& r, bool caSuma) {
    switch (r.PeekType()) {
    case 0x02:
    case 0x03:
    case 0x04:
        if (caSuma) {
            return r.ReadCurrency();
        }
        return r.ReadInteger();
    case 0x10:
    case 0x13:
        return r.ReadCurrency();
    case 0x06:
    case 0x0C:
    case 0x12:
    case 0x14:
        return r.ReadString();
    default:
        return r.ReadBoolean();
    }
}

void ScrieValoare(TWriter& w, const Valoare& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) {
        w.WriteInteger(*i);
    } else if (const auto* b = std::get_if<bool>(&v)) {
        w.WriteBoolean(*b);
    } else if (const auto* c = std::get_if<Currency>(&v)) {
        w.WriteCurrency(*c);
    } else {
        w.WriteString(std::get<std::string>(v));
    }
}

Valoare CitesteLaFel(TReader& r, const Valoare& model) {
    if (std::holds_alternative<std::int32_t>(model)) {
        return r.ReadInteger();
    }
    if (std::holds_alternative<bool>(model)) {
        return r.ReadBoolean();
    }
    if (std::holds_alternative<Currency>(model)) {
        return r.ReadCurrency();
    }
    return r.ReadString();
}

void Valori(std::string_view octeti) {
    TReader r(octeti);
    std::vector<Valoare> citite;
    bool caSuma = false;
    fuzz::Citeste([&] {
        while (!r.AtEnd()) {
            citite.push_back(CitesteValoare(r, caSuma));
            caSuma = !caSuma;
        }
    });
    TWriter w;
    for (const Valoare& v : citite) {
        fuzz::Citeste([&] { ScrieValoare(w, v); }); // a text too long to write is refused
    }
    const std::string scrise = w.TakeBytes();
    TReader inapoi(scrise);
    for (const Valoare& v : citite) {
        Valoare din;
        if (!fuzz::Citeste([&] { din = CitesteLaFel(inapoi, v); }) || din != v) {
            fuzz::Incalcare("o valoare scrisa nu se citeste la fel");
        }
    }
}

void ListaReguli(std::string_view octeti) {
    TReader r(octeti);
    TListaElemConfig lista;
    if (!fuzz::Citeste([&] { lista.Read(r); })) {
        return;
    }
    TListaElemConfig copie;
    copie.CopiazaDin(lista);
    TWriter a;
    TWriter b;
    lista.Write(a);
    copie.Write(b);
    if (a.Bytes() != b.Bytes()) {
        fuzz::Incalcare("lista de reguli nu se copiaza la fel");
    }
}

void AntetUnitate(std::string_view octeti) {
    TReader r(octeti);
    TUnitate u(nullptr);
    if (!fuzz::Citeste([&] { u.ReadHeader(r); })) {
        return;
    }
    TWriter w;
    if (!fuzz::Citeste([&] { u.WriteHeader(w); })) {
        return;
    }
    const std::string scris = w.TakeBytes();
    TReader inapoi(scris);
    TUnitate v(nullptr);
    TWriter w2;
    if (!fuzz::Citeste([&] {
            v.ReadHeader(inapoi);
            v.WriteHeader(w2);
        }) ||
        w2.Bytes() != scris) {
        fuzz::Incalcare("antetul unitatii nu se citeste la fel");
    }
}

} // namespace

DDS_FUZZ_INTRARE {
    const std::string_view b = fuzz::Octeti(date, n);
    if (b.empty()) {
        return 0;
    }
    switch (static_cast<unsigned char>(b[0]) % 3) {
    case 0:
        Valori(b.substr(1));
        break;
    case 1:
        ListaReguli(b.substr(1));
        break;
    default:
        AntetUnitate(b.substr(1));
        break;
    }
    return 0;
}
