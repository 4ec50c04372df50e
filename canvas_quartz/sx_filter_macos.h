// TsxFilterQuartz: the image codec over the picture codec of platform/codec.
//
// Reads JPEG, GIF, TIFF, PSD, JPEG 2000, PNG, BMP, TGA, ICNS and ICO (the
// first image, but the largest of an icon file, which holds one picture at
// several sizes; a picture as its orientation tag shows it, so sizes,
// thumbnails and turns are of the picture as seen); writes JPEG, JPEG 2000,
// BMP, PNG, TIFF and GIF. A load replaces the bitmap's size and pixels; a
// failed load leaves the bitmap as it was.
//
// A codec object keeps the file it read last: the calls about that file that
// follow (its size once a load failed, a thumbnail) take no second read, so
// an icon file's elements are decoded once. A file changed since is seen by a
// new codec object, as made for each call by TsxBitmap. Worker threads load
// through codec objects of their own into bitmaps of their own while the
// user-interface thread paints.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/codec/codec.h"
#include "scene/sx_classes_filter.h"

class TsxFilterQuartz : public TsxFilter {
    SX_CLASS(TsxFilterQuartz, TsxFilter)
public:
    // "*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.psd;*.jp2;*.png;*.bmp;*.tga;*.icns"
    static std::string GetFileTypes();

    // (0, 0) when the file holds no readable picture.
    TsxPoint GetImageSize(const std::string& FileName) override;
    // Rotate turns the picture clockwise as seen, about its centre, into a
    // bitmap just large enough (sizes truncated) with transparent corners;
    // false for an angle that is not a finite number.
    bool LoadFromFile(const std::string& FileName, float Rotate, TsxBitmap& Bitmap) override;
    // The picture reduced so that its longer side is the larger of FitWidth
    // and FitHeight (truncated); UseEmbedded is not used.
    bool LoadThumbnailFromFile(const std::string& FileName, float FitWidth, float FitHeight, bool UseEmbedded,
                               TsxBitmap& Bitmap) override;
    // The type follows the extension in any letter case. False, with nothing
    // written, for an extension the codec does not write, a "quality" that is
    // not a number, or a file that cannot be made; a file is replaced only
    // once the new one is complete.
    bool SaveToFile(const std::string& FileName, TsxBitmap& Bitmap, const std::string& Params) override;
    // The picture in the bytes from the stream's position to its end.
    bool LoadFromStream(TStream& Stream, TsxBitmap& Bitmap) override;
    // By format name in any letter case, PNG for a name the codec does not
    // write; false, with nothing written, for a "quality" that is not a number.
    // Errors of the stream itself reach the caller.
    bool SaveToStream(TStream& Stream, TsxBitmap& Bitmap, const std::string& Format,
                      const std::string& Params) override;
    // Pictures of more than MaxDecodedPixels (platform/codec/pixel_limit.h)
    // are refused: "it is 20000 x 20000 pixels, and the program reads
    // pictures of at most 67108864 pixels, such as 8192 x 8192".
    std::string GetSizeRefusal(const TsxPoint& Size) override;
    // The size's refusal, else why the file cannot be opened or decoded
    // (TOpenedImage::Failure), told from the read the load made.
    std::string GetLoadFailure(const std::string& FileName) override;

private:
    // FileName opened, or the file kept from the call before when it is the same.
    TOpenedImage& Opened(const std::string& FileName);

    std::string FOpenedFileName;
    std::unique_ptr<TOpenedImage> FOpened;
};

// The lossy quality asked for by blank-separated name=value pairs: "quality"
// (any letter case) from 0 to 100 gives 0 .. 1, the last such pair counting;
// other names are ignored; none leaves Quality empty. False when a "quality"
// value is not a number (also when blanks split the pair, "quality = 80").
bool ParseSaveQuality(const std::string& Params, std::optional<float>& Quality);
