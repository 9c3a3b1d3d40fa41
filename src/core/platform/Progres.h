#pragma once
// The wait window of long operations: a title, changing messages, and a busy cursor meanwhile.

#include <memory>
#include <string>

namespace dds {

class IProgres {
public:
    virtual ~IProgres() = default;
    virtual void Incepe(const std::string& titlu) = 0;
    virtual void Mesaj(const std::string& text) = 0;
    virtual void Termina() = 0;
};

// Shows the window for the lifetime of the object, closing it on every exit.
class ProgresVizibil {
public:
    ProgresVizibil(IProgres& progres, const std::string& titlu) : FProgres(progres) {
        FProgres.Incepe(titlu);
    }
    ~ProgresVizibil() { FProgres.Termina(); }
    ProgresVizibil(const ProgresVizibil&) = delete;
    ProgresVizibil& operator=(const ProgresVizibil&) = delete;

private:
    IProgres& FProgres;
};

} // namespace dds
