// Bitmaps loaded and saved through the codec, and the stored "PNG" property.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "scene/sx_bitmap_object.h"
#include "scene/sx_classes_bitmap.h"
#include "tests/scene/event_counter.h"
#include "tests/scene/fake_codec.h"
#include "tests/scene/recording_filer.h"

namespace {
// Writes the object as a root component through a writer with a 4096-byte buffer, and returns the
// bytes written.
std::string SaveObject(TsxBitmapObject& Object) {
    TMemoryStream stream;
    TWriter(stream, 4096).WriteRootComponent(&Object);
    return stream.DataString();
}

// The reverse of SaveObject: reads the bytes back into an existing object.
void LoadObject(TsxBitmapObject& Object, const std::string& Bytes) {
    TStringStream stream(Bytes);
    TReader(stream, 4096).ReadRootComponent(&Object);
}

// A file that exists for the life of the object.
class TTempFile {
public:
    // The counter gives each instance its own name in the test temp directory. The one byte "x"
    // only makes the file exist; the fake codec does not parse it.
    TTempFile() : FName(testing::TempDir() + "bitmap_io_" + std::to_string(++Counter) + ".fake") {
        TStringStream("x").SaveToFile(FName);
    }
    // Removing the file in the destructor keeps runs from leaving files behind.
    ~TTempFile() { std::remove(FName.c_str()); }
    const std::string& Name() const { return FName; }

private:
    // Inline static, so all instances share one counter.
    static inline int Counter = 0;
    std::string FName;
};

// name becomes the test suffix, and LastPixel goes into pixel 3. Format and Params are what the
// codec is expected to receive on save.
struct TStoreCase {
    const char* name;
    std::uint32_t LastPixel;
    const char* Format;
    const char* Params;
};

class BitmapStore : public ::testing::TestWithParam<TStoreCase> {};

// Three pixels stay at 0xFF102030 and the last one varies. When every alpha is 255 the bitmap is
// encoded as jpeg at quality=100; any alpha below 255 selects png. Either way the stored property
// is named Bitmap.PNG.
TEST_P(BitmapStore, OpaqueAsJpegTranslucentAsPng) {
    TFakeCodecScope codec;
    TOwned<TsxBitmapObject> object(new TsxBitmapObject(nullptr));
    TsxBitmap* bitmap = object->Bitmap();
    bitmap->SetSize(2, 2);
    bitmap->Clear(0xFF102030);
    bitmap->Bits()[3] = GetParam().LastPixel;
    const std::string bytes = SaveObject(*object);
    ASSERT_EQ(fakecodec::Calls.size(), 1u);
    EXPECT_EQ(fakecodec::Calls[0].Operation, "SaveToStream");
    EXPECT_EQ(fakecodec::Calls[0].Format, GetParam().Format);
    EXPECT_EQ(fakecodec::Calls[0].Params, GetParam().Params);
    EXPECT_NE(bytes.find("\x0A" "Bitmap.PNG"), std::string::npos);

    // Read back into another object through the codec.
    TOwned<TsxBitmapObject> copy(new TsxBitmapObject(nullptr));
    // The loaded copy has to reproduce both the varying pixel and an unchanged one, so the codec
    // round trip keeps pixel order.
    LoadObject(*copy, bytes);
    ASSERT_EQ(copy->Bitmap()->Width(), 2);
    EXPECT_EQ(copy->Bitmap()->Bits()[3], GetParam().LastPixel);
    EXPECT_EQ(copy->Bitmap()->Bits()[0], 0xFF102030u);
}

// The three cases are a fully opaque last pixel, an alpha one below 255, and a fully transparent
// pixel.
INSTANTIATE_TEST_SUITE_P(Cases, BitmapStore,
                         ::testing::Values(TStoreCase{"Opaque", 0xFF405060, "jpeg", "quality=100"},
                                           TStoreCase{"OneAlphaBelow255", 0xFE405060, "png", ""},
                                           TStoreCase{"Transparent", 0x00000000, "png", ""}),
                         [](const auto& Info) { return std::string(Info.param.name); });

// A picture is never dropped silently: an encoding that fails stops the save.
TEST(BitmapStream, StoringABitmapThatCannotBeEncodedRaisesTheWriteError) {
    // The size is set before the codec is made to fail, so only the encoding fails. That failure
    // has to surface as EWriteError with this message.
    TFakeCodecScope codec;
    TOwned<TsxBitmapObject> object(new TsxBitmapObject(nullptr));
    object->Bitmap()->SetSize(2, 2);
    fakecodec::Succeed = false;
    try {
        SaveObject(*object);
        ADD_FAILURE() << "saved without its picture";
    } catch (const EWriteError& e) {
        EXPECT_EQ(e.Message(), "Stream write error");
    }
}

// A stream the codec cannot decode still yields a bitmap object, but it has zero size and no pixel
// buffer. Its recorded PNG definition then carries no data.
TEST(BitmapStream, AnUndecodableStreamLeavesABitmapWithoutPixelsThatStoresNothing) {
    TFakeCodecScope codec;
    TStringStream garbage("not a picture");
    TOwned<TsxBitmap> bitmap(TsxBitmap::CreateFromStream(garbage));
    EXPECT_EQ(bitmap->Width(), 0);
    EXPECT_EQ(bitmap->Height(), 0);
    EXPECT_EQ(bitmap->Bits(), nullptr);
    const TRecordingFiler::TDefinition png = DefinedBy(*bitmap);
    EXPECT_EQ(png.Name, "PNG");
    EXPECT_FALSE(png.HasData);

    // A bitmap constructed as 0x0 still stores data, so the failed decode, not the zero size, is
    // what leaves the definition empty.
    TsxBitmap smallest(0, 0);
    EXPECT_TRUE(DefinedBy(smallest).HasData);
}

// FakePicture builds a 4x3 image, so index 11 is the last of its 12 pixels.
TEST(BitmapStream, CreateFromStreamDecodes) {
    TFakeCodecScope codec;
    TStringStream stream(FakePicture(4, 3, 0xFF00FF00));
    TOwned<TsxBitmap> bitmap(TsxBitmap::CreateFromStream(stream));
    EXPECT_EQ(bitmap->Width(), 4);
    EXPECT_EQ(bitmap->Height(), 3);
    EXPECT_EQ(bitmap->Bits()[11], 0xFF00FF00u);
}

TEST(BitmapStream, LoadFromStreamStartsAtThePosition) {
    TFakeCodecScope codec;
    // "header bytes" is exactly 12 characters, so position 12 is the first byte of the picture.
    TStringStream stream("header bytes" + FakePicture(2, 1, 0xFF0000FF));
    stream.SetPosition(12);
    TsxBitmap bitmap(1, 1);
    TEventCounter changes;
    bitmap.OnChange = Method<&TEventCounter::Notify>(&changes);
    // A successful load replaces the size and pixels and fires OnChange once.
    EXPECT_TRUE(bitmap.LoadFromStream(stream));
    EXPECT_EQ(bitmap.Width(), 2);
    EXPECT_EQ(bitmap.Bits()[1], 0xFF0000FFu);
    EXPECT_EQ(changes.Count, 1);
    // The codec got a stream of the picture alone, at its start.
    EXPECT_EQ(fakecodec::Calls.back().StreamPosition, 0);
}

// Both failures, unreadable bytes and an empty remainder, return false, fire nothing and keep the
// old 2x2 size.
TEST(BitmapStream, AFailedLoadFiresNothing) {
    TFakeCodecScope codec;
    TStringStream stream("nothing");
    TsxBitmap bitmap(2, 2);
    TEventCounter changes;
    bitmap.OnChange = Method<&TEventCounter::Notify>(&changes);
    EXPECT_FALSE(bitmap.LoadFromStream(stream));
    stream.SetPosition(stream.Size());  // nothing left after the position
    EXPECT_FALSE(bitmap.LoadFromStream(stream));
    EXPECT_EQ(changes.Count, 0);
    EXPECT_EQ(bitmap.Width(), 2);
}

// A missing path fails before the codec is asked. An existing file is passed on with its rotation,
// and the fake codec loads a 3-wide image. A failing codec returns false without firing a second
// change.
TEST(BitmapFiles, LoadFromFileNeedsAnExistingFile) {
    TFakeCodecScope codec;
    TsxBitmap bitmap(1, 1);
    TEventCounter changes;
    bitmap.OnChange = Method<&TEventCounter::Notify>(&changes);
    EXPECT_FALSE(bitmap.LoadFromFile(testing::TempDir() + "no such picture.fake", 90));
    EXPECT_TRUE(fakecodec::Calls.empty());

    TTempFile file;
    EXPECT_TRUE(bitmap.LoadFromFile(file.Name(), 90));
    ASSERT_EQ(fakecodec::Calls.size(), 1u);
    EXPECT_EQ(fakecodec::Calls[0].FileName, file.Name());
    EXPECT_EQ(fakecodec::Calls[0].Rotate, 90);
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.Bits()[0], fakecodec::LoadedPixel);
    EXPECT_EQ(changes.Count, 1);

