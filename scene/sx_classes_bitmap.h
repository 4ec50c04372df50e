// TsxBitmap: the pixel buffer of the scene graph.
//
// Width x Height 32-bit pixels, rows from top to bottom without padding, each
// pixel the bytes red, green, blue, alpha in memory with the colour
// premultiplied by alpha (read as a little-endian value: $AABBGGRR, so a
// TsxColor passes through sxSwapRedBlue to become a pixel). Every bitmap made
// by the constructor or resized by SetSize is at least 1 x 1; only a bitmap
// made by CreateFromStream from undecodable data has no pixels.
//
// The bitmap never decodes or encodes pictures itself: loading and saving go
// through a codec made from DefaultFilterClass for each call, and its canvas
// comes from DefaultCanvasClass. Without those (no backend installed) loads and
// saves answer false, GetCanvas and GetScanline nullptr.
//
// It may instead stand for the bitmap of a named TsxBitmapObject: users draw
// GetResourceBitmap() when it is not nullptr.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/rtl/events.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/typinfo.h"
#include "platform/rtl/uninitialized_allocator.h"
#include "scene/sx_classes_colors.h"
#include "scene/sx_scene_object_link.h"
#include "scene/sx_scene_resource_link.h"

class TStream;
class TsxCanvas;
class TsxBitmapObject;
// The drawing context of the platform layer; the bitmap only keeps the slot.
class TDrawContext;

class TsxBitmap : public TPersistent {
    SX_CLASS(TsxBitmap, TPersistent)
public:
    // Fully transparent; sizes below 1 become 1. Fires nothing.
    TsxBitmap(int AWidth, int AHeight);
    // A bitmap with no pixels, then LoadFromStream: it stays 0 x 0 when the
    // stream cannot be decoded.
    static TsxBitmap* CreateFromStream(TStream& AStream);
    // Leaves the resource link, frees the canvas, calls OnDestroyHandle, frees the pixels.
    ~TsxBitmap() override;

    static void DeclareProperties(TPropertyList& p);
    // From a bitmap whose resource resolves: takes over its link and name and
    // keeps its own pixels; from any other bitmap: its size and pixels. Fires
    // OnChange either way. From a platform bitmap (TBitmap): its size and
    // picture. Other sources get the base behaviour.
    void Assign(TPersistent* Source) override;
    // Into a platform bitmap (TBitmap): this bitmap's size and picture.
    void AssignTo(TPersistent* Dest) override;
    // The binary property "PNG", written for every bitmap that has pixels.
    void DefineProperties(TFiler& Filer) override;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // The first pixel of the top row; nullptr without pixels.
    std::uint32_t* Bits() { return FBits.empty() ? nullptr : FBits.data(); }
    const std::uint32_t* Bits() const { return FBits.empty() ? nullptr : FBits.data(); }

    // Nothing when both sizes equal the stored ones; otherwise the canvas is
    // freed, OnDestroyHandle called and the pixels replaced by a cleared block
    // of at least 1 x 1. Fires nothing.
    void SetSize(int AWidth, int AHeight);
    // As SetSize, but a new block is left unset: for a caller that writes
    // every pixel at once.
    void SetSizeForOverwrite(int AWidth, int AHeight);

    // The drawing context the canvas backend made over the pixels, and the
    // hook that releases it; the bitmap calls the hook (Sender = the bitmap)
    // and forgets the context before its pixels are freed or reallocated.
    TDrawContext* Handle() const { return FHandle; }
    void SetHandle(TDrawContext* Value) { FHandle = Value; }
    TNotifyEvent OnDestroyHandle;
    // Set whenever the bitmap writes its pixels; the canvas backend clears it.
    bool PixelsChanged() const { return FPixelsChanged; }
    void SetPixelsChanged(bool Value) { FPixelsChanged = Value; }

    // A canvas drawing into the pixels, made on first request with the
    // identity matrix; owned by the bitmap and gone with every size change.
    TsxCanvas* GetCanvas();
    // The address of row Y (Width pixels); nullptr outside 0 .. Height - 1.
    std::uint32_t* GetScanline(int Y);
    // Fires OnChange; for owners that wrote pixels themselves.
    void BitmapChanged();

