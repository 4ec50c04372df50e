// Loading and saving through the codec, and the stored "PNG" property.
#include <algorithm>

#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_filter.h"

namespace {
// One codec object per call, as the codec keeps what it read within a call.
TOwned<TsxFilter> NewCodec() { return TOwned<TsxFilter>(DefaultFilterClass ? DefaultFilterClass->Create() : nullptr); }
}  // namespace

void TsxBitmap::PictureLoaded() {
    BitmapChanged();
    if (OnLoad) OnLoad(this);
}

bool TsxBitmap::LoadFileTellingWhy(const std::string& FileName, float Rotate, std::string* Failure) {
    if (Failure) Failure->clear();
    if (!FileExists(FileName)) return false;
    TOwned<TsxFilter> codec = NewCodec();
    if (!codec) return false;
    if (!codec->LoadFromFile(FileName, Rotate, *this)) {
        // The codec that failed still holds what it read.
        if (Failure) *Failure = codec->GetLoadFailure(FileName);
        return false;
    }
    PictureLoaded();
    return true;
}

bool TsxBitmap::LoadFromFile(const std::string& FileName, float Rotate) {
    return LoadFileTellingWhy(FileName, Rotate, nullptr);
}

bool TsxBitmap::LoadFromFile(const std::string& FileName, float Rotate, std::string& Failure) {
    return LoadFileTellingWhy(FileName, Rotate, &Failure);
}

std::string TsxBitmap::LoadFailure(const std::string& FileName) {
    // LoadFromFile does not try such a file.
    if (!FileExists(FileName)) return {};
    TOwned<TsxFilter> codec = NewCodec();
    return codec ? codec->GetLoadFailure(FileName) : std::string();
}

bool TsxBitmap::LoadThumbnailFromFile(const std::string& FileName, float FitWidth, float FitHeight,
                                      bool UseEmbedded) {
    TOwned<TsxFilter> codec = NewCodec();
    if (!codec || !codec->LoadThumbnailFromFile(FileName, FitWidth, FitHeight, UseEmbedded, *this)) return false;
    PictureLoaded();
    return true;
}

bool TsxBitmap::LoadFromStream(TStream& AStream) {
    TOwned<TsxFilter> codec = NewCodec();
    if (!codec) return false;
    bool loaded;
    if (AStream.Position() > 0) {
        // The codec reads a picture from position 0: hand it the rest alone.
        TMemoryStream rest;
        // CopyFrom takes a count of 0 as the whole stream.
        if (AStream.Remaining() > 0) rest.CopyFrom(AStream, AStream.Remaining());
        rest.SetPosition(0);
        loaded = codec->LoadFromStream(rest, *this);
    } else {
        loaded = codec->LoadFromStream(AStream, *this);
    }
    if (loaded) PictureLoaded();
    return loaded;
}

bool TsxBitmap::SaveToFile(const std::string& FileName, const std::string& Params) {
    TOwned<TsxFilter> codec = NewCodec();
    return codec && codec->SaveToFile(FileName, *this, Params);
}

bool TsxBitmap::HasTranslucentPixel() const {
    return std::any_of(FBits.begin(), FBits.end(), [](std::uint32_t pixel) { return (pixel >> 24) != 255; });
}

bool TsxBitmap::SaveToStream(TStream& AStream) {
    TOwned<TsxFilter> codec = NewCodec();
    if (!codec) return false;
    // JPEG keeps no alpha, so only a fully opaque bitmap may use it.
    if (HasTranslucentPixel()) return codec->SaveToStream(AStream, *this, "png", "");
    return codec->SaveToStream(AStream, *this, "jpeg", "quality=100");
}

void TsxBitmap::DefineProperties(TFiler& Filer) {
    Filer.DefineBinaryProperty(
        "PNG", [this](TStream& Stream) { LoadFromStream(Stream); },
        [this](TStream& Stream) {
            // An empty block would lose the picture without a word.
            if (!SaveToStream(Stream)) throw EWriteError(rtlmsg::WriteError);
        },
        static_cast<std::int64_t>(FWidth) * FHeight > 0);
}
