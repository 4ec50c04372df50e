// Opening the style designer: ShowStyleDesigner, its hook, the texture of the
// design scene's root and the unit that hands the editor to the running
// program's designer hook.
#include <cstdint>

#include "designers/sx_dsgn_styles.h"
#include "platform/rtl/units.h"
#include "platform/ui/application.h"
#include "platform/ui/deferred.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_scene_designer_ide.h"
#include "scene/sx_scene_resources.h"

namespace {
// Draws the grey grained tile for the style design scene's root and opens the style designer as a
// modal session. The session puts its own hook in ActiveDesigner and publishes the form in
// StyleDesignerForm. While the form is open, the hook forwards selection and change notices to
// that form. Close reverses both steps, clears StyleDesignerForm first and hands the form and hook
// to DeferredFree. ShowStyleDesigner writes the edited style back only when the form closes with
// OK. The unit's init and finalize routines install and remove EditStyleWithDesigner as the style
// editor.
constexpr int StyleTileWidth = 320;
constexpr int StyleTileHeight = 192;
constexpr int StyleTileGrey = 0x26;
// How far the grain strays from the base grey, either way.
constexpr int StyleTileGrain = 4;

// A repeatable scatter of the pixel's place, 0 to 255.
int StyleTileScatter(int X, int Y) {
    // The same X and Y always give the same value, whatever order the pixels are drawn in, so the
    // grain repeats exactly on every redraw.
    std::uint32_t h = static_cast<std::uint32_t>(X) * 374761393u + static_cast<std::uint32_t>(Y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>((h ^ (h >> 16)) & 0xFF);
}

// Adapts ShowStyleDesigner to the style editor signature; whether the edit was accepted is
// dropped.
void EditStyleWithDesigner(TsxResources* Resources, const std::string& StyleName) {
    ShowStyleDesigner(Resources, StyleName);
}

void InitializeStyleDesigner() { sxSetStyleEditor(&EditStyleWithDesigner); }
// Clearing the editor at finalization stops later style edits from calling into this unit.
void FinalizeStyleDesigner() { sxSetStyleEditor(nullptr); }
}  // namespace

void DrawStyleDesignerTile(TsxBitmap& Tile) {
    Tile.SetSize(StyleTileWidth, StyleTileHeight);
    for (int y = 0; y < StyleTileHeight; ++y) {
        // Rows are taken as packed StyleTileWidth pixels apart in Bits().
        std::uint32_t* row = Tile.Bits() + static_cast<std::size_t>(y) * StyleTileWidth;
        for (int x = 0; x < StyleTileWidth; ++x) {
            // Fine horizontal brushing under the grain, a little lighter
            // every fourth row.
            const int brush = (y % 4 == 0) ? 1 : 0;
            // The scatter of 0 to 255 scales to 0 to 8, then shifts to -4 to +4; for example
            // scatter 128 gives 128*9/256 = 4, minus 4 = 0, so grey is 0x26, or one more on a
            // brushed row.
            const int grey = StyleTileGrey + brush + (StyleTileScatter(x, y) * (2 * StyleTileGrain + 1)) / 256 - StyleTileGrain;
            const auto g = static_cast<std::uint32_t>(grey);
            // Opaque pixel whose byte at bit 16 is one higher than the other two, giving the grey
            // a faint tint.
            row[x] = 0xFF000000u | (g + 1) << 16 | g << 8 | g;
        }
    }
    Tile.BitmapChanged();
}

// The hook -----------------------------------------------------------------------------

void TsxStyleIDEDesigner::SelectObject(TComponent* AOwner, TsxObject* AObject,
                                       const std::vector<TsxObject*>& MultiSelection) {
    // Only the single selected object is passed on; MultiSelection is not used.
    if (StyleDesignerForm) StyleDesignerForm->SelectStyleObject(AObject);
}

void TsxStyleIDEDesigner::Modified(TComponent* AOwner) {
    if (StyleDesignerForm) StyleDesignerForm->DropOrphanItems();
}

std::string TsxStyleIDEDesigner::UniqueName(TComponent* AOwner, const std::string& BaseName) {
    if (StyleDesignerForm) StyleDesignerForm->AddItemsOfNewObjects();
    // The name returned is always empty; the call serves to refresh the form's items.
    return {};
}

// Opening --------------------------------------------------------------------------------

TStyleDesignerSession::TStyleDesignerSession(TsxResources* Resources, const std::string& StyleName)
    : FPreviousDesigner(ActiveDesigner) {
    // The previous designer was saved in the initializer list, so Close can restore it even when
    // form creation throws.
    FHook = new TsxStyleIDEDesigner(Application());
    ActiveDesigner = FHook;
    try {
        FForm.Reset(CreateForm<TsxStyleDesigner>(Application(), "sxstyledesigner"));
        StyleDesignerForm = FForm.Get();
        Application()->ProcessMessages();
        if (FForm) FForm->EditResources(Resources, StyleName);
    } catch (...) {
        // Undo the hook and any half-made form before the exception leaves, since the destructor
        // does not run for a failed constructor.
        Close();
        throw;
    }
}

TStyleDesignerSession::~TStyleDesignerSession() { Close(); }

void TStyleDesignerSession::Close() {
    // Cleared first, so hook calls arriving while the form is being freed find no form and do
    // nothing.
    StyleDesignerForm = nullptr;
    DeferredFree(FForm.Get());
    FForm.Reset(nullptr);
    // The previous designer is back in place before the hook is handed off, so ActiveDesigner
    // never points at a hook awaiting release.
    ActiveDesigner = FPreviousDesigner;
    DeferredFree(FHook);
    FHook = nullptr;
}

bool ShowStyleDesigner(TsxResources* Resources, const std::string& StyleName) {
    // Only one style designer can be open at a time; a second call returns false at once.
    if (!Resources || StyleDesignerForm) return false;
    TWeakRef<TsxResources> resources(Resources);
    TStyleDesignerSession session(Resources, StyleName);
    TsxStyleDesigner* form = session.Form();
    // The form is read again after ShowModal because the session may have closed it, and the weak
    // reference tells whether the resources were freed meanwhile.
    if (!form || form->ShowModal() != mrOk || !session.Form() || !resources) return false;
    session.Form()->WriteStyleText(*resources->Resource());
    return true;
}

void RegisterStyleDesignerUnit() {
    RegisterUnit("sx_dsgn_styles", {"sx_scene", "sx_controls", "sx_treeview", "sx_dsgn", "sx_inspector", "sx_reg"},
                 &InitializeStyleDesigner, &FinalizeStyleDesigner);
}
