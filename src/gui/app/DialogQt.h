#pragma once
// The core's questions and messages as Qt message boxes: the Romanian button texts "Da", "Nu" and
// "Renunt", the icon of the message kind, the application's title, over the active window.

#include "platform/Dialog.h"

#include <QMessageBox>

#include <memory>
#include <optional>
#include <string>

namespace dds {

class DialogQt : public IDialog {
public:
    TRaspuns Intreaba(const std::string& text, TButoane butoane, TTipMesaj tip) override;
    void Arata(const std::string& text, TTipMesaj tip) override;

    // The box of a question (with its buttons) or of a message (with "OK"), not shown yet.
    static std::unique_ptr<QMessageBox> Caseta(const std::string& text, TTipMesaj tip,
                                               std::optional<TButoane> butoane,
                                               QWidget* parinte = nullptr);
    // The answer of a question box closed with a button of the box (none: "Renunt" or, for a
    // Yes/No question, "Nu").
    static TRaspuns Raspuns(QMessageBox::StandardButton buton, TButoane butoane);
};

} // namespace dds
