// A folder of its own for the files a test makes, removed afterwards, with
// the files and real pictures (which the default codec reads) made in it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scene/sx_classes_bitmap.h"
#include "tests/support/temp_dir.h"

namespace tempfx {

class TTempFolder {
public:
    std::string File(const std::string& Name, const std::string& Content = "x") const {
        const std::string path = FDir.File(Name);
        std::ofstream(path) << Content;
        return path;
    }
    // A file of the bytes given.
    std::string Bytes(const std::string& Name, const std::vector<std::uint8_t>& Content) const {
        const std::string path = FDir.File(Name);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(Content.data()), static_cast<std::streamsize>(Content.size()));
        return path;
    }
    std::string Folder(const std::string& Name) const {
        std::filesystem::create_directories(FDir.File(Name));
        return FDir.File(Name);
    }
    // A real picture the codec reads: W x H of one colour (pixel order).
    std::string Picture(const std::string& Name, int W, int H, std::uint32_t Color) const {
        TsxBitmap picture(W, H);
        picture.Clear(Color);
        const std::string path = FDir.File(Name);
        EXPECT_TRUE(picture.SaveToFile(path));
        return path;
    }
    // Picture without its last Missing bytes, as an interrupted copy leaves it.
    std::string CutPicture(const std::string& Name, int W, int H, std::uintmax_t Missing) const {
        TsxBitmap picture(W, H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) picture.Bits()[y * W + x] = 0xFF000000u | std::uint32_t(x * 5) << 8 | std::uint32_t(y * 7);
        const std::string path = FDir.File(Name);
        EXPECT_TRUE(picture.SaveToFile(path));
        std::filesystem::resize_file(path, std::filesystem::file_size(path) - Missing);
        return path;
    }
    // A path in the folder, no file made.
    std::string Path(const std::string& Name) const { return FDir.File(Name); }

private:
    TTempDir FDir;
};

}  // namespace tempfx
