// The main window read from its stored form for a test: a styles folder of
// the test's own, pictures the test draws, and the dialogs and message boxes
// answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "platform/rtl/object.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_box.h"
#include "scene/sx_classes_bitmap.h"
#include "tests/app/icon_test_support.h"

namespace mainform {

// Pixels in memory order R, G, B, A read as one number.
inline constexpr std::uint32_t Red = 0xFF0000FF;
inline constexpr std::uint32_t Green = 0xFF00FF00;
inline constexpr std::uint32_t Blue = 0xFFFF0000;
inline constexpr std::uint32_t White = 0xFFFFFFFF;

// Writes a Width x Height PNG whose quarters are red and green above, blue
// and white below.
inline void WriteQuartersPicture(const std::string& FileName, int Width, int Height) {
    TOwned<TsxBitmap> picture(new TsxBitmap(Width, Height));
    for (int y = 0; y < Height; ++y) {
        std::uint32_t* row = picture->GetScanline(y);
        for (int x = 0; x < Width; ++x)
            row[x] = y < Height / 2 ? (x < Width / 2 ? Red : Green) : (x < Width / 2 ? Blue : White);
    }
    ASSERT_TRUE(picture->SaveToFile(FileName));
}

// Writes a large picture quickly: one grey JPEG.
inline void WritePlainPicture(const std::string& FileName, int Width, int Height) {
    TOwned<TsxBitmap> picture(new TsxBitmap(Width, Height));
    picture->Clear(0xFF808080);
    ASSERT_TRUE(picture->SaveToFile(FileName));
}

inline std::uint32_t PixelAt(TsxBitmap& Bitmap, int X, int Y) { return Bitmap.GetScanline(Y)[X]; }

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        TfrmMain::SetStylesFolder(Styles.Path());
        SetMessageBoxAnswerer([this](const TMessageBoxRequest& Request) {
            Messages.push_back(Request.Text);
            return mrOk;
        });
        SetFileDialogChooser([this](const TOpenDialog& Dialog) {
            Proposed.push_back(Dialog.FileName());
            StartFolders.push_back(Dialog.InitialDir());
            return NextAnswer;
        });
    }
    void TearDown() override {
        Form.reset();
        TfrmMain::SetStylesFolder({});
        SetMessageBoxAnswerer({});
        SetFileDialogChooser({});
    }

    // The window read from its stored form, after FormCreate. What it told
    // while it was made goes to StartupMessages; Messages starts empty.
    TfrmMain& Open() {
        Form.reset(CreateForm<TfrmMain>(nullptr, "frmmain"));
        StartupMessages = std::move(Messages);
        Messages.clear();
        return *Form;
    }
    // The window with a Width x Height quarters picture as its start-up
    // picture (a PNG under the start-up picture's name, so its colours stay exact).
    TfrmMain& OpenWith(int Width, int Height) {
        WriteQuartersPicture(Styles.File("default.png"), Width, Height);
        std::filesystem::rename(Styles.File("default.png"), Styles.File("default.jpg"));
        return Open();
    }
    TfrmMain& OpenWithPlain(int Width, int Height) {
        WritePlainPicture(Styles.File("default.jpg"), Width, Height);
        return Open();
    }

    icontest::TTempDir Styles;
    icontest::TTempDir Work;
    TOwned<TfrmMain> Form;
    std::vector<std::string> Messages;
    std::vector<std::string> StartupMessages;
    // What the next file dialog answers, and the names and folders the dialogs proposed.
    TFileDialogAnswer NextAnswer = TFileDialogAnswer::Cancelled();
    std::vector<std::string> Proposed;
    std::vector<std::string> StartFolders;
};

}  // namespace mainform
