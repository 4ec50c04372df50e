/*
 * Supplies the base bodies of TsxFilter. The size and failure queries return "no size" and "no
 * reason", while every load and save raises through RaiseAbstractError, so a backend codec
 * overrides those. DefaultFilterClass starts as nullptr.
 */
#include "scene/sx_classes_filter.h"

#include "platform/rtl/sysutils.h"

TsxFilterClass DefaultFilterClass = nullptr;

TsxPoint TsxFilter::GetImageSize(const std::string& FileName) { return {0, 0}; }

bool TsxFilter::LoadFromFile(const std::string& FileName, float Rotate, TsxBitmap& Bitmap) { RaiseAbstractError(); }

bool TsxFilter::LoadThumbnailFromFile(const std::string& FileName, float FitWidth, float FitHeight, bool UseEmbedded,
                                      TsxBitmap& Bitmap) {
    RaiseAbstractError();
}

bool TsxFilter::SaveToFile(const std::string& FileName, TsxBitmap& Bitmap, const std::string& Params) {
    RaiseAbstractError();
}

bool TsxFilter::LoadFromStream(TStream& Stream, TsxBitmap& Bitmap) { RaiseAbstractError(); }

bool TsxFilter::SaveToStream(TStream& Stream, TsxBitmap& Bitmap, const std::string& Format,
                             const std::string& Params) {
    RaiseAbstractError();
}

std::string TsxFilter::GetSizeRefusal(const TsxPoint& Size) { return {}; }

// Both calls are virtual, so a codec that overrides GetImageSize and GetSizeRefusal gets this
// reason without more code; here (0, 0) yields an empty string.
std::string TsxFilter::GetLoadFailure(const std::string& FileName) { return GetSizeRefusal(GetImageSize(FileName)); }
