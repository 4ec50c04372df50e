// TsxBitmapEditor: the modal window that replaces or trims a scene bitmap,
// read from its stored form (resources/sx_dsgn_bmp.txt). It loads a picture,
// shows it zoomed (0.1 to 3), crops it with a frame, resizes it, clears it,
// saves it, and hands the result back at full resolution:
//
//   BitmapEditor = CreateForm<TsxBitmapEditor>(nullptr, "sx_dsgn_bmp");
//   BitmapEditor->AssignFromBitmap(Bitmap);
//   if (BitmapEditor->ShowModal() == mrOk) BitmapEditor->AssignToBitmap(Bitmap);
//   BitmapEditor->Free();   // BitmapEditor reads nullptr again
#pragma once

#include <string>

#include "platform/ui/forms.h"
#include "scene/sx_classes_geometry.h"

class TSaveDialog;
class TsxBackground;
class TsxBitmap;
class TsxButton;
class TsxCanvas;
class TsxControl;
class TsxImage;
class TsxLabel;
class TsxNumberBox;
class TsxPaintBox;
class TsxPanel;
class TsxScene;
class TsxScrollBox;
class TsxSelection;
class TsxTrack;
class TsxVisualObject;

class TsxBitmapEditor : public TForm {
    SX_CLASS(TsxBitmapEditor, TForm)
public:
    explicit TsxBitmapEditor(TComponent* AOwner);
    ~TsxBitmapEditor() override;

    static void DeclareMethods(TMethodList& m);
    // Finds the stored components by name and draws the crop glyph.
    void Loaded() override;

    // Working bitmap := a copy of Bitmap, file name emptied, the preview laid
    // out anew; a bitmap wider than 1 pixel enables the edit controls and OK.
    // Nothing for nullptr.
    void AssignFromBitmap(TsxBitmap* Bitmap);
    // Bitmap := the picture inside the crop frame (clipped to the working
    // bitmap) at full resolution, or the whole picture without a frame or
    // when nothing of the frame lies on the picture. Nothing for nullptr.
    void AssignToBitmap(TsxBitmap* Bitmap);

    // Handlers bound by the stored form ---------------------------------------
    void FormCreate(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void Button1Click(TObject* Sender);
    void btnSaveClick(TObject* Sender);
    void btnOkClick(TObject* Sender);
    void Button2Click(TObject* Sender);
    void btnPasteClick(TObject* Sender);
    void cropButtonClick(TObject* Sender);
    void trackScaleChange(TObject* Sender);
    void trackScaleMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, float X, float Y);
    void btnFitClick(TObject* Sender);
    void btnOriginalClick(TObject* Sender);
    void Button3Click(TObject* Sender);
    void btnResizeClick(TObject* Sender);
    void newWidthChange(TObject* Sender);
    void newHeightChange(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button5Click(TObject* Sender);
    void PreviewPaint(TObject* Sender, TsxCanvas* Canvas);

    // Steps of the handlers, for callers that have the file or the size ------

    // The working bitmap loads FileName; a picture the codec cannot read
    // changes nothing and tells the user (false then).
    bool LoadPicture(const std::string& FileName);
    // Writes the working bitmap (never cropped) to FileName in the format of
    // its extension, all or nothing; false, after telling the user, when
    // nothing was written.
    bool SavePicture(const std::string& FileName);
    // The working bitmap stretched to Width x Height, the file name kept.
    void ResizeTo(int Width, int Height);

    // State -------------------------------------------------------------------
    TsxBitmap* WorkingBitmap() const { return FWorking; }
    float Zoom() const;
    void SetZoom(float Value);
    const std::string& FileName() const { return FFileName; }
    // The crop frame; nullptr while cropping is off.
    TsxSelection* CropFrame() const;

    // Components, as the stored form names them --------------------------------
    TsxScene* sxScene1 = nullptr;
    TsxBackground* Root1 = nullptr;
    TsxButton* Button1 = nullptr;
    TsxButton* btnSave = nullptr;
    TsxButton* btnOk = nullptr;
    TsxButton* Button2 = nullptr;
    TsxButton* btnPaste = nullptr;
    TsxControl* editControl = nullptr;
    TsxButton* cropButton = nullptr;
    TsxImage* cropImage = nullptr;
    TsxLabel* labelScale = nullptr;
    TsxTrack* trackScale = nullptr;
    TsxButton* btnFit = nullptr;
    TsxButton* btnOriginal = nullptr;
    TsxButton* Button3 = nullptr;
    TsxButton* btnResize = nullptr;
    TsxPanel* Rectangle1 = nullptr;
    TsxScrollBox* ScrollBox1 = nullptr;
    TsxPaintBox* Preview = nullptr;
    TsxBackground* resizeLayout = nullptr;
    TsxNumberBox* newWidth = nullptr;
    TsxNumberBox* newHeight = nullptr;
    TsxButton* Button4 = nullptr;
    TsxButton* Button5 = nullptr;
    TSaveDialog* SaveDialog1 = nullptr;

private:
    template <class T>
    T* Stored(T*& Field, const char* Name);
    // Picture rectangle, preview size and scroll box after the working
    // bitmap changed.
    void PictureChanged();
    void RemoveCropFrame();
    void CloseResizePanel();

    TsxBitmap* FWorking = nullptr;
    TsxRect FPictureRect{0, 0, 1, 1};
    TWeakRef<TsxSelection> FCropFrame;
    float FPreviousZoom = 1;
    std::string FFileName;
};

// The editor the design tools create without owner and free after use;
// nullptr again once that window is freed.
extern TsxBitmapEditor* BitmapEditor;

// Registers the unit (its form is read by class, not by registered name).
void RegisterBitmapEditorUnit();