    fakecodec::Succeed = false;
    EXPECT_FALSE(bitmap.LoadFromFile(file.Name()));
    EXPECT_EQ(changes.Count, 1);
}

// Unlike LoadFromFile, the thumbnail call skips the existence check and passes the fit size and
// the embedded flag straight to the codec.
TEST(BitmapFiles, ThumbnailsAskTheCodecEvenForMissingFiles) {
    TFakeCodecScope codec;
    TsxBitmap bitmap(1, 1);
    EXPECT_TRUE(bitmap.LoadThumbnailFromFile("missing.fake", 64, 48, true));
    ASSERT_EQ(fakecodec::Calls.size(), 1u);
    EXPECT_EQ(fakecodec::Calls[0].Operation, "LoadThumbnailFromFile");
    EXPECT_EQ(fakecodec::Calls[0].FitWidth, 64);
    EXPECT_EQ(fakecodec::Calls[0].FitHeight, 48);
    EXPECT_TRUE(fakecodec::Calls[0].UseEmbedded);
}

// The file name and parameter string are passed through unchanged. Each save returns whatever the
// codec reports.
TEST(BitmapFiles, SavesReportWhetherTheCodecWrote) {
    TFakeCodecScope codec;
    TsxBitmap bitmap(2, 2);
    EXPECT_TRUE(bitmap.SaveToFile("out.png", "quality=80"));
    EXPECT_EQ(fakecodec::Calls.back().FileName, "out.png");
    EXPECT_EQ(fakecodec::Calls.back().Params, "quality=80");
    TMemoryStream stream;
    EXPECT_TRUE(bitmap.SaveToStream(stream));

    fakecodec::Succeed = false;
    EXPECT_FALSE(bitmap.SaveToFile("out.xyz"));
    EXPECT_FALSE(bitmap.SaveToStream(stream));
}

