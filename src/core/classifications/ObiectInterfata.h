#pragma once
// The base of an object behind the interfaces of InterfeteClasificatii.h: reference counting, and
// the query that answers INecunoscut and each interface listed by its identifier. A provider builds
// its objects on it; an object is made with one reference, which `new` hands to the caller.

#include "classifications/InterfeteClasificatii.h"

#include <atomic>
#include <cstdint>

namespace dds {

// An object implementing the interface I, answering to INecunoscut and to each interface of
// `Raspunsuri` (I itself or bases of I that have an identifier).
template <typename I, typename... Raspunsuri> class TObiectInterfata : public I {
public:
    TObiectInterfata() = default;
    TObiectInterfata(const TObiectInterfata&) = delete;
    TObiectInterfata& operator=(const TObiectInterfata&) = delete;

    bool QueryInterface(const IdInterfata& id, void** obiect) override {
        void* gasit = nullptr;
        if (id == INecunoscut::Id) {
            gasit = static_cast<INecunoscut*>(static_cast<I*>(this));
        }
        ((gasit == nullptr && id == Raspunsuri::Id
              ? (gasit = static_cast<Raspunsuri*>(static_cast<I*>(this)), true)
              : false),
         ...);
        if (obiect != nullptr) {
            *obiect = gasit;
        }
        if (gasit == nullptr || obiect == nullptr) {
            return false;
        }
        AddRef();
        return true;
    }
    std::uint32_t AddRef() override { return ++FRef; }
    std::uint32_t Release() override {
        const std::uint32_t r = --FRef;
        if (r == 0) {
            delete this;
        }
        return r;
    }

protected:
    virtual ~TObiectInterfata() = default;

private:
    std::atomic<std::uint32_t> FRef{1};
};

} // namespace dds
