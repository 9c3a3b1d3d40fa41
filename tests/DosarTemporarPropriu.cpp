// Every test process works in a temporary folder of its own: before any test runs, a new folder
// is made inside the system's temporary folder and becomes the temporary folder of the process
// (and of the programs it starts); it goes, with what was left in it, when the process ends. Tests
// run side by side at full parallelism and never meet on a name in the shared folder.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

class DosarTemporarPropriu {
public:
    DosarTemporarPropriu() {
        std::error_code ec;
        const fs::path baza = fs::temp_directory_path(ec);
        if (ec) {
            return;
        }
#ifdef _WIN32
        for (int i = 0; i < 1000 && FDosar.empty(); ++i) {
            const fs::path d =
                baza / ("dds-test-" + std::to_string(_getpid()) + "-" + std::to_string(i));
            if (fs::create_directory(d, ec)) {
                FDosar = d;
            }
        }
        if (!FDosar.empty()) {
            _wputenv_s(L"TMP", FDosar.c_str());
            _wputenv_s(L"TEMP", FDosar.c_str());
        }
#else
        std::string model = (baza / "dds-test-XXXXXX").string();
        if (::mkdtemp(model.data()) != nullptr) {
            FDosar = model;
            ::setenv("TMPDIR", model.c_str(), 1);
        }
#endif
    }
    ~DosarTemporarPropriu() {
        if (!FDosar.empty()) {
            std::error_code ec;
            fs::remove_all(FDosar, ec);
        }
    }
    DosarTemporarPropriu(const DosarTemporarPropriu&) = delete;
    DosarTemporarPropriu& operator=(const DosarTemporarPropriu&) = delete;

private:
    fs::path FDosar;
};

const DosarTemporarPropriu dosar;

} // namespace
