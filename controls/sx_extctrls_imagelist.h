// Image list boxes: list boxes whose items show pictures, added from picture
// files or from bitmaps in memory.
//
// A file item loads its picture only when the scene paints it for the first
// time, through a TsxImageThread of the list's own group in the program's
// worker pool, so a long list of files fills in while the user scrolls and
// only the items seen cost work. With UseThumbnails the picture is reduced
// to fit the item. Each item can show its file name under the picture.
// Clearing or freeing the list unqueues its waiting loaders and drops the
// results of those still running.
//
//   TsxImageListBoxItem     an item ("imagelistboxitemstyle"): its image, a
//                           child TsxImage 4 units inside it, and its file
//                           name, shown under the picture in the style part
//                           "text" inside the part "textborder".
//   TsxImageListBox         the list ("listboxstyle"); TsxHudImageListBox
//                           its HUD form ("HudListBoxStyle").
//   TsxHorzImageListBox     the items side by side ("ListBoxStyle");
//                           TsxHudHorzImageListBox its HUD form.
#pragma once

#include <string>

#include "controls/sx_listbox.h"
#include "platform/rtl/worker_pool.h"
#include "scene/sx_scene_link.h"

class TsxBitmap;
class TsxImage;

class TsxImageListBoxItem : public TsxListBoxItem {
    SX_CLASS(TsxImageListBoxItem, TsxListBoxItem)
public:
    using TsxListBoxItem::TsxListBoxItem;

    // Empty for an item made from a bitmap.
    const std::string& FileName() const { return FFileName; }
    // nullptr once the image is gone.
    TsxImage* Image() const { return FImage.Get(); }
    // The picture still has to be loaded at the item's next paint.
    bool LoadPending() const { return FLoadPending; }

protected:
    ~TsxImageListBoxItem() override = default;

    // Refers to none of the list's other components: a long list tells it
    // nothing of the others coming and going.
    bool HearsOwnerNotices() const override { return false; }

    // In an image list box: the part "textborder" shows while the list's
    // ShowFileName is on, and the part "text" takes the file name without
    // its folder.
    void ApplyStyle() override;

private:
    friend class TsxImageListBox;

    std::string FFileName;
    TsxLink<TsxImage> FImage;
    bool FLoadPending = false;
};

class TsxImageListBox : public TsxListBox {
    SX_CLASS(TsxImageListBox, TsxListBox)
public:
    // "listboxstyle"; ItemHeight the width (100 at the default size).
    explicit TsxImageListBox(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    bool ShowFileName() const { return FShowFileName; }
    // Reaches only items made or styled afterwards.
    void SetShowFileName(bool Value) { FShowFileName = Value; }
    bool UseThumbnails() const { return FUseThumbnails; }
    void SetUseThumbnails(bool Value) { FUseThumbnails = Value; }
    // The height new items get; apart from the list box's own ItemHeight,
    // which stays 0 so the layout keeps each item's height.
    float ItemHeight() const { return FItemHeight; }
    // A new value goes to every item, then the list lays out once.
    void SetItemHeight(float Value);

    // An item for a picture file whose extension the default codec reads
    // (sxHasPictureExtension); the file need not exist yet, as its picture
    // loads at the item's first paint. nullptr, and nothing added, for any
    // other name. The first item of an empty list becomes current.
    TsxImageListBoxItem* AddFile(const std::string& FileName);
    // An item showing a copy of Bitmap at once, with UseThumbnails reduced to
    // fit a square as high as the list; FileName only names it.
    TsxImageListBoxItem* AddBitmap(const std::string& FileName, TsxBitmap* Bitmap);
    // The image of the item at Index; nullptr without one.
    TsxImage* ItemImage(int Index) const;
    // The image of the current item; nullptr without one.
    TsxImage* SelectedImage() const;

    // Drops the loaders of the items first, then frees the items together.
    void Clear() override;
    // Items are styled as they come into view.
    bool StylesOnlyWhatItShows() const override { return true; }
    // Drags the current item's image; no drag without one.
    void BeginAutoDrag() override;
    std::string ItemClass() override { return "TsxImageListBoxItem"; }

    // The group of the list's loaders in the program's worker pool; 0 before
    // the first loader.
    TWorkerGroup LoaderGroup() const { return FLoaderGroup; }

protected:
    ~TsxImageListBox() override;
    // The scroll bars keep their thumbs grabbable: a long list of pictures
    // would shrink them to slivers.
    void ApplyStyle() override;

private:
    // An item and its image, in the list, not yet laid out.
    TsxImageListBoxItem* NewItem(const std::string& FileName);
    // Lays the list out; the first item of an empty list becomes current.
    void ItemAdded();
    // The OnPaint of a file item: its first paint starts its loader.
    void ItemPaint(TObject* Sender, TsxCanvas* Canvas, const TsxRect& ARect);
    void CancelLoaders();

    bool FShowFileName = false;
    bool FUseThumbnails = true;
    float FItemHeight = 0;
    TWorkerGroup FLoaderGroup = 0;
};

class TsxHudImageListBox : public TsxImageListBox {
    SX_CLASS(TsxHudImageListBox, TsxImageListBox)
public:
    explicit TsxHudImageListBox(TComponent* AOwner);

protected:
    ~TsxHudImageListBox() override = default;
};

class TsxHorzImageListBox : public TsxImageListBox {
    SX_CLASS(TsxHorzImageListBox, TsxImageListBox)
public:
    // "ListBoxStyle"; items side by side, each as wide as the list is high
    // plus 10 at its making (110 at the default size); ItemHeight 0.
    explicit TsxHorzImageListBox(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

protected:
    ~TsxHorzImageListBox() override = default;
};

class TsxHudHorzImageListBox : public TsxHorzImageListBox {
    SX_CLASS(TsxHudHorzImageListBox, TsxHorzImageListBox)
public:
    explicit TsxHudHorzImageListBox(TComponent* AOwner);

protected:
    ~TsxHudHorzImageListBox() override = default;
};
