#pragma once
// A dialog for tests: answers questions from a script and records everything said to the user.

#include "platform/Dialog.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace dds::teste {

class DialogScriptat : public IDialog {
public:
    struct Intrebare {
        std::string Text;
        TButoane Butoane;
        TTipMesaj Tip;
    };
    struct Mesaj {
        std::string Text;
        TTipMesaj Tip;
    };

    TRaspuns Intreaba(const std::string& text, TButoane butoane, TTipMesaj tip) override {
        Intrebari.push_back({text, butoane, tip});
        if (Raspunsuri.empty()) {
            ADD_FAILURE() << "unexpected question: " << text;
            return TRaspuns::Renunt;
        }
        const TRaspuns r = Raspunsuri.front();
        Raspunsuri.pop_front();
        return r;
    }
    void Arata(const std::string& text, TTipMesaj tip) override { Mesaje.push_back({text, tip}); }

    std::deque<TRaspuns> Raspunsuri;
    std::vector<Intrebare> Intrebari;
    std::vector<Mesaj> Mesaje;
};

// A test with a scripted dialog of its own, which it puts into the services of what it tests.
class CuDialog : public ::testing::Test {
protected:
    std::shared_ptr<DialogScriptat> D = std::make_shared<DialogScriptat>();
};

} // namespace dds::teste
