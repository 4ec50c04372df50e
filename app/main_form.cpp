/*
 * Main window code: construction, binding of loaded components by name, choice of the styles
 * folder, start-up loading and enabling of the tools. The constructor starts a TStartupLoads for
 * the styles folder and the sample picture. FormCreate takes that object once, loads the styles,
 * lays out the scene, then shows the picture or disables the tools that need one. Loaded binds
 * each field to its stored component after the base form has loaded, and only then installs the
 * artwork.
 */
#include "app/main_form.h"

#include "app/icon_composer.h"
#include "app/startup_loads.h"
#include "app/style_folder.h"
#include "controls/sx_listbox_variants.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_glyph_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_panels.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_listbox_variants.h"
#include "controls/sx_scrollbox.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_box.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_selection.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_resources.h"

// The destructor clears this global only when it points at the form being destroyed.
TfrmMain* frmMain = nullptr;

namespace {
// When empty, the styles folder is derived from the executable's location.
std::string StylesFolderSetByTest;
constexpr const char* StartPictureName = "default.jpg";
}  // namespace

TfrmMain::TfrmMain(TComponent* AOwner)
    : TForm(AOwner),
      FComposer(new TIconComposer),
      FStartupLoads(new TStartupLoads(StylesFolder(), SamplePictureFileName())) {}

TfrmMain::~TfrmMain() {
    if (frmMain == this) frmMain = nullptr;
}

void TfrmMain::DeclareMethods(TMethodList& m) {
    // Each handler is registered under a name string; the string, not the C++ method name, is what
    // the list holds.
    m.Add<&TfrmMain::FormCreate>("FormCreate");
    m.Add<&TfrmMain::FormDestroy>("FormDestroy");
    m.Add<&TfrmMain::btnLoadClick>("btnLoadClick");
    m.Add<&TfrmMain::scrollSourceDragOver>("scrollSourceDragOver");
    m.Add<&TfrmMain::scrollSourceDragDrop>("scrollSourceDragDrop");
    m.Add<&TfrmMain::btnFitClick>("btnFitClick");
    m.Add<&TfrmMain::btnOriginalClick>("btnOriginalClick");
    m.Add<&TfrmMain::btnZoomOutClick>("btnZoomOutClick");
    m.Add<&TfrmMain::btnZoomInClick>("btnZoomInClick");
    m.Add<&TfrmMain::labelScaleChange>("labelScaleChange");
    m.Add<&TfrmMain::btnFlipVertClick>("btnFlipVertClick");
    m.Add<&TfrmMain::btnFlipHorzClick>("btnFlipHorzClick");
    m.Add<&TfrmMain::btnRotateLeftClick>("btnRotateLeftClick");
    m.Add<&TfrmMain::btnRotateRightClick>("btnRotateRightClick");
    m.Add<&TfrmMain::selectionSourceChange>("selectionSourceChange");
    m.Add<&TfrmMain::listStyleChange>("listStyleChange");
    m.Add<&TfrmMain::image64MouseUp>("image64MouseUp");
    m.Add<&TfrmMain::checkAllSizesChange>("checkAllSizesChange");
    m.Add<&TfrmMain::btnSaveClick>("btnSaveClick");
}

