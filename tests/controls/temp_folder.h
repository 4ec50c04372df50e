// A folder of its own for the files a test makes, removed afterwards, and
// real pictures in it that the default codec reads.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "scene/sx_classes_bitmap.h"

namespace tempfx {

class TTempFolder {
public:
    TTempFolder()
        : FPath(std::filesystem::temp_directory_path() / ("glyphary_controls_test_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(FPath);
    }
    ~TTempFolder() { std::filesystem::remove_all(FPath); }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    std::string File(const std::string& Name, const std::string& Content = "x") const {
        const std::filesystem::path path = FPath / Name;
        std::ofstream(path) << Content;
        return path.string();
    }
    std::string Folder(const std::string& Name) const {
        std::filesystem::create_directories(FPath / Name);
        return (FPath / Name).string();
    }
    // A real picture the codec reads: W x H of one colour (pixel order).
    std::string Picture(const std::string& Name, int W, int H, std::uint32_t Color) const {
        TsxBitmap picture(W, H);
        picture.Clear(Color);
        const std::string path = (FPath / Name).string();
        EXPECT_TRUE(picture.SaveToFile(path));
        return path;
    }
    // A path in the folder, no file made.
    std::string Path(const std::string& Name) const { return (FPath / Name).string(); }

private:
    std::filesystem::path FPath;
};

}  // namespace tempfx
