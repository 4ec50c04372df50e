// Image lists: a numbered set of same-sized pictures that actions and
// buttons refer to by index, and the change links through which their users
// hear of changes.
//
// A picture is a block of Width x Height pixels, four bytes each, in the byte
// order R, G, B, A with premultiplied alpha, rows top to bottom. The list
// stores its pictures in forms as the binary property "Bitmap".
#pragma once

#include <cstdint>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/rtl/events.h"

class TBitmap;
class TCustomImageList;
class TStream;

using TImageListPixels = std::vector<std::uint8_t>;

// Registered with a list to hear of its changes; leaves the list when freed.
class TChangeLink : public TObject {
    SX_CLASS(TChangeLink, TObject)
public:
    TChangeLink() = default;
    ~TChangeLink() override;

    // The list the link is registered with; nullptr when none.
    TCustomImageList* Sender() const { return FSender; }
    // Fires OnChange with the list as Sender.
    virtual void Change();

    TNotifyEvent OnChange;

private:
    friend class TCustomImageList;
    TCustomImageList* FSender = nullptr;
};

class TCustomImageList : public TComponent {
    SX_CLASS(TCustomImageList, TComponent)
public:
    // 16 x 16 and empty.
    explicit TCustomImageList(TComponent* AOwner);
    // Every link still registered is left without a list.
    ~TCustomImageList() override;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // A new size empties the list. Sizes below 1 raise EInvalidOperation
    // "Invalid image size".
    void SetWidth(int Value);
    void SetHeight(int Value);

    int Count() const { return static_cast<int>(FImages.size()); }
    // Appends a picture of exactly Width x Height pixels and returns its
    // index; a block of another length raises EInvalidOperation "Invalid image size".
    int Add(const TImageListPixels& Pixels);
    // Appends the picture of Image, which must be Width x Height; the mask is
    // not used (pictures carry their own alpha) and may be nullptr.
    int Add(TBitmap* Image, TBitmap* Mask);
    // EListError for an index outside the list.
    const TImageListPixels& Image(int Index) const;
    void Delete(int Index);
    void Clear();

    // Changes inside the bracket fire one Change when it closes.
    void BeginUpdate();
    void EndUpdate();

    void RegisterChanges(TChangeLink* Value);
    void UnRegisterChanges(TChangeLink* Value);

    // "Bitmap", written only when the list holds pictures.
    void DefineProperties(TFiler& Filer) override;

    TNotifyEvent OnChange;

protected:
    // Fires OnChange and every link's Change, unless an update bracket is open.
    virtual void Change();

private:
    // "Bitmap": count, width and height as 32-bit little-endian integers,
    // then the pictures' pixels one after another.
    void ReadData(TStream& Stream);
    void WriteData(TStream& Stream) const;
    void Resize(int AWidth, int AHeight);

    int FWidth = 16;
    int FHeight = 16;
    std::vector<TImageListPixels> FImages;
    std::vector<TChangeLink*> FChangeLinks;
    int FUpdateCount = 0;
    bool FChanged = false;
};

// The published image list.
class TImageList : public TCustomImageList {
    SX_CLASS(TImageList, TCustomImageList)
public:
    using TCustomImageList::TCustomImageList;
    static void DeclareProperties(TPropertyList& p);
};
