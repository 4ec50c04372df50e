// The scene host: dirty rectangles widened to pixels and handed to the
// widget, the drawing pass of real paint events (merging, background, roots,
// re-entry, painters that raise), the roots and their hit test, the style
// resource link and the first paint after loading.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gfx/context.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/ui/application.h"
#include "scene/sx_classes_position.h"
#include "scene/sx_scene_resources.h"
#include "scene_host_fixture.h"
#include "stream_text.h"
#include "tests/ui/pump.h"

using namespace hostfx;

namespace {

// Records the dirty rectangles of every paint of the objects it watches.
class TPaintRecorder : public TObject {
public:
    // Must be set before any paint; Painted reads the update rectangles from this scene.
    TsxCustomScene* Scene = nullptr;
    int Paints = 0;
    std::vector<std::vector<TsxRect>> Rects;
    TsxRect LocalRect;
    // Counts the paint, keeps the rectangle OnPaint passed in, and copies the scene's update list
    // as it stands during that paint, one list per paint.
    void Painted(TObject* Sender, TsxCanvas* Canvas, const TsxRect& ARect) {
        ++Paints;
        LocalRect = ARect;
        std::vector<TsxRect> rects;
        for (int i = 0; i < Scene->GetUpdateRectsCount(); ++i) rects.push_back(Scene->GetUpdateRect(i));
        Rects.push_back(rects);
    }
};

// Orders by Top, then Left, so tests can compare lists without depending on the order in which the
// scene stores them.
std::vector<TsxRect> Sorted(std::vector<TsxRect> Rects) {
    std::sort(Rects.begin(), Rects.end(), [](const TsxRect& A, const TsxRect& B) {
        return std::tie(A.Top, A.Left) < std::tie(B.Top, B.Left);
    });
    return Rects;
}

// Root's OnPaint feeds Recorder, so each paint of Root records the scene's dirty list at that
// moment.
class SceneDrawTest : public SceneHostTest {
protected:
    void SetUp() override {
        SceneHostTest::SetUp();
        Recorder.Scene = Scene;
        Root->OnPaint = Method<&TPaintRecorder::Painted>(&Recorder);
    }
    TPaintRecorder Recorder;
};

// Squares on a diagonal: each lies in a band of its own, so a region keeps them apart.
std::vector<TRect> DiagonalSquares(int Count) {
    // Square i spans i * 8 to i * 8 + 4 on both axes; with 21 squares the last is 160 to 164.
    std::vector<TRect> rects;
    for (int i = 0; i < Count; ++i) rects.push_back({i * 8, i * 8, i * 8 + 4, i * 8 + 4});
    return rects;
}

// Twenty squares reach the paint as twenty rectangles; a twenty-first makes the pass paint one
// union, from square 0 at the origin to square 20 ending at 164, giving 0, 0, 164, 164.
TEST_F(SceneDrawTest, MoreThanTwentyDirtyRectanglesArePaintedAsTheirUnion) {
    Scene->SetBounds(0, 0, 300, 200);
    RenderControl(*Scene, DiagonalSquares(20));
    ASSERT_EQ(Recorder.Rects.size(), 1u);
    EXPECT_EQ(Recorder.Rects[0].size(), 20u);

    RenderControl(*Scene, DiagonalSquares(21));
    ASSERT_EQ(Recorder.Rects.size(), 2u);
    ASSERT_EQ(Recorder.Rects[1].size(), 1u);
    EXPECT_EQ(Recorder.Rects[1][0], (TsxRect{0, 0, 164, 164}));
    // The update list is emptied once the pass ends.
    EXPECT_EQ(Scene->GetUpdateRectsCount(), 0) << "the pass empties the list";
}

// Converts whole-pixel widget rectangles to the scene's float rectangles so both kinds can be
// compared.
std::vector<TsxRect> AsSceneRects(const std::vector<TRect>& Rects) {
    std::vector<TsxRect> out;
    for (const TRect& r : Rects)
        out.push_back({static_cast<float>(r.Left), static_cast<float>(r.Top), static_cast<float>(r.Right),
                       static_cast<float>(r.Bottom)});
    return out;
}

// Past twenty rectangles, what a region cut into pieces and rows of close
// neighbours are painted as they are, not as the union of everything.
TEST_F(SceneDrawTest, ManyDirtyRectanglesOfFewShapesArePaintedAsThoseShapes) {
    Scene->SetBounds(0, 0, 400, 300);
    std::vector<TRect> squares;  // tops in line: a region cuts them into 1 + 2 + ... + 7 = 28 pieces
    // Square i starts at x = i * 50 with side 5 * (i + 1), so the sides run from 5 to 35, and
    // every top is 2.
    for (int i = 0; i < 7; ++i) squares.push_back({i * 50, 2, i * 50 + 5 * (i + 1), 2 + 5 * (i + 1)});
    std::vector<TRect> tiles;  // a row with narrow gaps
    // Tile i spans i * 12 to i * 12 + 10 with a two-pixel gap; tile 23 ends at 286, the right edge
    // of the expected single rectangle.
    for (int i = 0; i < 24; ++i) tiles.push_back({i * 12, 100, i * 12 + 10, 140});
    struct Case {
        const char* Name;
        std::vector<TRect> Region;
        std::vector<TRect> Painted;
    } cases[] = {
        {"squares of several heights side by side", squares, squares},
        {"a row of tiles", tiles, {{0, 100, 286, 140}}},
    };
    // Each case starts with an empty record, so exactly one paint is expected per render.
    for (const Case& k : cases) {
        Recorder.Rects.clear();
        RenderControl(*Scene, k.Region);
        ASSERT_EQ(Recorder.Rects.size(), 1u) << k.Name;
        EXPECT_EQ(Sorted(Recorder.Rects[0]), Sorted(AsSceneRects(k.Painted))) << k.Name;
    }
}

// between covers 100 to 104 across and 10 to 14 down and meets none of the squares, so it is
// painted only when twenty-one squares turn into the 0 to 164 union.
TEST_F(SceneDrawTest, ARootOnlyBetweenTheRectanglesIsPaintedOnlyWithTheUnion) {
    TColourBox* between = Box(nullptr, "between", 0, 0, 0, 0);
    between->SetBounds(100, 10, 4, 4);  // right of the diagonal, left of nothing
    TPaintRecorder inner;
    inner.Scene = Scene;
    between->OnPaint = Method<&TPaintRecorder::Painted>(&inner);
    RenderControl(*Scene, DiagonalSquares(20));
    EXPECT_EQ(inner.Paints, 0);
    RenderControl(*Scene, DiagonalSquares(21));
    EXPECT_EQ(inner.Paints, 1);
}

// Root is hidden so the pixel shows only the scene's background; zero alpha or no brush clears to
// 0, and alpha 1 is premultiplied, so 0x01FF0000 becomes 0x01010000.
TEST_F(SceneDrawTest, TheBackgroundIsFilledOrClearedAsTheFillSays) {
    Root->SetVisible(false);
    struct Case {
        const char* Name;
        TsxBrushStyle Style;
        TsxColor Colour;
        std::uint32_t Pixel;  // premultiplied ARGB
    };
    const Case cases[] = {
        {"solid", sxBrushSolid, 0xFF2B2B2B, 0xFF2B2B2B},
        {"solid without alpha clears", sxBrushSolid, 0x00FF0000, 0x00000000},
        {"the least alpha fills", sxBrushSolid, 0x01FF0000, 0x01010000},
        {"no brush clears", sxBrushNone, 0xFF00FF00, 0x00000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new brush each case is set to the case's style and colour before SetFill.
        TsxBrush fill(sxBrushNone, 0xFF000000);
        fill.SetStyle(c.Style);
        fill.SetSolidColor(c.Colour);
        Scene->SetFill(&fill);
        const TRenderedImage image = RenderControl(*Scene, {{0, 0, 300, 200}});
        EXPECT_EQ(image.Pixel(150, 100), c.Pixel);
    }
    EXPECT_EQ(Recorder.Paints, 0) << "a hidden root is not painted and its OnPaint does not fire";
}

// Paints its whole region red, under whatever its children paint.
struct TRedBackground : TObject {
    // Fills far past any size used here, so the whole panel under the scene turns red.
    void Paint(TObject*, const TPaintInfo& Info) {
        Info.Context->SetRGBFillColor(1, 0, 0, 1);
        Info.Context->FillRect({0, 0, 1000, 1000});
    }
};

// The scene sits on a client-aligned panel rather than the form; when transparent, the panel's red
// shows at (150, 100), and when opaque, the scene clears the pixel to 0.
TEST_F(SceneDrawTest, ATransparentSceneOffTheFormWithoutFillLeavesItsParentVisible) {
    Root->SetVisible(false);
    TRedBackground red;
    auto* panel = new TCustomControl(Form.get());
    panel->SetParent(Form.get());
    panel->SetAlign(alClient);
    panel->OnPaint = Method<&TRedBackground::Paint>(&red);
    Scene->SetParent(panel);
    Scene->SetTransparency(true);
    EXPECT_EQ(RenderControl(*panel, {{0, 0, 300, 200}}).Pixel(150, 100), 0xFFFF0000u);
    Scene->SetTransparency(false);
    EXPECT_EQ(RenderControl(*panel, {{0, 0, 300, 200}}).Pixel(150, 100), 0u) << "an opaque scene clears";
}

// Root is blue with a green child at 10 to 30 and a later red root at 100 to 150, under a dirty
// region of 0 to 200.
TEST_F(SceneDrawTest, RootsPaintInOrderOnlyInsideTheDirtyRegionAndOnPaintComesLast) {
    TsxBrush fill(sxBrushSolid, 0xFF2B2B2B);
    Scene->SetFill(&fill);
    Root->Colour = 0xFF0000FF;
    Box(Root, "child", 10, 10, 20, 20, 0xFF00FF00);
    TColourBox* top = Box(nullptr, "top", 0, 0, 0, 0, 0xFFFF0000);
    top->SetBounds(100, 100, 50, 50);
    const TRenderedImage image = RenderControl(*Scene, {{0, 0, 200, 200}});
    EXPECT_EQ(image.Pixel(5, 5), 0xFF0000FFu) << "root";
    EXPECT_EQ(image.Pixel(15, 15), 0xFF00FF00u) << "child over root";
    EXPECT_EQ(image.Pixel(120, 120), 0xFFFF0000u) << "the later root over the earlier";
    // (250, 50) lies outside the 200-wide dirty region, so nothing is drawn there, not even the
    // fill.
    EXPECT_EQ(image.Pixel(250, 50), 0u) << "outside the dirty region";
    // OnPaint gets Root's whole local rectangle, 0, 0, 300, 200, not the 200-wide dirty region.
    EXPECT_EQ(Recorder.LocalRect, (TsxRect{0, 0, 300, 200}));
}

// Draw called with no paint event running paints nothing, so Root's OnPaint never fires.
TEST_F(SceneDrawTest, ADrawOutsideAPaintEventPaintsNothing) {
    Scene->Draw();
    EXPECT_EQ(Recorder.Paints, 0);
}

class TReentrantBox : public TColourBox {
    SX_CLASS(TReentrantBox, TColourBox)
public:
    using TColourBox::TColourBox;
    // Calls Draw during its own paint; RectsKept is true when the nested call left the update
    // count unchanged and the scene still drawing; then it may raise.
    void Paint() override {
        // The scene's component is taken to be a TsxCustomScene.
        auto* scene = static_cast<TsxCustomScene*>(Scene()->GetComponent());
        const int before = scene->GetUpdateRectsCount();
        scene->Draw();
        RectsKept = scene->GetUpdateRectsCount() == before && scene->Drawing();
        if (Throw) throw std::runtime_error("painter failed");
    }
    bool RectsKept = false;
    bool Throw = false;

protected:
    ~TReentrantBox() override = default;
};

// A nested Draw changes nothing; a painter that raises reaches the Application, yet the scene
// stops drawing, empties its list and drops the event's context, and the next render paints Root
// once more.
TEST_F(SceneDrawTest, ANestedDrawReturnsAtOnceAndARaisingPainterLeavesTheSceneReady) {
    auto* box = Box<TReentrantBox>(Root, "nested", 0, 0, 50, 50);
    RenderControl(*Scene, {{0, 0, 10, 10}});
    EXPECT_TRUE(box->RectsKept);

    box->Throw = true;
    RenderControl(*Scene, {{0, 0, 10, 10}});
    EXPECT_EQ(Application()->LastExceptionMessage(), "painter failed");
    EXPECT_FALSE(Scene->Drawing());
    EXPECT_EQ(Scene->GetUpdateRectsCount(), 0);
    EXPECT_EQ(Scene->GetCanvas()->Context(), nullptr) << "the event's context is taken back";
    box->Throw = false;
    const int paints = Recorder.Paints;
    RenderControl(*Scene, {{0, 0, 10, 10}});
    EXPECT_EQ(Recorder.Paints, paints + 1);
}

// An index below zero or at or past the count gives an empty rectangle, both between paints and
// inside one; index 0 inside the paint is the requested 3, 4, 10, 12.
TEST_F(SceneDrawTest, GetUpdateRectOutOfRangeAnswersAnEmptyRectangle) {
    EXPECT_EQ(Scene->GetUpdateRect(0), TsxRect{});
    EXPECT_EQ(Scene->GetUpdateRect(-1), TsxRect{});
    struct TProbe : TObject {
        TsxCustomScene* Scene = nullptr;
        TsxRect Inside, Beyond;
        void Painted(TObject*, TsxCanvas*, const TsxRect&) {
            Inside = Scene->GetUpdateRect(0);
            Beyond = Scene->GetUpdateRect(Scene->GetUpdateRectsCount());
        }
    } probe;
    probe.Scene = Scene;
    Root->OnPaint = Method<&TProbe::Painted>(&probe);
    RenderControl(*Scene, {{3, 4, 10, 12}});
    EXPECT_EQ(probe.Inside, (TsxRect{3, 4, 10, 12}));
    EXPECT_EQ(probe.Beyond, TsxRect{});
}

// Real paint events are pumped after the form is shown; each request is widened outwards to whole
// pixels and clipped to the 300 by 200 scene, so 10.2, 10.8, 20.2, 20.9 becomes 10, 10, 21, 21.
TEST_F(SceneDrawTest, DirtyRectanglesAreWidenedToPixelsAndReachTheNextPaint) {
    Form->Show();
    ASSERT_TRUE(PumpUntil([&] { return Recorder.Paints > 0; })) << "the first paint";
    // A marker in each request's paint shows that nothing else came along.
    const TsxRect marker{250, 150, 251.5f, 151.5f};
    const TsxRect markerPixels{250, 150, 252, 152};
    struct Case {
        const char* Name;
        TsxRect Request;
        std::vector<TsxRect> Painted;  // besides the marker
    };
    const Case cases[] = {
        {"fractions widen outwards", {10.2f, 10.8f, 20.2f, 20.9f}, {{10, 10, 21, 21}}},
        {"touching the scene from outside", {-5.7f, -5.7f, -0.5f, -0.5f}, {{0, 0, 1, 1}}},
        {"wholly outside is dropped", {-5, -5, -2, -2}, {}},
        {"beyond the right edge is dropped", {301, 10, 400, 20}, {}},
        // Edges past the pixel range stay at its end.
        {"reaching past the pixel range", {10, 160, 20, 1e30f}, {{10, 160, 21, 200}}},
        {"wider than the pixel range", {-1e30f, 10, 1e30f, 20}, {{0, 10, 300, 21}}},
        {"starting past the pixel range is dropped", {1e30f, 1e30f, 1e31f, 1e31f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const int paints = Recorder.Paints;
        Scene->AddUpdateRect(c.Request);
        Scene->AddUpdateRect(marker);
        // Waits for the paint that follows the two requests; the last recorded list is then that
        // paint's.
        ASSERT_TRUE(PumpUntil([&] { return Recorder.Paints > paints; }));
        std::vector<TsxRect> expected = c.Painted;
        expected.push_back(markerPixels);
        // A bottom of 1e30 stops at the scene's 200 and a right edge beyond it stops at 300, as
        // the expected rows show.
        EXPECT_EQ(Sorted(Recorder.Rects.back()), Sorted(expected));
    }

    // Locked, nothing is asked for; one EndUpdate repaints everything.
    Scene->BeginUpdate();
    // After two BeginUpdate calls a single EndUpdate already turns updates back on, and the paint
    // covers the whole 0, 0, 300, 200 rather than the 10, 10, 20, 20 request.
    Scene->BeginUpdate();
    const int paints = Recorder.Paints;
    Scene->AddUpdateRect({10, 10, 20, 20});
    Scene->EndUpdate();
    ASSERT_TRUE(PumpUntil([&] { return Recorder.Paints > paints; }));
    EXPECT_EQ(Recorder.Rects.back(), (std::vector<TsxRect>{{0, 0, 300, 200}}));
    EXPECT_FALSE(Scene->GetDisableUpdate());
}

// Roots are tried last-added first and hidden ones are skipped; a root that is not visual ends the
// search, so even (10, 10) on Root answers nullptr.
TEST_F(SceneHostTest, TheHitTestRunsTopRootFirstAndStopsAtARootThatIsNotVisual) {
    TColourBox* second = Box(nullptr, "second", 0, 0, 0, 0);
    second->SetBounds(50, 50, 20, 20);
    EXPECT_EQ(Scene->ObjectAtPoint(60, 60), second);
    EXPECT_EQ(Scene->ObjectAtPoint(10, 10), Root);
    second->SetVisible(false);
    EXPECT_EQ(Scene->ObjectAtPoint(60, 60), Root) << "a hidden root is passed over";
    auto* plain = new TsxObject(Form.get());
    Scene->AddObject(plain);
    EXPECT_EQ(Scene->ObjectAtPoint(10, 10), nullptr);
    EXPECT_EQ(Scene->GetChildrenCount(), 3);
    // With three roots, index 3 is out of range and answers nullptr.
    EXPECT_EQ(Scene->GetChild(3), nullptr);
}

// The first root is sized so that after its own scale it covers the scene: scale 2 by 4 on 300 by
// 200 gives 150 by 50, and on 400 by 100 gives 200 by 25.
TEST_F(SceneHostTest, TheFirstRootCoversTheSceneAfterItsOwnScale) {
    Root->Scale()->SetPoint({2, 4});
    Scene->RealignRoot();
    EXPECT_EQ(Root->Width(), 150);
    EXPECT_EQ(Root->Height(), 50);
    Form->SetBounds(0, 0, 400, 100);
    Form->HandleNeeded();
    Scene->SetBounds(0, 0, 400, 100);
    EXPECT_EQ(Root->Width(), 200);
    EXPECT_EQ(Root->Height(), 25);
}

// A zero, NaN or infinite scale on either axis leaves the width and height from the last good
// realign.
TEST_F(SceneHostTest, AZeroOrNonFiniteScaleLeavesTheRootAsItWas) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    Scene->RealignRoot();
    const float width = Root->Width(), height = Root->Height();
    for (TsxPoint scale : {TsxPoint{0, 1}, TsxPoint{1, 0}, TsxPoint{0, 0}, TsxPoint{nan, 1}, TsxPoint{1, -inf}}) {
        Root->Scale()->SetPoint(scale);
        Scene->RealignRoot();
        EXPECT_EQ(Root->Width(), width) << scale.X << ", " << scale.Y;
        EXPECT_EQ(Root->Height(), height) << scale.X << ", " << scale.Y;
    }
}

// The three snap settings are written even though the scene is not designing; on reading,
// DesignSnapGridShow stays false because the read scene is not designing.
TEST_F(SceneHostTest, TheSnapSettingsAreStoredAlsoAtRunTime) {
    Scene->SetDesignSnapToGrid(true);
    Scene->SetDesignSnapToLines(false);
    Scene->SetDesignSnapGridShow(true);
    const std::string text = SaveAsText(*Scene);
    for (const char* line : {"DesignSnapGridShow = True", "DesignSnapToGrid = True", "DesignSnapToLines = False"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;

    TOwned<TsxScene> read(new TsxScene(nullptr));
    LoadFromText(*read, "object s: TsxScene\n  DesignSnapGridShow = True\n  DesignSnapToGrid = True\n"
                        "  DesignSnapToLines = False\nend\n");
    EXPECT_TRUE(read->DesignSnapToGrid());
    EXPECT_FALSE(read->DesignSnapToLines());
    EXPECT_FALSE(read->DesignSnapGridShow()) << "shown only while designing";
}

// The scene keeps its own brush: changing the source afterwards does not reach Fill, and Fill is a
// different object.
TEST_F(SceneHostTest, SettingTheFillCopiesTheBrush) {
    TsxBrush source(sxBrushNone, 0);
    source.SetStyle(sxBrushSolid);
    source.SetSolidColor(0xFF112233);
    Scene->SetFill(&source);
    source.SetSolidColor(0xFF445566);
    EXPECT_EQ(Scene->Fill()->GetSolidColor(), 0xFF112233u);
    EXPECT_NE(Scene->Fill(), &source);
}

// Freeing the style clears the scene's link; freeing the scene first leaves the resource with no
// scene to call, so UpdateScenes afterwards touches nothing freed.
TEST_F(SceneHostTest, TheStyleResourceAndTheSceneForgetEachOtherWhicheverGoesFirst) {
    auto* style = new TsxResources(Form.get());
    Scene->SetStyle(style);
    style->Free();
    EXPECT_EQ(Scene->Style(), nullptr);

    TOwned<TsxResources> kept(new TsxResources(nullptr));
    {
        TOwned<TsxScene> other(new TsxScene(nullptr));
        other->SetStyle(kept.get());
    }
    kept->UpdateScenes();  // no scene left to call
}

// Each scene is in the global list from creation until it is freed; adding an object sets its
// scene and removing it clears it.
TEST_F(SceneHostTest, ScenesAreListedWhileTheyLiveAndTheirObjectsLoseThemWhenTheyGo) {
    const int count = sxSceneCount();
    auto* other = new TsxScene(nullptr);
    EXPECT_EQ(sxSceneCount(), count + 1);
    const auto& list = sxSceneList();
    EXPECT_NE(std::find(list.begin(), list.end(), static_cast<IsxScene*>(other)), list.end());
    // detached has no owner and was removed from other, so it outlives other and is freed by hand.
    auto* detached = new TColourBox(nullptr);
    other->AddObject(detached);
    EXPECT_EQ(detached->Scene(), other);
    other->RemoveObject(detached);
    EXPECT_EQ(detached->Scene(), nullptr);
    other->Free();
    EXPECT_EQ(sxSceneCount(), count);
    detached->Free();
}

TEST_F(SceneHostTest, ATransparentSceneOnAFormMakesItsWindowTranslucent) {
    Scene->SetTransparency(true);
    Form->Show();
    EXPECT_TRUE(Form->Translucent());
}

// Loading the scene makes one timer that the scene owns; pumping until the count reaches 0 shows
// that the timer ran and freed itself, after which the scene has a window handle.
TEST(SceneLoadedTest, TheFirstPaintTimerRunsOnceAfterLoadingAndFreesItself) {
    RegisterHostClasses();
    TStringStream text(R"(object sxScene1: TsxScene
  Left = 0
  Top = 0
  Width = 50
  Height = 40
end
)");
    TMemoryStream binary;
    ObjectTextToBinary(text, binary);
    binary.SetPosition(0);
    TOwned<TsxScene> scene(new TsxScene(nullptr));
    // ReadRootComponent reads into the existing scene, so the loading steps that create the timer
    // run on it.
    TReader(binary, 4096).ReadRootComponent(scene.get());
    EXPECT_EQ(scene->ComponentCount(), 1) << "the timer, owned by the scene";
    EXPECT_TRUE(PumpUntil([&] { return scene->ComponentCount() == 0; }));
    EXPECT_TRUE(scene->HandleAllocated());
}

}  // namespace

namespace {

// The form is set to designing before the scene is made; the scene is 200 by 100, holding Root and
// a blue Box inside it.
class SceneDesignTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterHostClasses();
        Log.clear();
        Form->SetDesigning(true);
        Scene = new TsxScene(Form.get());
        Scene->SetBounds(0, 0, 200, 100);
        Root = new TColourBox(Form.get());
        Root->SetName("root");
        Scene->AddObject(Root);
        Box = new TColourBox(Form.get());
        Box->SetName("box");
        Root->AddObject(Box);
        Box->Colour = 0xFF0000FF;
    }
    TOwned<TForm> Form{new TForm(nullptr)};
    TsxScene* Scene = nullptr;
    TColourBox* Root = nullptr;
    TColourBox* Box = nullptr;
};

// Middle grips appear only on edges longer than 12: a 12-wide box shows blue at x 46, its middle,
// while a 12.5-wide box shows a white grip there.
TEST_F(SceneDesignTest, TheSelectionShowsItsMiddleGripsOnlyOnEdgesLongerThanTwelve) {
    ASSERT_TRUE(Scene->GetDesignTime());
    struct Case {
        float Width;
        bool MiddleGrip;
    };
    for (const Case& c : {Case{12, false}, Case{12.5f, true}}) {
        SCOPED_TRACE(c.Width);
        Box->SetBounds(40, 40, c.Width, 30);
        // Clearing first makes each case select Box again, so the selection is drawn for the new
        // width.
        Scene->SetSelected(nullptr);
        Scene->SetSelected(Box);
        const TRenderedImage image = RenderControl(*Scene, {{0, 0, 200, 100}});
        // Just below the top edge, half-way along it.
        EXPECT_EQ(image.Pixel(46, 42), c.MiddleGrip ? 0xFFFFFFFFu : 0xFF0000FFu);
    }
}

// At design time a press, drag and release over Box reach no object, log nothing and start no
// window drag.
TEST_F(SceneDesignTest, AtDesignTimeThePointerReachesNoObject) {
    Box->SetBounds(40, 40, 50, 30);
    SendMouseDown(*Scene, mbLeft, {}, 50, 50);
    SendMouseMove(*Scene, {ssLeft}, 55, 55);
    SendMouseUp(*Scene, mbLeft, {}, 55, 55);
    EXPECT_TRUE(Log.empty());
    EXPECT_FALSE(Scene->WindowDragging());
}

}  // namespace