    // Pixel operations. Colour arguments are in pixel order.
    // Every pixel becomes Value premultiplied. Fires nothing.
    void Clear(std::uint32_t Value);
    void FlipVertical();
    void FlipHorizontal();
    // Alpha becomes 255 - alpha: transparent pixels turn opaque black.
    void InvertAlpha();
    // Recolours every pixel with alpha above 0, keeping its alpha as opacity.
    void FillColor(std::uint32_t Value);
    // Each pixel's alpha, Width x Height bytes row by row.
    std::vector<std::uint8_t> CreateMask() const;
    // Mask holds Width x Height bytes laid over the bitmap with its top-left
    // corner at pixel (X, Y); a byte M above 0 scales the pixel's opacity by
    // (255 - M) / 255, so 255 clears it. Bytes beyond Mask's end count as 0.
    void ApplyMask(std::span<const std::uint8_t> Mask, int X, int Y);

    // Loading and saving through the codec. Loads fire OnChange, then OnLoad,
    // when the codec succeeds and answer whether it did; a failed load leaves
    // the bitmap as the codec left it and fires nothing.
    bool LoadFromFile(const std::string& FileName, float Rotate = 0);  // false for a missing file
    // Why LoadFromFile cannot read FileName, when the codec can tell: a
    // clause for a message ("it is empty", see TsxFilter::GetLoadFailure).
    // Empty otherwise.
    static std::string LoadFailure(const std::string& FileName);
    // LoadFromFile, and when it fails, Failure := LoadFailure's reason, told
    // by the codec from the same read of the file (empty on success).
    bool LoadFromFile(const std::string& FileName, float Rotate, std::string& Failure);
    bool LoadThumbnailFromFile(const std::string& FileName, float FitWidth, float FitHeight, bool UseEmbedded);
    // Decodes the picture that starts at the stream's position.
    bool LoadFromStream(TStream& AStream);
    // The format follows the file name's extension; Params holds blank-separated
    // name=value pairs ("quality=100").
    bool SaveToFile(const std::string& FileName, const std::string& Params = {});
    // PNG when any pixel is translucent, else JPEG of quality 100; written at
    // the stream's position.
    bool SaveToStream(TStream& AStream);

    // Resource link ---------------------------------------------------------

    TsxBitmapObject* Resource() const { return FLink.Object(); }
    // Links Value (nil unlinks) and fires OnChange; takes over Value's
    // ResourceName, or empties the name when unlinking.
    void SetResource(TsxBitmapObject* Value);
    const std::string& GetResourceName() const { return FLink.Name; }
    // Stores the name and fires OnChange when it differs; the link stays.
    void SetResourceName(const std::string& Value);
    // The linked object's bitmap; unlinked with a name, links the
    // TsxBitmapObject found by that name first. nullptr when there is none.
    // When the linked object is freed the link goes, the name stays and nothing fires.
    TsxBitmap* GetResourceBitmap();

    TNotifyEvent OnChange;
    // After every successful load, following OnChange.
    TNotifyEvent OnLoad;

private:
    TsxBitmap();
    // Assign from anything but a TsxBitmap.
    void AssignOther(TPersistent* Source);
    // Fires OnChange.
    void Changed();
    // Fires OnChange, then OnLoad.
    void PictureLoaded();
    // LoadFromFile, with the reason for a failure when Failure is given.
    bool LoadFileTellingWhy(const std::string& FileName, float Rotate, std::string* Failure);
    // Frees the canvas and calls OnDestroyHandle: the pixels are about to go.
    void ReleaseSurface();
    // Cleared unless the caller overwrites the new block whole.
    void Reallocate(int AWidth, int AHeight, bool Clear = true);
    bool HasTranslucentPixel() const;

    int FWidth = 0;
    int FHeight = 0;
    std::vector<std::uint32_t, TUninitializedAllocator<std::uint32_t>> FBits;
    TDrawContext* FHandle = nullptr;
    bool FPixelsChanged = false;
    TOwned<TsxCanvas> FCanvas;
    TsxResourceLink<TsxBitmapObject> FLink;
};