TEST(BitmapFiles, WithoutACodecNothingLoadsOrSaves) {
    TFakeCodecScope codec;
    // With no default filter class there is no codec to create, so all four operations return
    // false.
    DefaultFilterClass = nullptr;
    TTempFile file;
    TsxBitmap bitmap(1, 1);
    TMemoryStream stream;
    EXPECT_FALSE(bitmap.LoadFromFile(file.Name()));
    EXPECT_FALSE(bitmap.LoadFromStream(stream));
    EXPECT_FALSE(bitmap.SaveToFile(file.Name()));
    EXPECT_FALSE(bitmap.SaveToStream(stream));
}

// A filter class reports its file types and creates instances of its codec class. The abstract
// base answers GetFileTypes with "" and GetImageSize with {0, 0}; each load and save raises
// EAbstractError.
TEST(Filter, TheClassGivesFileTypesAndMakesCodecs) {
    TsxFilterClass fake = sxFilterClass<TFakeCodec>();
    EXPECT_EQ(fake->GetFileTypes(), "*.fake;*.fk");
    EXPECT_EQ(fake->InstanceClass(), TFakeCodec::StaticClass());
    TOwned<TsxFilter> codec(fake->Create());
    EXPECT_TRUE(codec->Is<TFakeCodec>());

    // The abstract codec: file types and sizes have answers, the rest raises.
    TsxFilterClass base = sxFilterClass<TsxFilter>();
    EXPECT_EQ(base->GetFileTypes(), "");
    TOwned<TsxFilter> abstract(base->Create());
    EXPECT_EQ(abstract->GetImageSize("a.png"), (TsxPoint{0, 0}));
    TsxBitmap bitmap(1, 1);
    TMemoryStream stream;
    EXPECT_THROW(abstract->LoadFromFile("a.png", 0, bitmap), EAbstractError);
    EXPECT_THROW(abstract->LoadThumbnailFromFile("a.png", 1, 1, false, bitmap), EAbstractError);
    EXPECT_THROW(abstract->SaveToFile("a.png", bitmap, ""), EAbstractError);
    EXPECT_THROW(abstract->LoadFromStream(stream, bitmap), EAbstractError);
    EXPECT_THROW(abstract->SaveToStream(stream, bitmap, "png", ""), EAbstractError);
}
}  // namespace
