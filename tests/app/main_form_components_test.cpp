// The main window's components as its stored form names them, and the
// artwork put into them once it is read.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/main_theme_artwork.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_panels.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_listbox_variants.h"
#include "controls/sx_scrollbox.h"
#include "platform/ui/file_dialogs.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_objects_selection.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_control.h"
#include "scene/sx_scene_resources.h"
#include "tests/app/main_form_fixture.h"

using namespace mainform;

namespace {

// The fixture adds nothing; every test opens the window from its stored form through Open.
class MainFormComponentsTest : public MainFormTest {};

TEST_F(MainFormComponentsTest, EveryFieldHoldsTheComponentOfItsName) {
    TfrmMain& f = Open();
    // Each field is paired with the name it is looked up by. FindComponent must return the very
    // same pointer, so a field left null or bound to another component fails with its name.
    const std::pair<const char*, TComponent*> fields[] = {
        {"sxScene1", f.sxScene1},         {"Root1", f.Root1},
        {"layoutControls", f.layoutControls}, {"Panel1", f.Panel1},
        {"toolLayer", f.toolLayer},       {"Layout1", f.Layout1},
        {"btnLoad", f.btnLoad},           {"btnFit", f.btnFit},
        {"btnOriginal", f.btnOriginal},   {"btnZoomOut", f.btnZoomOut},
        {"btnZoomIn", f.btnZoomIn},       {"labelScale", f.labelScale},
        {"btnFlipVert", f.btnFlipVert},   {"btnFlipHorz", f.btnFlipHorz},
        {"btnRotateLeft", f.btnRotateLeft}, {"btnRotateRight", f.btnRotateRight},
        {"scrollSource", f.scrollSource}, {"imageSource", f.imageSource},
        {"selectionSource", f.selectionSource}, {"listStyleOwner", f.listStyleOwner},
        {"listStyle", f.listStyle},       {"iconPanel", f.iconPanel},
        {"iconAllSizes", f.iconAllSizes}, {"icon16", f.icon16},
        {"icon32", f.icon32},             {"icon48", f.icon48},
        {"icon64", f.icon64},             {"icon128", f.icon128},
        {"icon256", f.icon256},           {"Image2", f.Image2},
        {"image16", f.image16},           {"image32", f.image32},
        {"image48", f.image48},           {"image64", f.image64},
        {"image128", f.image128},         {"image256", f.image256},
        {"checkAllSizes", f.checkAllSizes}, {"check16", f.check16},
        {"check32", f.check32},           {"check48", f.check48},
        {"check64", f.check64},           {"check128", f.check128},
        {"check256", f.check256},         {"iconCurrentRect", f.iconCurrentRect},
        {"popupFormat", f.popupFormat},   {"btnSave", f.btnSave},
        {"Image3", f.Image3},             {"Image4", f.Image4},
        {"sxResources1", f.sxResources1}, {"sxResources2", f.sxResources2},
        {"OpenDialog", f.OpenDialog},     {"icnsSave", f.icnsSave},
        {"icoSave", f.icoSave},           {"pngSave", f.pngSave},
    };
    for (const auto& [name, field] : fields) {
        EXPECT_NE(field, nullptr) << name;
        EXPECT_EQ(field, f.FindComponent(name)) << name;
    }
}

// The pictures of the Load, Save and "All Sizes" buttons at their holders'
// sizes, and the flip and turn glyphs in their paths.
TEST_F(MainFormComponentsTest, TheArtworkIsPutIntoItsHolders) {
    TfrmMain& f = Open();
    // Each holder is paired with the function that draws its artwork. The expected bitmap is drawn
    // at the holder's own size and compared with what the holder shows.
    const struct {
        const char* Name;
        TsxImage* Holder;
        void (*Draw)(TsxBitmap&);
    } pictures[] = {
        {"All Sizes", f.Image2, &DrawAllSizesGlyph},
        {"Load", f.Image3, &DrawLoadGlyph},
        {"Save", f.Image4, &DrawSaveGlyph},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.Name);
        ASSERT_NE(p.Holder, nullptr);
        // The holder's float size is truncated to whole pixels. The shown bitmap must have exactly
        // that size, which is checked before the pixel loop.
        const int width = static_cast<int>(p.Holder->Width());
        const int height = static_cast<int>(p.Holder->Height());
        TsxBitmap expected(width, height);
        p.Draw(expected);
        TsxBitmap& shown = *p.Holder->Bitmap();
        ASSERT_EQ(shown.Width(), width);
        ASSERT_EQ(shown.Height(), height);
        // ASSERT stops at the first differing pixel and reports its x and y, instead of reporting
        // every pixel of a wrong picture.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(PixelAt(shown, x, y), PixelAt(expected, x, y)) << x << ", " << y;
    }

    // Shape is a reference into the artwork tables. Both flip buttons expect the same pair of
    // glyphs: FlipGlyph[0] for the outline and FlipGlyph[1] for the filled path.
    const struct {
        const char* Name;
        const TGlyphShape& Shape;
    } glyphs[] = {
        {"flipVertOutline", FlipGlyph[0]}, {"flipVertFilled", FlipGlyph[1]},
        {"flipHorzOutline", FlipGlyph[0]}, {"flipHorzFilled", FlipGlyph[1]},
        {"rotateLeftPath", TurnLeftGlyph}, {"rotateRightPath", TurnRightGlyph},
    };
    for (const auto& g : glyphs) {
        SCOPED_TRACE(g.Name);
        // dynamic_cast gives null when the name finds nothing or finds a component that is not a
        // TsxPath, and ASSERT_NE then stops that glyph.
        auto* path = dynamic_cast<TsxPath*>(f.FindComponent(g.Name));
        ASSERT_NE(path, nullptr);
        // Going through TsxPathData and GetData puts the expected shape into the same form the
        // path's own data returns, so the comparison does not depend on how Shape.Path is written.
        TsxPathData expected;
        expected.SetData(g.Shape.Path);
        EXPECT_EQ(path->Data()->GetData(), expected.GetData());
    }
}

}  // namespace
