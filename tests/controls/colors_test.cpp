// The colour choosers: the quad, the picker and the box linked together,
// driven with the pointer and from code, painted, unlinked when freed,
// registered under "Colors" and stored in forms with their links.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "controls/sx_colors.h"
#include "controls/sx_colors_gradient.h"
#include "controls/sx_controls_colorbutton.h"
#include "scene/sx_scene_background.h"
#include "tests/controls/controls_fixture.h"
#include "tests/controls/stored_form.h"
#include "tests/scene/stream_text.h"
#include "tests/ui/pump.h"

namespace {

// A quad that counts the repaints it asks for.
class TCountingQuad : public TsxColorQuad {
public:
    using TsxColorQuad::TsxColorQuad;
    // Counts each repaint before passing it on, so tests can tell which setters redraw the quad.
    void Repaint() override {
        ++Repaints;
        TsxColorQuad::Repaint();
    }
    int Repaints = 0;
};

// Quad, picker and box as a user meets them, linked: the picker (20 x 100)
// at (10, 10), the quad (100 x 100) at (40, 10), the box (40 x 20) at (150, 10).
class ColorsTest : public ctrlfx::ControlsTest {
protected:
    // The quad is made and placed by hand because it must be the counting subclass. The links run
    // picker to quad to box, and only the quad has OnChange, so Changes also counts quad changes
    // that the picker drives.
    void SetUp() override {
        ControlsTest::SetUp();
        Picker = Add<TsxColorPicker>("picker", 10, 10, 20, 100);
        Quad = new TCountingQuad(Form.get());
        Quad->SetName("quad");
        Root->AddObject(Quad);
        Quad->SetBounds(40, 10, 100, 100);
        Box = Add<TsxColorBox>("box", 150, 10, 40, 20);
        Picker->SetColorQuad(Quad);
        Quad->SetColorBox(Box);
        Quad->OnChange = Changes.Handler();
    }

    // The painted colour at a point of Obj.
    std::uint32_t PaintedAt(TsxVisualObject& Obj, float X, float Y) {
        // At turns a point local to Obj into window coordinates. The whole 400 x 300 scene is
        // rendered afresh on each call.
        const TPoint p = At(Obj, X, Y);
        return RenderControl(*Scene, {{0, 0, 400, 300}}).Pixel(p.X, p.Y);
    }

