// Reading one style file: the seventh record makes the style, the others are
// only consumed; damaged files add nothing.
#include "app/style_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "style_set.h"
#include "style_test_support.h"
#include "tests/scene/fake_codec.h"

namespace {
using namespace styletest;

enum { Texture, Mask, Style, Top, Shadow };

TEST(StyleFile, TheSeventhRecordMakesTheStyle) {
    TStyleFileContent content;
    content.EntryCount = 3;
    for (int i = 0; i < 8; ++i) {
        content.Records[i].Kind = static_cast<std::uint32_t>(i);
        content.Records[i].Angle = static_cast<float>(i * 10);
        // Layers in the other records are skipped over, not read into the style.
        if (i != 6) content.Records[i].Layers[Top] = SolidLayer(8, Red);
    }
    content.Records[6].Quad = {0.1f, 0.2f, 0.9f, 0.1f, 0.8f, 0.9f, 0.2f, 0.7f};
    content.Records[6].ShiftX = 0.25f;
    content.Records[6].ShiftY = -0.5f;
    auto style = ReadStyle(content);
    ASSERT_TRUE(style);
    EXPECT_EQ(style->Placement.Kind, 6);
    EXPECT_EQ(style->Placement.Angle, 60);
    EXPECT_EQ(style->Placement.Quad, content.Records[6].Quad);
    EXPECT_EQ(style->Placement.ShiftX, 0.25f);
    EXPECT_EQ(style->Placement.ShiftY, -0.5f);
    for (int layer = 0; layer < StyleLayerCount; ++layer)
        EXPECT_EQ(style->Layer(static_cast<TStyleLayer>(layer)), nullptr) << layer;
}

TEST(StyleFile, ARecordWithoutLayersStillMakesAStyle) {
    auto style = ReadStyle(TStyleFileContent{});
    ASSERT_TRUE(style);
    EXPECT_EQ(style->Placement.Kind, 0);
    const TIconLayers layers = style->LayersFor(cpIcon);
    EXPECT_FALSE(layers.Texture || layers.Mask || layers.Style || layers.Top);
}

TEST(StyleFile, OnlyTheLowestByteOfTheKindCounts) {
    TStyleFileContent content;
    content.Records[6].Kind = 257;
    EXPECT_EQ(ReadStyle(content)->Placement.Kind, 1);
}

TEST(StyleFile, EveryLayerIsKeptAt256PixelsAndAs48Pixels) {
    TStyleFileContent content;
    const TRgba colours[5] = {Red, Green, Blue, White, {0, 0, 0, 255}};
    // Smaller, larger and as large as the icon.
    const int sizes[5] = {64, 300, 256, 1024, 17};
    for (int layer = 0; layer < 5; ++layer) content.Records[6].Layers[layer] = SolidLayer(sizes[layer], colours[layer]);
    auto style = ReadStyle(content);
    ASSERT_TRUE(style);
    for (int layer = 0; layer < 5; ++layer) {
        const auto which = static_cast<TStyleLayer>(layer);
        ASSERT_TRUE(style->Layer(which) && style->Layer48(which)) << StyleLayerName(which);
        ASSERT_EQ(style->Layer(which)->Width(), 256) << sizes[layer];
        ASSERT_EQ(style->Layer(which)->Height(), 256) << sizes[layer];
        ASSERT_EQ(style->Layer48(which)->Width(), 48);
        ASSERT_EQ(style->Layer48(which)->Height(), 48);
        for (int at : {0, 128, 255}) EXPECT_EQ(PixelAt(*style->Layer(which), at, at), colours[layer]) << sizes[layer];
        EXPECT_TRUE(Near(PixelAt(*style->Layer48(which), 24, 24), colours[layer], 1));
    }
    const TIconLayers thumbnail = style->LayersFor(cpThumbnail);
    EXPECT_EQ(thumbnail.Style, style->Layer48(slStyle));
    EXPECT_EQ(style->LayersFor(cpIcon).Top, style->Layer(slTop));
}

// Each pixel of the 256-pixel layer is the mean of the part of the stored
// picture it covers, so nothing of the picture is lost and fine detail turns
// into its average colour.
TEST(StyleFile, ALayerOfAnotherSizeIsAreaAveragedToTheWholeIcon) {
    // 768 pixels: a one-pixel checkerboard of white and clear, the bottom-right
    // 96 x 96 opaque blue.
    TsxBitmap picture(768, 768);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 768; ++x)
            picture.GetScanline(y)[x] = x >= 672 && y >= 672 ? 0xFFFF0000 : (x + y) % 2 ? 0xFFFFFFFF : 0;
    TStyleFileContent content;
    content.Records[6].Layers[Style] = TStyleFileLayer{"style", artwork::EncodePng(picture)};
    auto style = ReadStyle(content);
    ASSERT_TRUE(style);
    const TsxBitmap& layer = *style->Layer(slStyle);
    ASSERT_EQ(layer.Width(), 256);
    ASSERT_EQ(layer.Height(), 256);
    // Three by three pixels each: five of one kind and four of the other.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{100, 37}})
        EXPECT_TRUE(Near(PixelAt(layer, x, y), (x + y) % 2 ? TRgba{142, 142, 142, 142} : TRgba{113, 113, 113, 113}, 1))
            << x << ", " << y;
    EXPECT_EQ(PixelAt(layer, 255, 255), Blue) << "the picture's corner is in the layer's corner";
    EXPECT_EQ(PixelAt(layer, 224, 224), Blue);
}

