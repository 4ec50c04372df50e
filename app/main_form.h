// TfrmMain: the icon maker's one window, read from its stored form
// (resources/frmmain.txt). Its whole content is one scene: the picture view
// with the selection frame, the zoom and turn tools, the style list, the
// size panel and the save controls.
//
// The files: main_form.cpp (components, start-up and tear-down),
// main_form_artwork.cpp (the style trees and the artwork),
// main_picture.cpp (loading, turning and mirroring the picture, drops),
// main_zoom.cpp (best fit, 1:1, zoom steps and the zoom box),
// main_sizes.cpp (the size panel's handlers and the recompute),
// main_styles.cpp (the style list), main_compose.cpp (composing a style),
// main_saving.cpp (saving).
#pragma once

#include <memory>
#include <string>

#include "app/icon_style.h"
#include "platform/rtl/object.h"
#include "platform/ui/forms.h"
#include "scene/sx_classes_geometry.h"
#include "scene/sx_scene_drag_object.h"

class TsxBitmap;
class TsxCheckBox;
class TsxControl;
class TsxHorzListBox;
class TsxImage;
class TsxLabel;
class TsxLayout;
class TsxObject;
class TsxPanel;
class TsxPopupBox;
class TsxRectangle;
class TsxResources;
class TsxScene;
class TsxScrollBox;
class TsxSelection;
class TsxSpeedButton;
class TsxStyleItem;
class TsxVisualObject;
class TIconComposer;
class TStartupLoads;
struct TDecodedPicture;
class TOpenDialog;
class TSaveDialog;

class TfrmMain : public TForm {
    SX_CLASS(TfrmMain, TForm)
public:
    explicit TfrmMain(TComponent* AOwner);
    ~TfrmMain() override;

    static void DeclareMethods(TMethodList& m);

    // Finds the stored components by name once the form is read.
    void Loaded() override;

    // The folder holding default.jpg and the style files, ending in "/":
    // "styles" next to the executable unless a test has set another (empty
    // restores it).
    static std::string StylesFolder();
    static void SetStylesFolder(const std::string& Folder);
    // The start-up picture, default.jpg in StylesFolder.
    static std::string SamplePictureFileName();

    // Handlers bound by the stored form --------------------------------------

    void FormCreate(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void btnLoadClick(TObject* Sender);
    void scrollSourceDragOver(TObject* Sender, const TsxDragObject& Data, const TsxPoint& Point, bool& Accept);
    void scrollSourceDragDrop(TObject* Sender, const TsxDragObject& Data, const TsxPoint& Point);
    void btnFitClick(TObject* Sender);
    void btnOriginalClick(TObject* Sender);
    void btnZoomOutClick(TObject* Sender);
    void btnZoomInClick(TObject* Sender);
    void labelScaleChange(TObject* Sender);
    void btnFlipVertClick(TObject* Sender);
    void btnFlipHorzClick(TObject* Sender);
    void btnRotateLeftClick(TObject* Sender);
    void btnRotateRightClick(TObject* Sender);
    void selectionSourceChange(TObject* Sender);
    void listStyleChange(TObject* Sender);
    void image64MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, float X, float Y);
    void checkAllSizesChange(TObject* Sender);
    void btnSaveClick(TObject* Sender);

    // Steps other handlers share ---------------------------------------------

    // Decodes FileName turned by Angle degrees into the picture view and runs
    // ImageLoaded. A file the codec cannot read changes nothing (picture,
    // file name and angle stay) and tells the user; false then.
    bool LoadPicture(const std::string& FileName, float Angle);
    // The reset after every load, drop and turn: best fit, the first style,
    // the selection shown as a centred 256-pixel square for every size,
    // every preview recomputed, the working area enabled.
    void ImageLoaded();
    // Sizes and places the picture view for FScale and rescales the selection
    // and the per-size rectangles with it.
    void ApplyScale();
    // One style item in listStyle per style file of StylesFolder, each with
    // its thumbnail composed. At start-up the files were read meanwhile. A
    // folder without a readable style, and the files that could not be read,
    // are told in one message box.
    void LoadStyles();
    // Renders Item's style for the current selection into Target: the
    // 48-pixel thumbnail or the 256-pixel icon, as Pass says.
    void ComposeIcon(TsxBitmap& Target, TsxStyleItem& Item, TComposePass Pass);
    // The style item at Index of listStyle; nullptr beyond them.
    TsxStyleItem* StyleItem(int Index) const;

    // State --------------------------------------------------------------------

    float Scale() const { return FScale; }
    void SetScale(float Value) { FScale = Value; }
    const std::string& ImageFileName() const { return FImageFileName; }
    // The turn angle of the loaded picture, kept in the picture view's float tag.
    float TurnAngle() const;
    bool UpdateAllSizes() const { return FUpdateAllSizes; }
    bool SourceDirty() const;
    // The plain 256-pixel crop and the styled icon of the current style;
    // nullptr before the first recompute with a style.
    TsxBitmap* Source256() const;
    TsxBitmap* Styled256() const { return FStyled256.get(); }

    // Components, as the stored form names them --------------------------------

