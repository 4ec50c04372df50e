// The brush designer: a window editing one TsxBrush (style, colour in HSL and
// RGBA form, gradient stops, kind and direction, bitmap and tiling, named
// brush resource), read from its stored form (resources/sx_dsgn.txt).
//
//   ShowBrushDialog(&shape->Fill(), shape);   // the shared modeless window,
//                                             // every edit live on the brush
//   TsxBrushDialog dialog(nullptr);           // a modal run on its own brush
//   dialog.SetShowStyles({sxBrushSolid});
//   if (dialog.Execute()) shape->SetFill(dialog.Brush());
//
// While the unit is initialised the colour buttons' brush-colour dialog is a
// solid-only TsxBrushDialog.
#pragma once

#include <string>

#include "platform/rtl/component.h"
#include "platform/ui/forms.h"
#include "scene/isx_scene.h"
#include "scene/sx_classes_brush.h"

class TsxAngleButton;
class TsxBackground;
class TsxButton;
class TsxColorBox;
class TsxColorPicker;
class TsxColorQuad;
class TsxGradient;
class TsxGradientEdit;
class TsxHudWindow;
class TsxImage;
class TsxLabel;
class TsxLayout;
class TsxListBox;
class TsxNumberBox;
class TsxObject;
class TsxPopupBox;
class TsxScene;
class TsxTabControl;
class TsxTabItem;
class TsxTextBox;

using TsxBrushStyles = TSet<TsxBrushStyle>;

class TsxBrushDesign : public TForm {
    SX_CLASS(TsxBrushDesign, TForm)
public:
    explicit TsxBrushDesign(TComponent* AOwner);
    ~TsxBrushDesign() override;

    static void DeclareMethods(TMethodList& m);
    void Loaded() override;

    // Makes Brush current (nullptr: nothing is edited, every handler does
    // nothing) and shows it in the controls; the brush list marks its entry.
    void SetBrush(TsxBrush* Brush);
    // Lists Component's published properties of class TsxBrush (named
    // exactly so) and makes the first current; the scene of Component is the
    // one "Make a Resource" and the Resource tab use.
    void SetComponent(TComponent* Component);
    // The name proposed for a new brush resource: BaseName and this window's
    // running count (Brush1, Brush2, ...).
    std::string UniqueName(const std::string& BaseName);
    // resList := the scene's brush objects, with swatches; the current
    // brush's resource chosen.
    void FillResourceList();

    // The brush, component and scene being edited; nullptr once freed.
    TsxBrush* Brush() const { return FBrush.Get(); }
    TComponent* Component() const { return FComponent.Get(); }
    IsxScene* Scene() const { return FScene.Get(); }
    // The tab standing for Style; nullptr for sxBrushVisual.
    TsxTabItem* TabOf(TsxBrushStyle Style) const;
    // Selects Tab when it is shown (the tab control's OnChange follows).
    void SelectTab(TsxTabItem* Tab);

