// TsxImageControl: a focusable picture box. It keeps its Bitmap whole and
// shows a copy reduced to fit (never enlarged) in its style's part "image";
// a click asks for a picture file, and a picture file or an image object
// dropped on it replaces the picture; a file it cannot read is told with why
// and leaves the picture. Its data is the bitmap.
#pragma once

#include "scene/sx_classes_bitmap.h"
#include "scene/sx_scene_control.h"
#include "scene/sx_scene_link.h"

class TsxImage;

class TsxImageControl : public TsxControl {
    SX_CLASS(TsxImageControl, TsxControl)
public:
    // Focusable, with a 1 x 1 placeholder bitmap.
    explicit TsxImageControl(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxBitmap* Bitmap() const { return FBitmap.get(); }
    // Copies Value.
    void SetBitmap(TsxBitmap* Value) { FBitmap->Assign(Value); }

    // OnClick, then the open dialog filtered to the codec's picture files;
    // a confirmed file is loaded (see LoadChosenFile), a cancel changes nothing.
    void Click() override;
    // Accepts a picture file (sxIsPictureFile of the first file) or an image object.
    void DragOver(const TsxDragObject& Data, const TsxPoint& Point, bool& Accept) override;
    // Takes a copy of a dropped image's bitmap, else loads the first file
    // (see LoadChosenFile).
    void DragDrop(const TsxDragObject& Data, const TsxPoint& Point) override;
    // The bitmap itself, as an object reference.
    Variant GetData() override;
    // An object reference to a persistent object is copied into the bitmap;
    // any other value names a picture file to load. A name it cannot read,
    // or none (a null field), shows no picture, silently: the previous
    // record's picture must not stay, and the data moves on without a user
    // to answer. OnChange fires either way.
    void SetData(const Variant& Value) override;

    // Fired after the shown copy was made again.
    TNotifyEvent OnChange;

protected:
    ~TsxImageControl() override;

    // Binds the part "image" and gives it a full-size copy of the bitmap.
    void ApplyStyle() override;
    void FreeStyle() override;
    // Every change of the bitmap: the part's bitmap becomes the picture
    // fitted into the part, then OnChange fires. Nothing without the part.
    virtual void BitmapChanged(TObject* Sender);

private:
    // A file the user chose: its picture, or a message with the file's name
    // and why it cannot be read, the picture kept.
    void LoadChosenFile(const std::string& FileName);
    // The bitmap becomes the transparent pixel the box starts with.
    void ShowNoPicture();

    TOwned<TsxBitmap> FBitmap;
    // A part of the style clone: cleared when the clone goes, also without
    // FreeStyle (DeleteChildren).
    TsxLink<TsxImage> FImage;
};
