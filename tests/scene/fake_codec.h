// A codec for the bitmap tests: it keeps pictures as "FAKE", width, height
// and the raw pixels, and logs every call with its arguments. The bitmap
// makes a new codec for each call, so the log and the answer to give live in
// the namespace. TFakeCodecScope installs it as the default codec and resets both.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/rtl/streams.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_filter.h"

namespace fakecodec {
struct TCall {
    std::string Operation;
    std::string FileName;
    std::string Format;
    std::string Params;
    float Rotate = 0;
    float FitWidth = 0, FitHeight = 0;
    bool UseEmbedded = false;
    std::int64_t StreamPosition = -1;  // where a stream was when the codec got it
};

inline std::vector<TCall> Calls;
// What every operation answers.
inline bool Succeed = true;
// The picture the file loads give: 3 x 2 opaque red pixels.
inline constexpr std::uint32_t LoadedPixel = 0xFF0000FF;
inline constexpr char Magic[4] = {'F', 'A', 'K', 'E'};
}  // namespace fakecodec

class TFakeCodec : public TsxFilter {
    SX_CLASS(TFakeCodec, TsxFilter)
public:
    static std::string GetFileTypes() { return "*.fake;*.fk"; }

    TsxPoint GetImageSize(const std::string& FileName) override {
        Log("GetImageSize").FileName = FileName;
        return {3, 2};
    }
    bool LoadFromFile(const std::string& FileName, float Rotate, TsxBitmap& Bitmap) override {
        fakecodec::TCall& c = Log("LoadFromFile");
        c.FileName = FileName;
        c.Rotate = Rotate;
        return LoadPicture(Bitmap);
    }
    bool LoadThumbnailFromFile(const std::string& FileName, float FitWidth, float FitHeight, bool UseEmbedded,
                               TsxBitmap& Bitmap) override {
        fakecodec::TCall& c = Log("LoadThumbnailFromFile");
        c.FileName = FileName;
        c.FitWidth = FitWidth;
        c.FitHeight = FitHeight;
        c.UseEmbedded = UseEmbedded;
        return LoadPicture(Bitmap);
    }
    bool SaveToFile(const std::string& FileName, TsxBitmap& Bitmap, const std::string& Params) override {
        fakecodec::TCall& c = Log("SaveToFile");
        c.FileName = FileName;
        c.Params = Params;
        return fakecodec::Succeed;
    }
    bool LoadFromStream(TStream& Stream, TsxBitmap& Bitmap) override {
        Log("LoadFromStream").StreamPosition = Stream.Position();
        if (!fakecodec::Succeed || Stream.Remaining() < 12) return false;
        char magic[4];
        Stream.ReadBuffer(magic, 4);
        const std::int32_t width = Stream.ReadInt32LE();
        const std::int32_t height = Stream.ReadInt32LE();
        if (std::memcmp(magic, fakecodec::Magic, 4) != 0 || width < 1 || height < 1 ||
            Stream.Remaining() < std::int64_t{width} * height * 4)
            return false;
        Bitmap.SetSize(width, height);
        Stream.ReadBuffer(Bitmap.Bits(), std::int64_t{width} * height * 4);
        return true;
    }
    bool SaveToStream(TStream& Stream, TsxBitmap& Bitmap, const std::string& Format,
                      const std::string& Params) override {
        fakecodec::TCall& c = Log("SaveToStream");
        c.Format = Format;
        c.Params = Params;
        c.StreamPosition = Stream.Position();
        if (!fakecodec::Succeed) return false;
        Stream.WriteBuffer(fakecodec::Magic, 4);
        Stream.WriteInt32LE(Bitmap.Width());
        Stream.WriteInt32LE(Bitmap.Height());
        Stream.WriteBuffer(Bitmap.Bits(), std::int64_t{Bitmap.Width()} * Bitmap.Height() * 4);
        return true;
    }

private:
    static fakecodec::TCall& Log(const std::string& Operation) {
        fakecodec::TCall call;
        call.Operation = Operation;
        fakecodec::Calls.push_back(call);
        return fakecodec::Calls.back();
    }
    static bool LoadPicture(TsxBitmap& Bitmap) {
        if (!fakecodec::Succeed) return false;
        Bitmap.SetSize(3, 2);
        Bitmap.Clear(fakecodec::LoadedPixel);
        return true;
    }
};

// The encoded form of a Width x Height picture of one pixel value.
inline std::string FakePicture(int Width, int Height, std::uint32_t Pixel) {
    TMemoryStream stream;
    stream.WriteBuffer(fakecodec::Magic, 4);
    stream.WriteInt32LE(Width);
    stream.WriteInt32LE(Height);
    for (int i = 0; i < Width * Height; ++i) stream.WriteBuffer(&Pixel, 4);
    return stream.DataString();
}

class TFakeCodecScope {
public:
    TFakeCodecScope() : FPrevious(DefaultFilterClass) {
        DefaultFilterClass = sxFilterClass<TFakeCodec>();
        fakecodec::Calls.clear();
        fakecodec::Succeed = true;
    }
    ~TFakeCodecScope() { DefaultFilterClass = FPrevious; }
    TFakeCodecScope(const TFakeCodecScope&) = delete;
    TFakeCodecScope& operator=(const TFakeCodecScope&) = delete;

private:
    TsxFilterClass FPrevious;
};