    TsxColorPicker* Picker = nullptr;
    TCountingQuad* Quad = nullptr;
    TsxColorBox* Box = nullptr;
    ctrlfx::TClickRecorder Changes;
};

TEST_F(ColorsTest, DragsPastEachBorderPinTheValuesAtTheirEnds) {
    struct Case {
        TsxPoint To;
        float Sat, Lum;
    };
    // Saturation follows x across the 100-unit width, and lightness falls as y grows. So x -30
    // pins Sat at 0, y -30 pins Lum at 1, y 130 pins Lum at 0, and (-5, 140) pins both at 0.
    const Case quadCases[] = {
        {{-30, 50}, 0, 0.5f}, {{130, 50}, 1, 0.5f}, {{50, -30}, 0.5f, 1}, {{50, 130}, 0.5f, 0}, {{-5, 140}, 0, 0}};
    for (const Case& c : quadCases) {
        SCOPED_TRACE(std::to_string(c.To.X) + "," + std::to_string(c.To.Y));
        Press(*Quad, 50, 50);
        Drag(*Quad, c.To.X, c.To.Y);
        // Checked during the drag and again after the release, which must not move the values.
        EXPECT_FLOAT_EQ(Quad->Sat(), c.Sat);
        EXPECT_FLOAT_EQ(Quad->Lum(), c.Lum);
        Release(*Quad, c.To.X, c.To.Y);
        EXPECT_FLOAT_EQ(Quad->Sat(), c.Sat);
        EXPECT_FLOAT_EQ(Quad->Lum(), c.Lum);
    }
    struct HueCase {
        float ToY, Hue;
    };
    // Hue follows y over the picker's height of 100, so y 25 gives 0.25. Points above or below the
    // strip pin the hue at 0 or 1.
    for (const HueCase& c : {HueCase{-30, 0}, HueCase{25, 0.25f}, HueCase{150, 1}}) {
        Press(*Picker, 10, 50);
        Drag(*Picker, 10, c.ToY);
        Release(*Picker, 10, c.ToY);
        EXPECT_FLOAT_EQ(Picker->Hue(), c.Hue) << "released at " << c.ToY;
        EXPECT_FLOAT_EQ(Quad->Hue(), c.Hue) << "the quad follows";
    }
}

TEST_F(ColorsTest, AClickWithoutMovingChoosesToo) {
    Press(*Quad, 25, 75);
    Release(*Quad, 25, 75);
    // (25, 75) gives Sat 25 / 100 = 0.25 and Lum 1 - 75 / 100 = 0.25.
    EXPECT_FLOAT_EQ(Quad->Sat(), 0.25f);
    EXPECT_FLOAT_EQ(Quad->Lum(), 0.25f);
    // A move without the button held chooses nothing.
    SendMouseMove(*Scene, {}, At(*Quad, 60, 60).X, At(*Quad, 60, 60).Y);
    EXPECT_FLOAT_EQ(Quad->Sat(), 0.25f);
}

TEST_F(ColorsTest, AReleaseThatWentElsewherePicksNothingAndLetsGo) {
    Quad->SetSat(0.9f);
    Quad->SetLum(0.9f);
    Picker->SetHue(0.9f);
    for (TsxVisualObject* control : {static_cast<TsxVisualObject*>(Quad), static_cast<TsxVisualObject*>(Picker)}) {
        SCOPED_TRACE(control->Name());
        Press(*control, 10, 50);
        // The press captures the pointer. A later move with no button held means the release was
        // missed, so the capture must go without that move choosing anything.
        ASSERT_EQ(Scene->GetCaptured(), control);
        // The release went to another window; the pointer comes back.
        const TPoint back = At(*control, 15, 60);
        SendMouseMove(*Scene, {}, back.X, back.Y);
        EXPECT_EQ(Scene->GetCaptured(), nullptr);
    }
    EXPECT_FLOAT_EQ(Quad->Sat(), 0.9f);
    EXPECT_FLOAT_EQ(Quad->Lum(), 0.9f);
    EXPECT_FLOAT_EQ(Picker->Hue(), 0.9f);
}

TEST_F(ColorsTest, AnAxisOfNoSizeIgnoresThePointer) {
    struct Case {
        float Width, Height, Sat, Lum;
    };
    // Sat 0.3 and Lum 0.6 for a pointer at (30, 40) on a 100 x 100 quad.
    for (const Case& c : {Case{100, 0, 0.3f, 0.9f}, Case{0, 100, 0.9f, 0.6f}, Case{0, 0, 0.9f, 0.9f}}) {
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
        // A zero width leaves Sat at its earlier 0.9 while Lum still follows y, and a zero height
        // does the reverse. The isfinite check catches a NaN or infinity from scaling by a zero
        // size.
        Quad->SetBounds(40, 10, c.Width, c.Height);
        Quad->SetSat(0.9f);
        Quad->SetLum(0.9f);
        // Called on the quad directly rather than through the scene, so there is no press; the
        // left button is passed as held.
        Quad->MouseMove({ssLeft}, 30, 40, 0, 0);
        Quad->MouseUp(mbLeft, {}, 30, 40);
        EXPECT_FLOAT_EQ(Quad->Sat(), c.Sat);
        EXPECT_FLOAT_EQ(Quad->Lum(), c.Lum);
        EXPECT_TRUE(std::isfinite(Quad->Sat()) && std::isfinite(Quad->Lum()));
    }
    Picker->SetHue(0.5f);
    // A picker of zero height keeps its hue.
    Picker->SetBounds(10, 10, 20, 0);
    Picker->MouseMove({ssLeft}, 5, 40, 0, 0);
    Picker->MouseUp(mbLeft, {}, 5, 40);
    EXPECT_FLOAT_EQ(Picker->Hue(), 0.5f);
}

TEST_F(ColorsTest, SettersFireOnlyForANewValueAndClampAfterComparing) {
    for (const char* name : {"Hue", "Sat", "Lum", "Alpha"}) {
        SCOPED_TRACE(name);
        const TPropInfo* prop = GetPropInfo(Quad, name);
        ASSERT_NE(prop, nullptr);
        // Set and read through run-time property info, so one loop covers all four setters alike.
        auto set = [&](float Value) { SetFloatProp(Quad, *prop, Value); };
        auto get = [&] { return static_cast<float>(GetFloatProp(Quad, *prop)); };
        set(0.4f);
        // The box gets a marker colour after the first set. Its staying 0x12345678 shows that the
        // repeated and NaN sets pushed nothing to it.
        Box->SetColor(0x12345678);
        const int before = Changes.Count();
        set(0.4f);
        set(std::numeric_limits<float>::quiet_NaN());
        EXPECT_EQ(Changes.Count(), before) << "the same value and NaN change nothing";
        EXPECT_EQ(Box->Color(), 0x12345678u);
        EXPECT_FLOAT_EQ(get(), 0.4f);
        // Compared before clamping: 2 over a stored 1 fires, and stays 1.
        set(1);
        set(2);
        EXPECT_EQ(Changes.Count(), before + 2);
        EXPECT_FLOAT_EQ(get(), 1);
        set(-3);
        // A value below the range clamps to 0.
        EXPECT_FLOAT_EQ(get(), 0);
    }
    Picker->SetHue(0.7f);
    const int before = Changes.Count();
    Picker->SetHue(0.7f);
    EXPECT_EQ(Changes.Count(), before) << "the quad hears nothing";
}

TEST_F(ColorsTest, AlphaReachesTheBoxAndTheListenersButDoesNotRepaintTheQuad) {
    Quad->SetHue(0);
    Quad->SetSat(1);
    Quad->SetLum(0.5f);
    const int changes = Changes.Count();
    const int repaints = Quad->Repaints;
    Quad->SetAlpha(0.5f);
    EXPECT_EQ(Box->Color(), 0x80FF0000u) << "alpha 128: the nearest to 127.5, halves to even";
    EXPECT_EQ(Changes.Count(), changes + 1);
    // Alpha leaves the quad's picture alone, so it causes no repaint, while one Sat change causes
    // exactly one.
    EXPECT_EQ(Quad->Repaints, repaints);
    Quad->SetSat(0.5f);
    EXPECT_EQ(Quad->Repaints, repaints + 1);
}

TEST_F(ColorsTest, PickerSetColorSetsAlphaHueSatAndLumInOrderAlsoForAGrey) {
    Quad->SetHue(0.5f);
    Quad->SetSat(0.5f);
    Quad->SetLum(0.2f);
    Quad->SetAlpha(1);
    // The picker already shows hue 0, which the grey reports.
    ASSERT_EQ(Picker->Hue(), 0);
    struct Seen {
        float Alpha, Hue, Sat, Lum;
    };
    std::vector<Seen> seen;
    // Takes a snapshot of all four values at each OnChange, so the order in which the picker sets
    // them shows as which value changed between snapshots.
    Changes.OnEach = [&] { seen.push_back({Quad->Alpha(), Quad->Hue(), Quad->Sat(), Quad->Lum()}); };

    const TsxColor grey = 0x80808080;
    float h, s, l;
    // The expected hue and lightness come from sxRGBtoHSL rather than being written out. The
    // saturation of a grey is 0.
    sxRGBtoHSL(grey, h, s, l);
    Picker->SetColor(grey);

    // Alpha 0x80 is 128 of 255, about 0.502.
    const float alpha = 128 / 255.0f;
    // Four changes: each of alpha, hue, sat and lum differs from the quad's values above. Hue
    // counts too, because the quad holds 0.5 even though the picker already shows 0.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FLOAT_EQ(seen[0].Alpha, alpha);
    EXPECT_FLOAT_EQ(seen[0].Hue, 0.5f) << "alpha first";
    EXPECT_FLOAT_EQ(seen[1].Hue, h);
    EXPECT_FLOAT_EQ(seen[1].Sat, 0.5f) << "then hue";
    EXPECT_FLOAT_EQ(seen[2].Sat, 0);
    EXPECT_FLOAT_EQ(seen[2].Lum, 0.2f) << "then saturation";
    EXPECT_FLOAT_EQ(seen[3].Lum, l);
    EXPECT_FLOAT_EQ(Picker->Hue(), h);
    EXPECT_EQ(Box->Color(), grey);
}

TEST_F(ColorsTest, TheBoxShowsItsColourOverATenUnitCheckerboard) {
    Form->Show();
    struct Case {
        TsxColor Color;
        TsxPoint At;
        std::uint32_t Painted;
    };
    // The squares are 10 units wide: (5,5) is light, (15,5) dark, (15,15) light and (25,15) dark.
    // A zero alpha shows only the board whatever its colour bits, and an opaque colour hides the
    // board. 0x80 red over white gives red 255, and green and blue 255 * (1 - 128/255) ≈ 127, so
    // 0xFFFF7F7F.
    const Case cases[] = {
        {0x00000000, {5, 5}, 0xFFFFFFFF},  {0x00000000, {15, 5}, 0xFFD3D3D3}, {0x00000000, {15, 15}, 0xFFFFFFFF},
        {0x00FF0000, {25, 15}, 0xFFD3D3D3}, {0xFF00FF00, {15, 5}, 0xFF00FF00}, {0x80FF0000, {5, 5}, 0xFFFF7F7F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(sxColorToStr(c.Color) + " at " + std::to_string(c.At.X) + "," + std::to_string(c.At.Y));
        Box->SetColor(c.Color);
        EXPECT_PRED2(ctrlfx::NearColor, PaintedAt(*Box, c.At.X, c.At.Y), c.Painted);
    }
}

TEST_F(ColorsTest, TheQuadPaintsItsHueAndKeepsThePictureUntilTheHueChanges) {
    Form->Show();
    Quad->SetHue(2 / 3.0f);  // blue
    Quad->SetSat(0.1f);
    Quad->SetLum(0.9f);
    // Pixel column i has saturation i / 100, row j lightness 1 - j / 100.
    EXPECT_PRED2(ctrlfx::NearColor, PaintedAt(*Quad, 98, 50), sxHSLtoRGB(2 / 3.0f, 0.98f, 0.5f));
    EXPECT_PRED2(ctrlfx::NearColor, PaintedAt(*Quad, 50, 99), sxHSLtoRGB(2 / 3.0f, 0.5f, 0.01f));
    // Sat 0.1 and Lum 0.9 put the marker 100 * 0.1 across and 100 * (1 - 0.9) down, at (10, 10).
    EXPECT_PRED2(ctrlfx::NearColor, PaintedAt(*Quad, 10, 10), Quad->QuadColor()) << "the marker's disc";
    TsxBitmap* square = Quad->Square();
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->Width(), 100);

    Quad->SetSat(0.5f);
    Quad->SetAlpha(0.5f);
    // The square bitmap is kept across Sat and alpha changes. A hue change drops it until the next
    // paint makes it again.
    EXPECT_EQ(Quad->Square(), square);
    Quad->SetHue(0);
    EXPECT_EQ(Quad->Square(), nullptr);
    // Row 20 is lightness 1 - 20 / 100 = 0.8.
    EXPECT_PRED2(ctrlfx::NearColor, PaintedAt(*Quad, 98, 20), sxHSLtoRGB(0, 0.98f, 0.8f)) << "made again for red";

    // The picker's strip is made once and stretched from then on.
    PaintedAt(*Picker, 5, 5);
    // The strip exists after the first paint. After the resize to 200 high it is the same bitmap,
    // still 100 high.
    TsxBitmap* strip = Picker->Strip();
    ASSERT_NE(strip, nullptr);
    Picker->SetBounds(10, 10, 20, 200);
    PaintedAt(*Picker, 5, 5);
    EXPECT_EQ(Picker->Strip(), strip);
    EXPECT_EQ(strip->Height(), 100);
}

TEST_F(ColorsTest, FreeingALinkedControlClearsTheLinkAndTheOtherKeepsWorking) {
    Box->Free();
    // Freeing the box clears the quad's link, so later Sat changes have no box to reach.
    EXPECT_EQ(Quad->ColorBox(), nullptr);
    Quad->SetSat(0.3f);
    EXPECT_FLOAT_EQ(Quad->Sat(), 0.3f);

    auto* gradient = Add<TsxGradientEdit>("gradient", 50, 150, 200, 20);
    gradient->SetColorPicker(Picker);
    Quad->Free();
    EXPECT_EQ(Picker->ColorQuad(), nullptr);
    Picker->SetColor(0xFF00FF00);
    // Pure green converts to hue 1/3, which the picker keeps without a quad to pass it to.
    EXPECT_FLOAT_EQ(Picker->Hue(), 1 / 3.0f);

    Picker->Free();
    EXPECT_EQ(gradient->ColorPicker(), nullptr);
    gradient->SetCurrentPoint(1);
    // With the picker freed, the gradient editor still moves its current point.
    EXPECT_EQ(gradient->CurrentPoint(), 1);
}

// Registration and storage -----------------------------------------------------------------

TEST(ColorsRegistration, ListsTheUnitsClassesUnderColorsInOrder) {
    std::vector<std::string> names;
    // Walks the whole class list and keeps only the "Colors" entries, in list order.
    for (const TsxObjectClassEntry& entry : sxObjectClassList())
        if (entry.Category == "Colors") names.push_back(entry.ObjectClass->ClassName());
    // Each registration goes to the front of its category.
    std::reverse(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"TsxColorQuad", "TsxColorPicker", "TsxGradientEdit", "TsxColorBox"}));
}

