// Reading the styles folder: file-name order, bad files skipped, the shipped
// styles the build writes next to the program.
#include "app/style_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "app/perspective_draw.h"
#include "scene/sx_classes_filter.h"
#include "style_set.h"
#include "style_test_support.h"

namespace {
using namespace styletest;

void WriteStyle(const TTempDir& Dir, const std::string& Name, std::uint32_t Kind) {
    TStyleFileContent content;
    content.Records[6].Kind = Kind;
    WriteFileBytes(Dir.File(Name), WriteStyleFile(content));
}

std::vector<int> KindsOf(const std::vector<std::unique_ptr<TIconStyle>>& Styles) {
    std::vector<int> kinds;
    for (const auto& style : Styles) kinds.push_back(style->Placement.Kind);
    return kinds;
}

TEST(StyleFolder, AnEmptyOrMissingFolderGivesNoStyles) {
    TTempDir dir;
    EXPECT_TRUE(LoadStyles(dir.File("")).empty());
    EXPECT_TRUE(LoadStyles(dir.File("missing")).empty());
}

TEST(StyleFolder, FilesAreReadInNameOrder) {
    TTempDir dir;
    // Written in another order than their names sort in.
    WriteStyle(dir, "b.wisp", 2);
    WriteStyle(dir, "C.wisp", 3);
    WriteStyle(dir, "a.WISP", 1);
    WriteStyle(dir, "A-first.wisp", 0);
    EXPECT_EQ(KindsOf(LoadStyles(dir.File(""))), (std::vector<int>{0, 3, 1, 2}));
}

TEST(StyleFolder, BadFilesAreSkippedAndTheOthersLoad) {
    TTempDir dir;
    WriteStyle(dir, "1.wisp", 1);
    TStyleFileContent older;
    older.Signature = "WI_STYLE_FILE_3";
    WriteFileBytes(dir.File("2.wisp"), WriteStyleFile(older));
    std::vector<std::uint8_t> cut = WriteStyleFile(FaultSampleStyle());
    cut.resize(cut.size() - 3);
    WriteFileBytes(dir.File("3.wisp"), cut);
    WriteFileBytes(dir.File("4.wisp"), {});
    std::filesystem::create_directory(dir.File("5.wisp"));
    std::filesystem::create_symlink(dir.File("nowhere"), dir.File("6.wisp"));
    WriteStyle(dir, "7.txt", 3);
    WriteStyle(dir, "8.wisp", 2);
    std::vector<std::string> skipped;
    EXPECT_EQ(KindsOf(LoadStyles(dir.File(""), &skipped)), (std::vector<int>{1, 2}));
    // What was not listed as a style file is not among them.
    EXPECT_EQ(skipped, (std::vector<std::string>{dir.File("2.wisp"), dir.File("3.wisp"), dir.File("4.wisp")}));
}

TEST(StyleFolder, OnlyRegularFilesAndLinksToThemAreListed) {
    TTempDir dir;
    WriteStyle(dir, "file.wisp", 1);
    std::filesystem::create_symlink(dir.File("file.wisp"), dir.File("link.wisp"));
    // A pipe would hold start-up until something wrote to it.
    ASSERT_EQ(mkfifo(dir.File("pipe.wisp").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir.File("pipe.wisp"), dir.File("pipelink.wisp"));
    std::filesystem::create_directory(dir.File("folder.wisp"));
    std::filesystem::create_symlink(dir.File("nowhere"), dir.File("dangling.wisp"));
    EXPECT_EQ(StyleFileNames(dir.Path()), (std::vector<std::string>{dir.File("file.wisp"), dir.File("link.wisp")}));
}

// What the generator writes for the fault tests: the sound sample and its
// damaged copies, read from files.
TEST(StyleFolder, OfTheGeneratorsDamagedFilesNoneAddsAStyle) {
    const std::vector<std::string> names = StyleFileNames(GLYPHARY_FAULT_STYLES_DIR);
    ASSERT_GT(names.size(), 100u);
    const auto styles = LoadStyles(GLYPHARY_FAULT_STYLES_DIR);
    ASSERT_EQ(styles.size(), 1u);
    EXPECT_EQ(styles[0]->Placement.Kind, FaultSampleStyle().Records[6].Kind);
    EXPECT_TRUE(styles[0]->Layer(slMask) && styles[0]->Layer(slTop));
}

TEST(StyleFolder, TheStylesFolderLiesNextToTheProgram) {
    EXPECT_EQ(StylesFolderOf("/opt/glyphary/bin/glyphary"), "/opt/glyphary/bin/styles/");
}

// The styles the build draws: every kind and every layer, one plain style.
TEST(ShippedStyles, CoverEveryKindAndLayer) {
    const std::vector<std::string> names = StyleFileNames(GLYPHARY_STYLES_DIR);
    auto styles = LoadStyles(GLYPHARY_STYLES_DIR);
    ASSERT_GE(styles.size(), 6u);
    ASSERT_EQ(styles.size(), names.size());
    EXPECT_EQ(std::filesystem::path(names.front()).filename(), "01-plain.wisp");
    const TIconStyle& plain = *styles.front();
    EXPECT_EQ(plain.Placement.Kind, 0);
    for (int layer = 0; layer < StyleLayerCount; ++layer) EXPECT_FALSE(plain.Layer(static_cast<TStyleLayer>(layer)));

    std::set<int> kinds, layers;
    for (std::size_t i = 0; i < styles.size(); ++i) {
        const TIconStyle& style = *styles[i];
        kinds.insert(style.Placement.Kind);
        for (int layer = 0; layer < StyleLayerCount; ++layer) {
            const TsxBitmap* image = style.Layer(static_cast<TStyleLayer>(layer));
            if (!image) continue;
            layers.insert(layer);
            EXPECT_EQ(image->Width(), 256) << names[i];
            EXPECT_EQ(image->Height(), 256) << names[i];
        }
        if (style.Placement.Kind == 1) {
            TPerspectiveQuad quad;
            for (int k = 0; k < 8; ++k) quad[k] = style.Placement.Quad[k] * 256.0;
            EXPECT_TRUE(IsDrawableQuad(quad)) << names[i];
        }
        if (const TsxBitmap* texture = style.Layer(slTexture)) {
            EXPECT_EQ(PixelAt(*texture, 0, 0)[0], 128) << names[i];
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(layers, (std::set<int>{slTexture, slMask, slStyle, slTop, slShadow}));
}

// The generator stops, rather than write a layer it could not encode as an
// empty picture that would read as a damaged style.
TEST(ShippedStyles, ALayerTheCodecCannotEncodeIsAnError) {
    struct TNoCodec {
        TsxFilterClass Saved = DefaultFilterClass;
        TNoCodec() { DefaultFilterClass = nullptr; }
        ~TNoCodec() { DefaultFilterClass = Saved; }
    };
    TsxBitmap layer(4, 4);
    TNoCodec none;
    EXPECT_THROW(artwork::EncodePng(layer), Exception);
}

}  // namespace