    // Handlers bound by the stored form ---------------------------------------
    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void brushListChange(TObject* Sender);
    void brushTabControlChange(TObject* Sender);
    void solidQuadChange(TObject* Sender);
    void textSolidRChange(TObject* Sender);
    void textSolidHexChange(TObject* Sender);
    void gradQuadChange(TObject* Sender);
    void textGradRChange(TObject* Sender);
    void textGradHexChange(TObject* Sender);
    void gradEditorChange(TObject* Sender);
    void gradKindChange(TObject* Sender);
    void gradAngleChange(TObject* Sender);
    void btnSelectBitmapClick(TObject* Sender);
    void tileModeListChange(TObject* Sender);
    void resListChange(TObject* Sender);
    void btnMakeResClick(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelClick(TObject* Sender);

    // Components, as the stored form names them --------------------------------
    TsxScene* sxBrushDesigner = nullptr;
    TsxBackground* dsgnRoot = nullptr;
    TsxHudWindow* HudWindow1 = nullptr;
    TsxListBox* brushList = nullptr;
    TsxTabControl* brushTabControl = nullptr;
    TsxTabItem* tabNone = nullptr;
    TsxTabItem* tabSolid = nullptr;
    TsxTabItem* tabGradient = nullptr;
    TsxTabItem* tabBitmap = nullptr;
    TsxTabItem* tabRes = nullptr;
    TsxColorQuad* solidQuad = nullptr;
    TsxColorPicker* solidPicker = nullptr;
    TsxNumberBox* textSolidR = nullptr;
    TsxNumberBox* textSolidG = nullptr;
    TsxNumberBox* textSolidB = nullptr;
    TsxNumberBox* textSolidA = nullptr;
    TsxTextBox* textSolidHex = nullptr;
    TsxColorBox* solidColorRect = nullptr;
    TsxColorQuad* gradQuad = nullptr;
    TsxColorPicker* gradPicker = nullptr;
    TsxNumberBox* textGradR = nullptr;
    TsxNumberBox* textGradG = nullptr;
    TsxNumberBox* textGradB = nullptr;
    TsxNumberBox* textGradA = nullptr;
    TsxTextBox* textGradHex = nullptr;
    TsxColorBox* gradColorRect = nullptr;
    TsxGradientEdit* gradEditor = nullptr;
    TsxPopupBox* gradKind = nullptr;
    TsxAngleButton* gradAngle = nullptr;
    TsxLabel* gradAngleLabel = nullptr;
    TsxButton* btnSelectBitmap = nullptr;
    TsxPopupBox* tileModeList = nullptr;
    TsxImage* bitmapImage = nullptr;
    TsxListBox* resList = nullptr;
    TsxLayout* Layout6 = nullptr;
    TsxLayout* makeResLayout = nullptr;
    TsxButton* btnMakeRes = nullptr;
    TsxButton* btnOK = nullptr;
    TsxButton* btnCancel = nullptr;

private:
    template <class T>
    T* Stored(T*& Field, const char* Name);
    // The direction of the brush's linear gradient into the angle button.
    void ReadAngleBack();
    // The label on the angle button shows its value in whole degrees, in the
    // half of the knob its tick does not point into.
    void ShowAngleLabel();
    // The four boxes and the hex box of a page show Color, without handlers.
    void ShowSolidValues(TsxColor Color);
    void ShowGradValues(TsxColor Color);
    // A picker shows Color without its quad's changes writing Color back
    // through HSL (which would lose bits of what was typed or loaded).
    void ShowInPicker(TsxColorPicker& Picker, TsxColor Color);
    void UpdateGradPicker();
    // gradQuadChange as the designer's own update: the brush takes the
    // editor's gradient, the boxes show the current stop, whose colour stays.
    void ShowGradient();
    // The visual object listed, repainted; nothing for any other component.
    void RepaintComponent();

    TWeakRef<TsxBrush> FBrush;
    TWeakRef<TComponent> FComponent;
    TsxSceneRef FScene;
    // Set while the designer itself updates a picker or the boxes.
    int FShowing = 0;
};

// The shared modeless designer; nullptr while none is open.
extern TsxBrushDesign* BrushDesign;

// Shows the shared designer (made on first use) without waiting, brought to
// the front: on Subject when it is a brush (listing Component's brushes), on
// the brushes of Subject when it is a scene object, on nothing for nullptr.
void ShowBrushDialog(TPersistent* Subject, TComponent* Component);

// The designer run modally on a brush of the dialog's own; the caller copies
// Brush back when Execute answers true.
class TsxBrushDialog : public TComponent {
    SX_CLASS(TsxBrushDialog, TComponent)
public:
    // Every style shown, the brush list shown, "Make a Resource" hidden; the
    // brush solid $FF808080.
    explicit TsxBrushDialog(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxBrushStyles ShowStyles() const { return FShowStyles; }
    void SetShowStyles(TsxBrushStyles Value) { FShowStyles = Value; }
    bool ShowBrushList() const { return FShowBrushList; }
    void SetShowBrushList(bool Value) { FShowBrushList = Value; }
    bool ShowMakeResource() const { return FShowMakeResource; }
    void SetShowMakeResource(bool Value) { FShowMakeResource = Value; }
    TsxBrush* Brush() const { return FBrush.get(); }
    void SetBrush(TsxBrush* Value) { FBrush->Assign(Value); }
    // Not owned; nullptr once freed.
    TComponent* Component() const { return FComponent.Get(); }
    void SetComponent(TComponent* Value) { FComponent.Reset(Value); }

    // Runs a fresh designer window modally on Brush; true when it was closed
    // with OK.
    bool Execute();

private:
    TsxBrushStyles FShowStyles;
    bool FShowBrushList = true;
    bool FShowMakeResource = false;
    TOwned<TsxBrush> FBrush;
    TWeakRef<TComponent> FComponent;
};

// Edits Gradient in a modal gradient-only brush dialog; copied back on OK
// (true then).
bool ShowGradientDialog(TsxGradient* Gradient);
// Edits Color in a modal solid-only brush dialog without the brush list;
// true, and Color the chosen one, on OK.
bool ShowSolidColorDialog(TsxColor& Color);

// Registers the unit: TsxBrushDialog for streaming, and the colour buttons'
// brush-colour dialog installed while the unit is initialised.
void RegisterBrushDesignerUnit();
