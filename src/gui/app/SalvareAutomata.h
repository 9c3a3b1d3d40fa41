#pragma once
// When the main window saves the archive by itself: after more than 50 stored-value edits, once at
// least ten minutes have passed since the last automatic save (or since start-up). A steady typist
// thus loses at most about ten minutes of work; a few edits now and then never cause a save.
// Time is read from the clock of the window's document, so tests set it.

#include <cstdint>

namespace dds {

class ICeas;

class TSalvareAutomata {
public:
    static constexpr int kEditari = 50;
    static constexpr std::int64_t kIntervalMs = 10 * 60 * 1000;

    // Starts a new interval now: at start-up and after an automatic save was made or attempted
    // (so a failing disk is reported once per interval rather than at every edit).
    void Porneste(ICeas& ceas);
    // Counts one edit; true when a save is due.
    bool Editare(ICeas& ceas);

    int ActiveCount = 0;
    std::int64_t LastSave = 0; // the clock's Milisecunde() at the last automatic save
};

} // namespace dds
