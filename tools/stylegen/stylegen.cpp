// Writes the shipped icon styles into a folder, or (--faults) the fault
// sample style and its damaged copies.
//   glyphary_stylegen FOLDER
//   glyphary_stylegen --faults FOLDER
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/all_units.h"
#include "platform/rtl/units.h"
#include "platform/ui/application.h"
#include "style_set.h"

namespace {

// Existing files are truncated. Success is checked after close, so a failed open, write or flush
// all leave the stream false and report the name.
bool WriteFile(const std::filesystem::path& Name, const std::vector<std::uint8_t>& Bytes) {
    std::ofstream file(Name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
    file.close();
    if (file) return true;
    std::fprintf(stderr, "glyphary_stylegen: cannot write %s\n", Name.c_str());
    return false;
}

// Stops at the first failed file and leaves earlier files in place. ShippedStyles needs the units,
// so main initialises them first.
bool WriteShipped(const std::filesystem::path& Folder) {
    for (const TShippedStyle& style : ShippedStyles())
        if (!WriteFile(Folder / style.FileName, WriteStyleFile(style.Content))) return false;
    return true;
}

// Writes sample.wisp first, then each damaged copy as its name plus ".wisp". The first failure
// stops the rest.
bool WriteFaults(const std::filesystem::path& Folder) {
    const TStyleFileContent sample = FaultSampleStyle();
    if (!WriteFile(Folder / "sample.wisp", WriteStyleFile(sample))) return false;
    for (const TFaultyStyleFile& fault : FaultyStyleFiles(sample))
        if (!WriteFile(Folder / (fault.Name + ".wisp"), fault.Bytes)) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Only two forms pass: a lone folder, or "--faults" and a folder. A lone "--faults" is taken
    // as the folder name.
    const bool faults = argc == 3 && std::strcmp(argv[1], "--faults") == 0;
    if (argc != 2 && !faults) {
        std::fprintf(stderr, "usage: glyphary_stylegen [--faults] FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[argc - 1];
    std::error_code ec;
    // Errors land in ec and are ignored; a folder that can't be made shows up as a write failure.
    std::filesystem::create_directories(folder, ec);
    CreatePlatformApplication(argc, argv);
    RegisterAllUnits();
    InitializeUnits();
    bool written = false;
    // Catching here lets the units finalise and the application be destroyed before exit; exit
    // code 0 means all files written.
    try {
        written = faults ? WriteFaults(folder) : WriteShipped(folder);
    } catch (const std::exception& E) {
        std::fprintf(stderr, "glyphary_stylegen: %s\n", E.what());
    }
    FinalizeUnits();
    DestroyPlatformApplication();
    return written ? 0 : 1;
}