    TsxScene* sxScene1 = nullptr;
    TsxVisualObject* Root1 = nullptr;
    TsxControl* layoutControls = nullptr;
    TsxPanel* Panel1 = nullptr;
    TsxLayout* toolLayer = nullptr;
    TsxLayout* Layout1 = nullptr;
    TsxSpeedButton* btnLoad = nullptr;
    TsxSpeedButton* btnFit = nullptr;
    TsxSpeedButton* btnOriginal = nullptr;
    TsxSpeedButton* btnZoomOut = nullptr;
    TsxSpeedButton* btnZoomIn = nullptr;
    TsxPopupBox* labelScale = nullptr;
    TsxSpeedButton* btnFlipVert = nullptr;
    TsxSpeedButton* btnFlipHorz = nullptr;
    TsxSpeedButton* btnRotateLeft = nullptr;
    TsxSpeedButton* btnRotateRight = nullptr;
    TsxScrollBox* scrollSource = nullptr;
    TsxImage* imageSource = nullptr;
    TsxSelection* selectionSource = nullptr;
    TsxLayout* listStyleOwner = nullptr;
    TsxHorzListBox* listStyle = nullptr;
    TsxPanel* iconPanel = nullptr;
    TsxLabel* iconAllSizes = nullptr;
    TsxLabel* icon16 = nullptr;
    TsxLabel* icon32 = nullptr;
    TsxLabel* icon48 = nullptr;
    TsxLabel* icon64 = nullptr;
    TsxLabel* icon128 = nullptr;
    TsxLabel* icon256 = nullptr;
    TsxImage* Image2 = nullptr;
    TsxImage* image16 = nullptr;
    TsxImage* image32 = nullptr;
    TsxImage* image48 = nullptr;
    TsxImage* image64 = nullptr;
    TsxImage* image128 = nullptr;
    TsxImage* image256 = nullptr;
    TsxCheckBox* checkAllSizes = nullptr;
    TsxCheckBox* check16 = nullptr;
    TsxCheckBox* check32 = nullptr;
    TsxCheckBox* check48 = nullptr;
    TsxCheckBox* check64 = nullptr;
    TsxCheckBox* check128 = nullptr;
    TsxCheckBox* check256 = nullptr;
    TsxRectangle* iconCurrentRect = nullptr;
    TsxPopupBox* popupFormat = nullptr;
    TsxSpeedButton* btnSave = nullptr;
    TsxImage* Image3 = nullptr;
    TsxImage* Image4 = nullptr;
    TsxResources* sxResources1 = nullptr;
    TsxResources* sxResources2 = nullptr;
    TOpenDialog* OpenDialog = nullptr;
    TSaveDialog* icnsSave = nullptr;
    TSaveDialog* icoSave = nullptr;
    TSaveDialog* pngSave = nullptr;

protected:
    // While best fit is the zoom, a new size of the picture area fits the
    // picture again.
    void Resize() override;

private:
    // Field := the stored component of that name and class; EComponentError
    // when the stored form lacks it.
    template <class T>
    T* Stored(T*& Field, const char* Name);
    // The style trees and the artwork into the stored components.
    void InstallArtwork();
    // The seven size containers, "All Sizes" first.
    TsxLabel* SizeContainer(int Index) const;
    // Their check boxes and images (Index as for SizeContainer), and the
    // icon size in pixels of sizes 1 to 6.
    TsxCheckBox* SizeCheck(int Index) const;
    TsxImage* SizePreview(int Index) const;
    static int SizePixels(int Index);
    // Everything but the Load button and the picture view (which takes drops)
    // follows Value.
    void SetToolsEnabled(bool Value);
    void SetTurnAngle(float Value);
    // The picture's size in pixels.
    float PictureWidth() const;
    float PictureHeight() const;
    // FScale := Value, ApplyScale; best fit is no longer the zoom.
    void ZoomTo(float Value);
    // The picture area's size.
    TsxPoint PictureAreaSize() const;
    // Turns the picture by Delta degrees by reading its file again.
    void Turn(float Delta);
    // Runs the save dialog of Format until the user confirms a name or
    // cancels (false). A name ending in another format's extension is asked
    // about first, and a No brings the dialog back. FileName := the name to
    // write, given the format's extension where it needs one.
    bool ChooseSaveFileName(TSaveDialog& Dialog, int Format, std::string& FileName);
    // The folder the save dialogs start in: that of the last save, else the
    // loaded picture's, else the home folder; a folder gone since is passed over.
    std::string SaveStartFolder() const;
    // Tells the user, in a message box, what went wrong.
    void ReportError(const std::string& Message);
    // LoadPicture once FileName is decoded: the picture shown, or why the
    // codec could not read it told.
    bool ShowPicture(TDecodedPicture Decoded, const std::string& FileName, float Angle);

    // Holds the plain crops of the selection, 48 and 256 pixels, and knows
    // when they must be cut again.
    std::unique_ptr<TIconComposer> FComposer;
    // The style files and the start-up picture, read from when the window is
    // made until FormCreate takes them.
    std::unique_ptr<TStartupLoads> FStartupLoads;
    TOwned<TsxBitmap> FStyled256;
    bool FUpdateAllSizes = false;
    bool FSyncingChecks = false;
    std::string FImageFileName;
    // Where the last icon was saved, ending in "/"; empty before the first save.
    std::string FLastSaveFolder;
    float FScale = 1;
    // Best fit is the zoom, for a picture area of FBestFitArea.
    bool FBestFit = false;
    TsxPoint FBestFitArea;
};

template <class T>
T* TfrmMain::Stored(T*& Field, const char* Name) {
    Field = dynamic_cast<T*>(FindComponent(Name));
    if (!Field) throw EComponentError(std::string("The window's stored form lacks ") + Name);
    return Field;
}

// The running window; nullptr before RunApplication makes it and once it is gone.
extern TfrmMain* frmMain;
