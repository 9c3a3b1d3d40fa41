#pragma once
// Windows has no fork: a test that needs a second process to kill starts this test program again,
// running only the tests of `filtru`, with the environment variable `variabila` set to `valoare`
// for it alone (the child test does its part only when the variable is there).

#ifdef _WIN32

#include "baza/Text.h"
#include "platform/Mediu.h"

#include <gtest/gtest.h>

#include <string>

#include <windows.h>

namespace dds::test {

class ProcesCopil {
public:
    ProcesCopil(const std::string& filtru, const std::string& variabila,
                const std::string& valoare) {
        wchar_t exe[MAX_PATH];
        const DWORD n = GetModuleFileNameW(nullptr, exe, MAX_PATH);
        const std::u16string f = Utf8LaUtf16(filtru);
        std::wstring linie =
            L"\"" + std::wstring(exe, n) + L"\" --gtest_filter=" + std::wstring(f.begin(), f.end());
        PuneVariabilaMediu(variabila, valoare);
        STARTUPINFOW si{};
        si.cb = sizeof si;
        FPornit = CreateProcessW(exe, linie.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                 &si, &FPi) != 0;
        StergeVariabilaMediu(variabila);
        EXPECT_TRUE(FPornit) << filtru;
    }
    ~ProcesCopil() {
        if (FPornit) {
            TerminateProcess(FPi.hProcess, 9);
            WaitForSingleObject(FPi.hProcess, INFINITE);
            CloseHandle(FPi.hThread);
            CloseHandle(FPi.hProcess);
        }
    }
    ProcesCopil(const ProcesCopil&) = delete;
    ProcesCopil& operator=(const ProcesCopil&) = delete;

    bool Pornit() const { return FPornit; }
    // Ends the child at once, as the task manager ends a program, and waits until it is gone.
    void Termina() {
        TerminateProcess(FPi.hProcess, 9);
        WaitForSingleObject(FPi.hProcess, INFINITE);
    }
    // Waits for the child's end; its exit code.
    DWORD Asteapta() {
        WaitForSingleObject(FPi.hProcess, INFINITE);
        DWORD cod = 0;
        GetExitCodeProcess(FPi.hProcess, &cod);
        return cod;
    }

private:
    PROCESS_INFORMATION FPi{};
    bool FPornit = false;
};

} // namespace dds::test

#endif