// The fixture checks that nothing of the stored forms is left over.
using ColorsStorage = ctrlfx::ControlsTest;

TEST_F(ColorsStorage, AFormWithEveryColourControlAndItsLinksReadsAndWritesBack) {
    const char* text = R"(object Stored: TForm
  object scene: TsxScene
    object root: TsxBackground
      Width = 400.0
      Height = 200.0
      object picker: TsxColorPicker
        Width = 20.0
        Height = 100.0
        Hue = 0.25
        ColorQuad = quad
      end
      object quad: TsxColorQuad
        Width = 100.0
        Height = 100.0
        Hue = 0.25
        Sat = 0.5
        Lum = 0.75
        Alpha = 1.0
        ColorBox = box
      end
      object box: TsxColorBox
        Width = 40.0
        Height = 20.0
      end
      object gradient: TsxGradientEdit
        ColorPicker = picker
      end
      object button: TsxColorButton
        Color = '#80FF0000'
        UseStandardDialog = False
      end
    end
  end
end
)";
    // Registers TForm so the class named at the top of the text can be found when reading.
    RegisterClass(TForm::StaticClass());
    // Run on the form read from the text and again on the form read back from its written text.
    // The links are stored by name, so both times they must resolve to the same objects.
    auto check = [](TForm& Stored) {
        auto* picker = formfx::Find<TsxColorPicker>(Stored, "picker");
        auto* quad = formfx::Find<TsxColorQuad>(Stored, "quad");
        auto* gradient = formfx::Find<TsxGradientEdit>(Stored, "gradient");
        auto* button = formfx::Find<TsxColorButton>(Stored, "button");
        ASSERT_TRUE(picker && quad && gradient && button);
        EXPECT_EQ(picker->ColorQuad(), quad);
        EXPECT_EQ(quad->ColorBox(), formfx::Find<TsxColorBox>(Stored, "box"));
        EXPECT_EQ(gradient->ColorPicker(), picker);
        // The gradient editor has no size in the text, so it keeps a width of 200.
        EXPECT_EQ(gradient->Width(), 200) << "its own size when none is stored";
        EXPECT_EQ(button->Color(), "#80FF0000");
        EXPECT_FALSE(button->UseStandardDialog());
    };
    TOwned<TForm> stored(new TForm(nullptr));
    LoadFromText(*stored, text);
    check(*stored);
    const std::string written = SaveAsText(*stored);
    EXPECT_NE(written.find("ColorBox = box"), std::string::npos) << written;
    EXPECT_NE(written.find("Color = '#80FF0000'"), std::string::npos) << written;
    TOwned<TForm> read(new TForm(nullptr));
    LoadFromText(*read, written);
    check(*read);
    // Writing the reread form must give exactly the first written text, so a second round trip
    // changes nothing.
    EXPECT_EQ(SaveAsText(*read), written);
}

}  // namespace
