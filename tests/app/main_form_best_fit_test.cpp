// Best fit following the window: while it is the zoom, a new size of the
// picture area fits the picture again and the selection follows; another
// zoom stays as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_scrollbox.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_selection.h"
#include "tests/app/main_form_fixture.h"

using namespace mainform;

namespace {

class BestFitTest : public MainFormTest {
protected:
    // The scale best fit gives a Width x Height picture in the current picture area.
    static float FitScale(TfrmMain& F, float Width, float Height) {
        return std::min(1.0f, std::min(F.scrollSource->Width() / Width, F.scrollSource->Height() / Height));
    }
    // The selection's width in picture pixels.
    static float SelectionPixels(TfrmMain& F) { return F.selectionSource->Width() / F.Scale(); }
};

struct TResizeCase {
    const char* Name;
    int PictureWidth, PictureHeight;
    // The window's sizes, one after the other.
    std::vector<std::pair<int, int>> Windows;
};

TEST_F(BestFitTest, ANewPictureAreaFitsThePictureAgain) {
    for (const TResizeCase& c : {TResizeCase{"larger", 1600, 1200, {{1400, 1000}}},
                                 TResizeCase{"smaller", 1600, 1200, {{900, 755}}},
                                 TResizeCase{"wider only", 1200, 1600, {{1600, 755}}},
                                 // Shown at 1:1 before, too wide for the area after.
                                 TResizeCase{"from 100%", 640, 200, {{900, 755}}},
                                 // Centred at 1:1 in the larger area, the picture
                                 // overhangs the smaller one until it is fitted.
                                 TResizeCase{"larger, then smaller", 768, 768, {{1500, 1000}, {900, 755}}}}) {
        TfrmMain& f = OpenWithPlain(c.PictureWidth, c.PictureHeight);
        const float before = f.scrollSource->Width();
        const float pixels = SelectionPixels(f);
        f.HandleNeeded();
        for (const auto& [width, height] : c.Windows) f.SetBounds(f.Left(), f.Top(), width, height);
        ASSERT_NE(f.scrollSource->Width(), before) << c.Name << ": the picture area took the window's size";
        const float fit = FitScale(f, c.PictureWidth, c.PictureHeight);
        EXPECT_LT(fit, 1) << c.Name;
        EXPECT_NEAR(f.Scale(), fit, 1e-4) << c.Name;
        EXPECT_EQ(f.labelScale->Text(), u"Best Fit") << c.Name;
        EXPECT_NEAR(f.imageSource->Width(), c.PictureWidth * f.Scale(), 0.01) << c.Name;
        for (TsxScrollBar* bar : {f.scrollSource->HScrollBar(), f.scrollSource->VScrollBar()})
            EXPECT_FALSE(bar && bar->Visible()) << c.Name << ": the whole picture shows";
        EXPECT_NEAR(SelectionPixels(f), pixels, 0.5) << c.Name << ": the selection covers the same pixels";
        Form.reset();
    }
}

TEST_F(BestFitTest, AnotherZoomStaysWhenTheWindowChangesSize) {
    struct TZoomCase {
        const char* Name;
        void (TfrmMain::*Zoom)(TObject*);
    };
    for (const TZoomCase& c : {TZoomCase{"1:1", &TfrmMain::btnOriginalClick},
                               TZoomCase{"zoom in", &TfrmMain::btnZoomInClick},
                               TZoomCase{"zoom out", &TfrmMain::btnZoomOutClick}}) {
        TfrmMain& f = OpenWithPlain(1600, 1200);
        (f.*c.Zoom)(nullptr);
        const float scale = f.Scale();
        const std::u16string shown = f.labelScale->Text();
        f.HandleNeeded();
        f.SetBounds(f.Left(), f.Top(), 1400, 1000);
        EXPECT_EQ(f.Scale(), scale) << c.Name;
        EXPECT_EQ(f.labelScale->Text(), shown) << c.Name;
        // Best fit chosen again follows the window again.
        f.btnFitClick(f.btnFit);
        f.SetBounds(f.Left(), f.Top(), 900, 755);
        EXPECT_NEAR(f.Scale(), FitScale(f, 1600, 1200), 1e-4) << c.Name;
        Form.reset();
    }
}

}  // namespace
