// TsxImageList: an image list whose pictures are scene bitmaps. It stands
// wherever a platform image list is expected (as the image list of an action
// list, say), while scene controls take its scene bitmaps. The pictures are
// stored in forms as the binary property "Images": a count, then each picture
// as a 32-bit length and an encoded image file (PNG, or JPEG at quality 100
// when fully opaque); integers are little-endian.
#pragma once

#include <vector>

#include "platform/ui/image_list.h"

class TsxBitmap;

class TsxImageList : public TCustomImageList {
    SX_CLASS(TsxImageList, TCustomImageList)
public:
    // Empty, 32 x 32.
    explicit TsxImageList(TComponent* AOwner);
    ~TsxImageList() override;

    static void DeclareProperties(TPropertyList& p);
    // The platform's own data, then "Images", written only when the list
    // holds bitmaps.
    void DefineProperties(TFiler& Filer) override;

    // Appends a Width x Height copy of Source, scaled down to fit (never
    // enlarged) and centred on transparent pixels; answers its index.
    int AddBitmap(TsxBitmap* Source);
    int BitmapCount() const { return static_cast<int>(FBitmaps.size()); }
    // nullptr for an index outside the list; the list keeps it.
    TsxBitmap* GetBitmap(int Index) const;
    // Empties both the platform images and the bitmaps.
    void ClearBitmaps();

    // Appends the pictures stored in Stream to those present. A record whose
    // length is negative or exceeds the bytes left ends the reading there,
    // keeping what was read; a record that does not decode still takes its index.
    void ReadImages(TStream& Stream);
    void WriteImages(TStream& Stream);
    // At design time the platform images become copies of the bitmaps of the
    // list's size; at run time nothing happens.
    void UpdateImages();

private:
    std::vector<TOwned<TsxBitmap>> FBitmaps;
};