void TfrmMain::Loaded() {
    TForm::Loaded();
    // TForm::Loaded runs first, and InstallArtwork runs only after every field below has been
    // bound.
    Stored(sxScene1, "sxScene1");
    Stored(Root1, "Root1");
    Stored(layoutControls, "layoutControls");
    Stored(Panel1, "Panel1");
    Stored(toolLayer, "toolLayer");
    Stored(Layout1, "Layout1");
    Stored(btnLoad, "btnLoad");
    Stored(btnFit, "btnFit");
    Stored(btnOriginal, "btnOriginal");
    Stored(btnZoomOut, "btnZoomOut");
    Stored(btnZoomIn, "btnZoomIn");
    Stored(labelScale, "labelScale");
    Stored(btnFlipVert, "btnFlipVert");
    Stored(btnFlipHorz, "btnFlipHorz");
    Stored(btnRotateLeft, "btnRotateLeft");
    Stored(btnRotateRight, "btnRotateRight");
    Stored(scrollSource, "scrollSource");
    Stored(imageSource, "imageSource");
    Stored(selectionSource, "selectionSource");
    Stored(listStyleOwner, "listStyleOwner");
    Stored(listStyle, "listStyle");
    Stored(iconPanel, "iconPanel");
    Stored(iconAllSizes, "iconAllSizes");
    Stored(icon16, "icon16");
    Stored(icon32, "icon32");
    Stored(icon48, "icon48");
    Stored(icon64, "icon64");
    Stored(icon128, "icon128");
    Stored(icon256, "icon256");
    Stored(Image2, "Image2");
    Stored(image16, "image16");
    Stored(image32, "image32");
    Stored(image48, "image48");
    Stored(image64, "image64");
    Stored(image128, "image128");
    Stored(image256, "image256");
    Stored(checkAllSizes, "checkAllSizes");
    Stored(check16, "check16");
    Stored(check32, "check32");
    Stored(check48, "check48");
    Stored(check64, "check64");
    Stored(check128, "check128");
    Stored(check256, "check256");
    Stored(iconCurrentRect, "iconCurrentRect");
    Stored(popupFormat, "popupFormat");
    Stored(btnSave, "btnSave");
    Stored(Image3, "Image3");
    Stored(Image4, "Image4");
    Stored(sxResources1, "sxResources1");
    Stored(sxResources2, "sxResources2");
    Stored(OpenDialog, "OpenDialog");
    Stored(icnsSave, "icnsSave");
    Stored(icoSave, "icoSave");
    Stored(pngSave, "pngSave");
    InstallArtwork();
}

std::string TfrmMain::StylesFolder() {
    if (StylesFolderSetByTest.empty()) return StylesFolderOf(ExecutableFileName());
    // A trailing slash is added so file names can be appended: "/tmp/styles" becomes
    // "/tmp/styles/".
    return StylesFolderSetByTest.back() == '/' ? StylesFolderSetByTest : StylesFolderSetByTest + "/";
}

// The constructor already starts loading from StylesFolder(), so the folder must be set before the
// form is created to take effect for start-up.
void TfrmMain::SetStylesFolder(const std::string& Folder) { StylesFolderSetByTest = Folder; }

// The start-up picture is "default.jpg" inside the styles folder.
std::string TfrmMain::SamplePictureFileName() { return StylesFolder() + StartPictureName; }

TsxLabel* TfrmMain::SizeContainer(int Index) const {
    // Index 0 is the all-sizes container and 1 to 6 the sizes 16 to 256; there is no range check,
    // so Index must be 0..6.
    TsxLabel* const containers[] = {iconAllSizes, icon16, icon32, icon48, icon64, icon128, icon256};
    return containers[Index];
}

void TfrmMain::FormCreate(TObject* Sender) {
    // Marking the source dirty makes the first composition rebuild it from the picture.
    FComposer->SetSourceDirty();
    FUpdateAllSizes = true;
    FScale = 1;
    // Begun when the window was made; again only for a second call.
    if (!FStartupLoads) FStartupLoads.reset(new TStartupLoads(StylesFolder(), SamplePictureFileName()));
    LoadStyles();
    // The picture is laid out in the window's own size, before it shows.
    sxScene1->RealignRoot();
    // Moving the loads into a local frees them when FormCreate ends and leaves FStartupLoads null,
    // which is the case the earlier test uses to start loading again.
    const std::unique_ptr<TStartupLoads> loads = std::move(FStartupLoads);
    // Without a start-up picture the window still loads one: only what needs
    // a picture waits for the first load.
    if (!loads->HasPicture() || !ShowPicture(loads->TakePicture(), SamplePictureFileName(), 0))
        SetToolsEnabled(false);
}

void TfrmMain::FormDestroy(TObject* Sender) {
    // A fresh composer is put in place instead of none, so SourceDirty and Source256, which
    // dereference FComposer, still work after destruction.
    FComposer.reset(new TIconComposer);
    FStyled256.reset();
}

void TfrmMain::SetToolsEnabled(bool Value) {
    // The controls layout is always enabled; only the three parts in the loop follow Value.
    layoutControls->SetEnabled(true);
    for (TsxVisualObject* part : {static_cast<TsxVisualObject*>(Layout1), static_cast<TsxVisualObject*>(iconPanel),
                                  static_cast<TsxVisualObject*>(listStyleOwner)})
        part->SetEnabled(Value);
}

void TfrmMain::ReportError(const std::string& Message) { MessageDlg(Message, mtError, {mbOK}); }
