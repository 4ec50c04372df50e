// Shared by the icon writer suites: small icon images, a temporary folder,
// byte readers, and running outside tools without a shell.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/icon_pixels.h"
#include "tests/support/temp_dir.h"

namespace icontest {

// An owned premultiplied R,G,B,A image.
struct TTestIcon {
    // Size is both width and height; Bytes holds Size * Size * 4 bytes.
    int Size = 0;
    std::vector<std::uint8_t> Bytes;
    // The view borrows Bytes; it stays valid only while the icon lives and Bytes is not resized.
    TIconPixels View() const { return {Size, Size, Bytes.data()}; }
    // No bounds check: x and y must lie in 0 to Size - 1.
    std::uint8_t* Pixel(int x, int y) { return Bytes.data() + (static_cast<std::size_t>(y) * Size + x) * 4; }
};

inline TTestIcon FilledIcon(int Size, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    // Widening to size_t before multiplying keeps the byte count from overflowing int.
    TTestIcon icon{Size, std::vector<std::uint8_t>(static_cast<std::size_t>(Size) * Size * 4)};
    for (std::size_t i = 0; i < icon.Bytes.size(); i += 4) {
        icon.Bytes[i] = r;
        icon.Bytes[i + 1] = g;
        icon.Bytes[i + 2] = b;
        icon.Bytes[i + 3] = a;
    }
    return icon;
}

// Gradients under 4 x 4 tiles of transparent, half, mostly and fully opaque
// pixels: runs, literals and every kind of alpha in one picture.
inline TTestIcon PatternIcon(int Size) {
    TTestIcon icon = FilledIcon(Size, 0, 0, 0, 0);
    static constexpr std::uint8_t Alphas[4] = {0, 128, 200, 255};
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // The tile index (x/4 + y/4) % 4 cycles the four alphas in diagonal bands; pixel 5,9
            // gives 1 + 2 = 3, so 255.
            const unsigned a = Alphas[(x / 4 + y / 4) % 4];
            // x * 255 / Size stays below 255 for every x; with Size 256, x = 255 gives 254.
            const unsigned straight[3] = {x * 255u / Size, y * 255u / Size, (x * 7u + y * 3u) & 255u};
            std::uint8_t* p = icon.Pixel(x, y);
            // Premultiplies rounding to the nearest: 255 at alpha 128 gives (32640 + 127) / 255 =
            // 128.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((straight[c] * a + 127) / 255);
            p[3] = static_cast<std::uint8_t>(a);
        }
    }
    return icon;
}

using ::TTempDir;

struct TToolRun {
    bool Started = false;
    int ExitCode = -1;
    std::string Output;  // standard output and error together
};

// Runs Program with Args as separate arguments (no shell) in WorkDir.
inline TToolRun RunTool(const std::string& Program, const std::vector<std::string>& Args, const std::string& WorkDir) {
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(WorkDir));
    // Merged channels let Output hold standard output and error in the order they came.
    process.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments;
    for (const auto& a : Args) arguments << QString::fromStdString(a);
    process.start(QString::fromStdString(Program), arguments);
    TToolRun run;
    // Waits up to ten seconds for the program to start; if it never does, ExitCode stays -1 and
    // Output stays empty.
    run.Started = process.waitForStarted(10000);
    if (!run.Started) return run;
    // Waits up to sixty seconds; the result is not checked.
    process.waitForFinished(60000);
    // A crash reports -1 instead of whatever exitCode holds.
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Output = process.readAll().toStdString();
    return run;
}

// at() throws std::out_of_range on a short buffer, so a bad offset fails the test instead of
// reading past the end.
inline std::uint32_t ReadBE32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b.at(at)} << 24) | (std::uint32_t{b.at(at + 1)} << 16) | (std::uint32_t{b.at(at + 2)} << 8) |
           b.at(at + 3);
}
inline std::uint16_t ReadBE16(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The bytes are promoted to int before shifting, so the high byte keeps its bits.
    return static_cast<std::uint16_t>((b.at(at) << 8) | b.at(at + 1));
}
inline std::uint32_t ReadLE32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b.at(at) | (std::uint32_t{b.at(at + 1)} << 8) | (std::uint32_t{b.at(at + 2)} << 16) |
           (std::uint32_t{b.at(at + 3)} << 24);
}
inline std::uint16_t ReadLE16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | (b.at(at + 1) << 8));
}
// Reads four bytes from at as a string; at() is not used here, so the caller must keep at + 4
// within the buffer.
inline std::string FourCC(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

}  // namespace icontest