TEST(StyleFile, AStyleWithALayerThatDoesNotDecodeAddsNothing) {
    std::vector<std::uint8_t> cutPng = SolidLayer(64, Red).Picture;
    cutPng.resize(cutPng.size() / 2);
    const std::vector<std::uint8_t> damaged[] = {{'n', 'o', 't', ' ', 'p', 'n', 'g'}, {}, cutPng};
    for (const auto& picture : damaged) {
        TStyleFileContent content;
        content.Records[6].Layers[Mask] = TStyleFileLayer{"mask", picture};
        content.Records[6].Layers[Top] = SolidLayer(4, Blue);
        EXPECT_FALSE(ReadStyle(content)) << picture.size() << " bytes";
        // In a record that makes no style it is only skipped over.
        std::swap(content.Records[6], content.Records[2]);
        EXPECT_TRUE(ReadStyle(content)) << picture.size() << " bytes";
    }
}

// A layer larger than 1024 pixels on a side costs seconds and hundreds of
// megabytes at every recompute; its size is read from the picture's header.
TEST(StyleFile, ALayerLargerThan1024PixelsOnASideIsRefusedBeforeItIsDecoded) {
    struct TCase {
        int Width, Height;
        bool Decoded;
    };
    for (const TCase& c : {TCase{1025, 1, false}, TCase{1, 1025, false}, TCase{1024, 1, true}}) {
        TsxBitmap picture(c.Width, c.Height);
        picture.Clear(0xFF0000FF);
        TStyleFileContent content;
        content.Records[6].Layers[Top] = TStyleFileLayer{"top", artwork::EncodePng(picture)};
        EXPECT_EQ(static_cast<bool>(ReadStyle(content)), c.Decoded) << c.Width << " x " << c.Height;
        TFakeCodecScope fake;  // logs every decoding
        ReadStyle(content);
        const bool decoded = std::any_of(fakecodec::Calls.begin(), fakecodec::Calls.end(), [](const auto& call) {
            return call.Operation == "LoadFromStream";
        });
        EXPECT_EQ(decoded, c.Decoded) << c.Width << " x " << c.Height;
    }
}

TEST(StyleFile, TheSignatureMustMatchByteForByte) {
    for (const char* signature : {"WI_STYLE_FILE_3", "wI_STYLE_FILE_4", "WI_STYLE_FILE_44", "WI_STYLE_FILE_", ""}) {
        TStyleFileContent content;
        content.Signature = signature;
        EXPECT_FALSE(ReadStyle(content)) << signature;
    }
}

TEST(StyleFile, ACutOrForgedFileAddsNothing) {
    const TStyleFileContent sample = FaultSampleStyle();
    ASSERT_TRUE(ReadStyle(sample));
    const std::vector<TFaultyStyleFile> faults = FaultyStyleFiles(sample);
    ASSERT_GT(faults.size(), 100u);
    for (const TFaultyStyleFile& fault : faults) EXPECT_FALSE(ReadStyle(fault.Bytes)) << fault.Name;
}

// A memory stream that notes how far past its end it was asked to read or
// move: a forged length must be refused before it turns into a request.
class TWatchedStream : public TMemoryStream {
public:
    explicit TWatchedStream(const std::vector<std::uint8_t>& Bytes) {
        WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
        SetPosition(0);
    }
    std::int64_t Read(void* Buffer, std::int64_t Count) override {
        // Only a fixed 32-bit field may be asked for where fewer bytes are left.
        if (Count > Remaining()) LongestReadPastTheEnd = std::max(LongestReadPastTheEnd, Count);
        return TMemoryStream::Read(Buffer, Count);
    }
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override {
        const std::int64_t at = TMemoryStream::Seek(Offset, Origin);
        FurthestSeek = std::max(FurthestSeek, at);
        return at;
    }
    std::int64_t LongestReadPastTheEnd = 0;
    std::int64_t FurthestSeek = 0;
};

TEST(StyleFile, ForgedLengthsAreRefusedBeforeAnythingIsReadPastTheEnd) {
    for (const TFaultyStyleFile& fault : FaultyStyleFiles(FaultSampleStyle())) {
        TWatchedStream stream(fault.Bytes);
        EXPECT_FALSE(LoadStyleFile(stream)) << fault.Name;
        EXPECT_LE(stream.LongestReadPastTheEnd, 4) << fault.Name;
        EXPECT_LE(stream.FurthestSeek, static_cast<std::int64_t>(fault.Bytes.size())) << fault.Name;
    }
}

TEST(StyleFile, TrailingBytesAfterTheEighthRecordAreIgnored) {
    std::vector<std::uint8_t> bytes = WriteStyleFile(FaultSampleStyle());
    bytes.insert(bytes.end(), 7, 0xEE);
    EXPECT_TRUE(ReadStyle(bytes));
}

TEST(ReadStreamString, ReadsTheCountedBytesAndRefusesACountBeyondThem) {
    TStringStream good(std::string("\x03\x00\x00\x00" "abcd", 8));
    std::string s;
    ReadStreamString(s, good);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(good.Position(), 7);
    TStringStream forged(std::string("\x05\x00\x00\x00" "abcd", 8));
    s = "kept";
    EXPECT_THROW(ReadStreamString(s, forged), EReadError);
    EXPECT_EQ(s, "kept");
}

}  // namespace
