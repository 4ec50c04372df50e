// TsxFilter: the abstract image codec. The backend implements it; the scene
// reaches it only through DefaultFilterClass, which the backend's unit sets
// when it initialises:
//   std::string patterns = DefaultFilterClass->GetFileTypes();
//   TOwned<TsxFilter> codec(DefaultFilterClass->Create());
// The operations without a body here raise EAbstractError.
#pragma once

#include <string>

#include "platform/rtl/metaclass.h"
#include "platform/rtl/persistent.h"
#include "scene/sx_classes_geometry.h"

class TStream;
class TsxBitmap;

class TsxFilter : public TPersistent {
    SX_CLASS(TsxFilter, TPersistent)
public:
    TsxFilter() = default;

    // Class-level (call it on the class): the ";"-separated patterns of the
    // files the codec reads ("*.png;*.jpg"); empty here.
    static std::string GetFileTypes() { return {}; }
    // Size in pixels of the file's picture; (0, 0) here.
    virtual TsxPoint GetImageSize(const std::string& FileName);
    // Decodes the file into Bitmap, resizing it, turned by Rotate degrees.
    virtual bool LoadFromFile(const std::string& FileName, float Rotate, TsxBitmap& Bitmap);
    // Decodes the picture scaled to fit FitWidth x FitHeight.
    virtual bool LoadThumbnailFromFile(const std::string& FileName, float FitWidth, float FitHeight,
                                       bool UseEmbedded, TsxBitmap& Bitmap);
    // Encodes in the format of the file name's extension; Params holds
    // blank-separated name=value pairs. False when nothing was written.
    virtual bool SaveToFile(const std::string& FileName, TsxBitmap& Bitmap, const std::string& Params);
    // Decodes the picture that starts at the stream's position 0.
    virtual bool LoadFromStream(TStream& Stream, TsxBitmap& Bitmap);
    // Encodes by format name ("png", "jpeg") at the stream's position.
    virtual bool SaveToStream(TStream& Stream, TsxBitmap& Bitmap, const std::string& Format,
                              const std::string& Params);

    // Why a picture of Size pixels is not loaded, as a clause for a message
    // to the user ("it is ... pixels, and ..."); empty when the codec loads
    // pictures of that size, and always here. With GetImageSize it tells why
    // a load failed where the size is the reason.
    virtual std::string GetSizeRefusal(const TsxPoint& Size);
    // Why LoadFromFile cannot read FileName, as such a clause ("it is
    // empty"); empty when the codec cannot tell. Here: the size's refusal.
    virtual std::string GetLoadFailure(const std::string& FileName);
};

// The class-level operation of a codec: the file types it reads.
struct TsxFilterClassOps {
    std::string (*GetFileTypes)() = nullptr;
    template <class T>
    static TsxFilterClassOps Of() {
        return {&T::GetFileTypes};
    }
};

// The class of a codec: Create makes a new codec the caller owns.
using TsxFilterMetaclass = TMetaclass<TsxFilter, TsxFilterClassOps>;
using TsxFilterClass = const TsxFilterMetaclass*;

// Set by the canvas backend's unit initialisation; nullptr until then.
extern TsxFilterClass DefaultFilterClass;

template <class T>
TsxFilterClass sxFilterClass() {
    return TsxFilterMetaclass::Of<T>();
}
