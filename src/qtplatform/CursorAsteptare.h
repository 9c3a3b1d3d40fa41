#pragma once
// The hourglass pointer for the lifetime of an object: the previous pointer comes back on every
// exit, also when an error leaves the scope. Header-only, for the programs that link Qt's GUI.

#include <QGuiApplication>

namespace dds {

class CursorAsteptare {
public:
    CursorAsteptare() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorAsteptare() { QGuiApplication::restoreOverrideCursor(); }
    CursorAsteptare(const CursorAsteptare&) = delete;
    CursorAsteptare& operator=(const CursorAsteptare&) = delete;
};

} // namespace dds
