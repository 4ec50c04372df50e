// The painting pass: children with dirty rectangles and clipping, effects
// under, over or instead of an object, PaintTo, and the design marks. Asserted
// at the level of canvas calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "recording_canvas.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_effects_base.h"
#include "scene/sx_scene_designer.h"
#include "scene/sx_scene_visual.h"
#include "visual_scene_fixture.h"

using namespace visualfx;

namespace {

// Shared by every TLoggingVisual, so one log shows the order of all hooks across the tree; the
// fixture's SetUp and some tests clear it.
std::vector<std::string> PaintLog;

// Logs its paint hooks and fills its local rectangle.
class TLoggingVisual : public TsxVisualObject {
    SX_CLASS(TLoggingVisual, TsxVisualObject)
public:
    using TsxVisualObject::TsxVisualObject;
    void BeforePaint() override { PaintLog.push_back("BeforePaint " + Name()); }
    void Paint() override {
        PaintLog.push_back("Paint " + Name());
        // The entry is logged before the throw, so a failing Paint still appears in PaintLog.
        if (ThrowInPaint) throw std::runtime_error("paint failed");
        // The tests read this call's matrix to see where and at what scale the object's own
        // drawing landed.
        Canvas()->FillRect(GetLocalRect(), 0, 0, AllCorners, 1, sxCornerRound);
    }
    void AfterPaint() override { PaintLog.push_back("AfterPaint " + Name()); }
    // Sets the inherited FIsDragOver flag, which the design-marks test uses to get the drag-target
    // mark.
    void SetDragOver(bool Value) { FIsDragOver = Value; }
    bool ThrowInPaint = false;

protected:
    // A protected destructor keeps code outside the class hierarchy from deleting the object
    // directly, so it is released through Free or its owner.
    ~TLoggingVisual() override = default;
};

// Covers Grow more than the object on every side and turns its bitmap into
// one colour.
class TFlatEffect : public TsxEffect {
    SX_CLASS(TFlatEffect, TsxEffect)
public:
    // Replaces goes to SetDisablePaint and Over to SetAfterPaint; the tests use them for an effect
    // that stands in for the object and for one drawn after its children.
    TFlatEffect(TComponent* AOwner, float AGrow, std::uint32_t APixel, bool Replaces = false, bool Over = false)
        : TsxEffect(AOwner), Grow(AGrow), Pixel(APixel) {
        SetDisablePaint(Replaces);
        SetAfterPaint(Over);
    }
    // Grows each side by Grow, e.g. Grow 5 on a local rect {0, 0, 20, 10} gives {-5, -5, 25, 15},
    // the rectangle the cache test expects for the drawn bitmap.
    TsxRect GetRect(const TsxRect& ARect) override {
        return {ARect.Left - Grow, ARect.Top - Grow, ARect.Right + Grow, ARect.Bottom + Grow};
    }
    // Where the object is drawn inside the effect's bitmap; with Grow 4 under an absolute scale of
    // 2 x 3 it lands at 8, 12.
    TsxPoint GetOffset() override { return {Grow, Grow}; }
    // Counts each render and clears the whole bitmap to Pixel, so the first pixel of a drawn
    // bitmap tells which effect made it.
    void ProcessEffect(TsxCanvas* Canvas, TsxBitmap* Visual, float Data) override {
        ++Processed;
        Visual->Clear(Pixel);
    }
    float Grow;
    std::uint32_t Pixel;
    // A picture shown from the cache does not raise this count.
    int Processed = 0;

protected:
    ~TFlatEffect() override = default;
};

// Reports exactly one object as selected through IsSelected; the other designer hooks do nothing.
class TSelectingDesigner : public TsxDesigner {
    SX_CLASS(TSelectingDesigner, TsxDesigner)
public:
    using TsxDesigner::TsxDesigner;
    void SelectObject(TComponent*, TsxObject*, const std::vector<TsxObject*>&) override {}
    void Modified(TComponent*) override {}
    std::string UniqueName(TComponent*, const std::string&) override { return {}; }
    // With Selected left nullptr, no object is reported as selected.
    bool IsSelected(TComponent*, TsxObject* AObject) override { return AObject == Selected; }
    TsxObject* Selected = nullptr;
};

class PaintTest : public VisualTest {
protected:
    void SetUp() override {
        VisualTest::SetUp();
        PaintLog.clear();
        Scene().Canvas = FCanvas.get();
        // One rectangle covering the whole scene, so every child meets a dirty area unless a test
        // narrows the list.
        Scene().DirtyRects = {{0, 0, 1000, 1000}};
        // Selection marks are drawn only by a painter that has an owner.
        FRoot = new TsxVisualObject(FOwner.get());
        Scene().AddObject(FRoot);
        FRoot->SetBounds(0, 0, 1000, 1000);
    }
    void TearDown() override {
        FRoot = nullptr;
        // The owner is released only after the base fixture's teardown has run.
        VisualTest::TearDown();
        FOwner.reset();
    }
    // A logging visual under Parent (the root when nil).
    TLoggingVisual* Add(const std::string& Name, float X, float Y, float W, float H, TsxObject* Parent = nullptr) {
        // Children go under the root when no parent is given.
        return MakeVisual<TLoggingVisual>(Parent ? Parent : FRoot, Name, X, Y, W, H);
    }
    TFlatEffect* AddEffect(TsxObject* Parent, float Grow, std::uint32_t Pixel, bool Replaces = false,
                           bool Over = false) {
        // Effects get no owner; they are attached to their object through AddObject.
        auto* effect = new TFlatEffect(nullptr, Grow, Pixel, Replaces, Over);
        Parent->AddObject(effect);
        return effect;
    }
    // Paints only the root's children; the root itself is never painted here.
    void PaintScene() { FRoot->PaintChildren(); }
    TRecordingCanvas& Canvas() { return *FCanvas; }
    // Keeps the matching calls in recorded order; the pointers point into FCanvas->Calls and stop
    // being usable once that vector is cleared or grows.
    std::vector<const TCanvasCall*> Calls(const std::string& Name) {
        std::vector<const TCanvasCall*> calls;
        for (const TCanvasCall& c : FCanvas->Calls)
            if (c.Name == Name) calls.push_back(&c);
        return calls;
    }

    // Declared before FCanvas, so it is constructed before the canvas and destroyed after it.
    TRecordingCanvasScope FScope;
    TOwned<TRecordingCanvas> FCanvas = NewRecordingCanvas(1000, 1000);
    TOwned<TComponent> FOwner{new TComponent(nullptr)};
    TsxVisualObject* FRoot = nullptr;
};

TEST_F(PaintTest, AfterPaintComesAfterTheChildrenInPaintChildrenAndBeforeThemInPaintTo) {
    TLoggingVisual* parent = Add("parent", 10, 10, 100, 100);
    Add("child", 5, 5, 10, 10, parent);
    PaintScene();
    EXPECT_EQ(PaintLog, (std::vector<std::string>{"BeforePaint parent", "Paint parent", "BeforePaint child",
                                                  "Paint child", "AfterPaint child", "AfterPaint parent"}));
    // The same tree again, now through PaintTo, where the parent's AfterPaint runs before its
    // child is painted.
    PaintLog.clear();
    TOwned<TRecordingCanvas> target = NewRecordingCanvas(50, 50);
    parent->PaintTo(target.get(), {0, 0, 50, 50}, nullptr);
    EXPECT_EQ(PaintLog, (std::vector<std::string>{"BeforePaint parent", "Paint parent", "AfterPaint parent",
                                                  "BeforePaint child", "Paint child", "AfterPaint child"}));
}

TEST_F(PaintTest, PaintToFillsTheRectangleUnrotatedAndPutsEverythingBack) {
    TLoggingVisual* parent = Add("parent", 100, 100, 200, 200);
    TLoggingVisual* obj = Add("obj", 10, 20, 100, 50, parent);
    obj->SetRotateAngle(30);
    obj->Scale()->SetPoint({2, 2});
    const TsxMatrix matrixBefore = obj->GetAbsoluteMatrix();
    // Run with the update lock off and on; PaintTo must leave it exactly as it found it.
    for (bool lock : {false, true}) {
        SCOPED_TRACE(lock);
        Scene().DisableUpdate = lock;
        TOwned<TRecordingCanvas> target = NewRecordingCanvas(50, 50);
        // The target rectangle is 50 x 25 for a 100 x 50 object, so the expected matrix is a 0.5
        // scale with a 5, 5 translation, while the 30 degree turn and the 2 x 2 scale are left out
        // (m12 is 0).
        obj->PaintTo(target.get(), {5, 5, 55, 30}, nullptr);
        // The object's own drawing lands on the rectangle, scaled and unrotated.
        const TsxMatrix& m = target->Last("FillRect").Matrix;
        EXPECT_FLOAT_EQ(m.m11, 0.5f);
        EXPECT_FLOAT_EQ(m.m22, 0.5f);
        EXPECT_EQ(m.m12, 0);
        EXPECT_FLOAT_EQ(m.m31, 5);
        EXPECT_FLOAT_EQ(m.m32, 5);

        EXPECT_EQ(Scene().DisableUpdate, lock);
        EXPECT_EQ(obj->Parent(), parent);
        EXPECT_EQ(obj->RotateAngle(), 30);
        EXPECT_EQ(obj->Position()->Point(), (TsxPoint{10, 20}));
        EXPECT_EQ(obj->Scale()->Point(), (TsxPoint{2, 2}));
        EXPECT_EQ(obj->GetAbsoluteMatrix(), matrixBefore);
        EXPECT_FALSE(obj->InPaintTo());
        EXPECT_EQ(obj->TempCanvas(), nullptr);
        EXPECT_FALSE(obj->AlignLock());
    }
}

TEST_F(PaintTest, PaintToRestoresEverythingWhenPaintingRaises) {
    TLoggingVisual* parent = Add("parent", 100, 100, 200, 200);
    TLoggingVisual* obj = Add("obj", 10, 20, 100, 50, parent);
    TLoggingVisual* child = Add("child", 1, 1, 10, 10, obj);
    child->ThrowInPaint = true;
    obj->SetRotateAngle(45);
    obj->DisableAlign();
    Scene().DisableUpdate = true;
    TOwned<TRecordingCanvas> target = NewRecordingCanvas(50, 50);
    // The child's exception passes out of PaintTo; the checks below show what was put back even
    // so.
    EXPECT_THROW(obj->PaintTo(target.get(), {0, 0, 50, 50}, nullptr), std::runtime_error);

    EXPECT_TRUE(Scene().DisableUpdate);
    EXPECT_EQ(obj->Parent(), parent);
    EXPECT_EQ(obj->RotateAngle(), 45);
    EXPECT_EQ(obj->Position()->Point(), (TsxPoint{10, 20}));
    EXPECT_EQ(obj->Scale()->Point(), (TsxPoint{1, 1}));
    EXPECT_TRUE(obj->AlignLock());
    EXPECT_FALSE(child->InPaintTo());
    EXPECT_EQ(child->TempCanvas(), nullptr);
    // Every saved canvas state was restored.
    const std::vector<std::string> names = target->Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "SaveState"),
              std::count(names.begin(), names.end(), "RestoreState"));
    EXPECT_TRUE(std::all_of(target->SaveData().begin(), target->SaveData().end(),
                            [](const TsxSaveData& d) { return d.Index == -1; }));
}

TEST_F(PaintTest, PaintToOfAnEmptyObjectDrawsNothingAndLeavesTheLock) {
    // A zero-width object makes PaintTo record no canvas call and no entry in the scene's lock
    // log.
    TLoggingVisual* obj = Add("obj", 0, 0, 0, 50);
    TOwned<TRecordingCanvas> target = NewRecordingCanvas(50, 50);
    obj->PaintTo(target.get(), {0, 0, 50, 50}, nullptr);
    EXPECT_TRUE(target->Calls.empty());
    EXPECT_TRUE(Scene().LockLog.empty());
}

TEST_F(PaintTest, OnlyChildrenMeetingADirtyRectangleArePainted) {
    Add("near", 0, 0, 10, 10);
    TLoggingVisual* far = Add("far", 500, 500, 10, 10);
    // The grandchild sits at -495, -495 inside "far", i.e. absolute {5, 5, 15, 15}, which lies in
    // the dirty rectangle {0, 0, 20, 20}.
    Add("grandchild", -495, -495, 10, 10, far);
    // "away" at 700, 700 meets neither dirty rectangle and stays out of the log.
    Add("away", 700, 700, 10, 10);
    Scene().DirtyRects = {{100, 100, 200, 200}, {0, 0, 20, 20}};
    PaintScene();
    // "far" is painted for its child, which lies inside the second rectangle.
    EXPECT_EQ(PaintLog, (std::vector<std::string>{"BeforePaint near", "Paint near", "AfterPaint near",
                                                  "BeforePaint far", "Paint far", "BeforePaint grandchild",
                                                  "Paint grandchild", "AfterPaint grandchild", "AfterPaint far"}));
}

TEST_F(PaintTest, HiddenChildrenAtRunTimeAndAtDesignTime) {
    struct Case {
        const char* Name;
        bool DesignTime;
        bool Visible;
        bool Locked;
        bool DesignHide;
        bool Painted;
    };
    // Invisible objects are still painted at design time unless locked; DesignHide hides an object
    // only at design time.
    const Case cases[] = {
        {"hidden at run time", false, false, false, false, false},
        {"hidden at design time", true, false, false, false, true},
        {"hidden locked part at design time", true, false, true, false, false},
        {"design-hidden at design time", true, true, false, true, false},
        {"design-hidden at run time", false, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PaintLog.clear();
        TLoggingVisual* obj = Add("obj", 0, 0, 10, 10);
        obj->SetVisible(c.Visible);
        obj->SetLocked(c.Locked);
        obj->SetDesignHide(c.DesignHide);
        Scene().DesignTime = c.DesignTime;
        PaintScene();
        EXPECT_EQ(!PaintLog.empty(), c.Painted);
        // Design time is reset and the object freed so that each case starts from the root alone.
        Scene().DesignTime = false;
        obj->Free();
    }
}

TEST_F(PaintTest, ClippingParentClipsItsChildrenAndSkipsThoseOutside) {
    TLoggingVisual* parent = Add("parent", 10, 10, 100, 100);
    parent->SetClipChildren(true);
    Add("inside", 50, 50, 100, 100, parent);
    // Lies wholly past the parent's 100 x 100 rectangle, so the clipping parent skips it.
    Add("outside", 300, 300, 10, 10, parent);
    TLoggingVisual* unclipped = Add("unclipped", 20, 20, 10, 10, parent);
    unclipped->SetCanClipped(false);
    PaintScene();
    EXPECT_EQ(PaintLog, (std::vector<std::string>{"BeforePaint parent", "Paint parent", "BeforePaint inside",
                                                  "Paint inside", "AfterPaint inside", "BeforePaint unclipped",
                                                  "Paint unclipped", "AfterPaint unclipped", "AfterPaint parent"}));
    // The parent's own painting and "inside" are clipped to the parent's rectangle, "unclipped" is not.
    const auto clips = Calls("IntersectClipRect");
    ASSERT_EQ(clips.size(), 2u);
    for (const TCanvasCall* clip : clips) {
        EXPECT_EQ(clip->Rect, (TsxRect{0, 0, 100, 100}));
        // The parent's local rectangle at the parent's 10, 10 translation.
        EXPECT_FLOAT_EQ(clip->Matrix.m31, 10);
    }
}

TEST_F(PaintTest, ClipParentChildIsCutOutOfItsParentsOwnPaintingOnly) {
    TLoggingVisual* parent = Add("parent", 10, 10, 100, 100);
    TLoggingVisual* hole = Add("hole", 20, 30, 40, 50, parent);
    hole->SetClipParent(true);
    PaintScene();
    const std::vector<std::string> names = Canvas().Names();
    const auto exclude = std::find(names.begin(), names.end(), "ExcludeClipRect");
    ASSERT_NE(exclude, names.end());
    EXPECT_EQ(Canvas().Last("ExcludeClipRect").Rect, (TsxRect{0, 0, 40, 50}));
    // The hole's matrix carries the parent's 10 plus the hole's own 20.
    EXPECT_FLOAT_EQ(Canvas().Last("ExcludeClipRect").Matrix.m31, 30);
    // The parent's fill comes next, then the state is restored before the hole paints itself.
    EXPECT_EQ(*(exclude + 1), "SetMatrix");
    EXPECT_EQ(*(exclude + 2), "FillRect");
    EXPECT_EQ(*(exclude + 3), "RestoreState");
}

TEST_F(PaintTest, OnPaintGetsTheCanvasAtTheObjectsMatrixAndItsLocalRect) {
    struct TListener : TObject {
        void Painted(TObject* Sender, TsxCanvas* ACanvas, const TsxRect& ARect) {
            Rect = ARect;
            Matrix = ACanvas->Matrix();
        }
        TsxRect Rect;
        TsxMatrix Matrix;
    } listener;
    TLoggingVisual* obj = Add("obj", 30, 40, 20, 10);
    // Binds Painted on this listener as the object's OnPaint handler.
    obj->OnPaint = Method<&TListener::Painted>(&listener);
    PaintScene();
    EXPECT_EQ(listener.Rect, (TsxRect{0, 0, 20, 10}));
    EXPECT_FLOAT_EQ(listener.Matrix.m31, 30);
    EXPECT_FLOAT_EQ(listener.Matrix.m32, 40);
}

TEST_F(PaintTest, EachEffectShowsItsOwnPictureFreshAndFromTheCache) {
    TLoggingVisual* obj = Add("obj", 100, 100, 20, 10);
    TFlatEffect* wide = AddEffect(obj, 5, 0xFF0000FF);
    TFlatEffect* narrow = AddEffect(obj, 2, 0xFF00FF00);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // Clearing the recording each pass makes the checks below see only that pass's calls.
        Canvas().Calls.clear();
        PaintScene();
        // Still 1 on the second pass: the pictures come from the cache, not a new render.
        EXPECT_EQ(wide->Processed, 1);
        EXPECT_EQ(narrow->Processed, 1);
        const auto draws = Calls("DrawBitmap");
        ASSERT_EQ(draws.size(), 2u);
        EXPECT_EQ(draws[0]->Rect, (TsxRect{-5, -5, 25, 15}));
        EXPECT_EQ(draws[0]->Bitmap->Bits()[0], 0xFF0000FFu);
        // 20 wide plus 5 on each side gives 30; the narrow effect gives 20 + 2 + 2 = 24.
        EXPECT_EQ(draws[0]->Bitmap->Width(), 30);
        EXPECT_EQ(draws[1]->Rect, (TsxRect{-2, -2, 22, 12}));
        EXPECT_EQ(draws[1]->Bitmap->Bits()[0], 0xFF00FF00u);
        EXPECT_EQ(draws[1]->Bitmap->Width(), 24);
        EXPECT_TRUE(draws[0]->HighSpeed);
        EXPECT_FLOAT_EQ(draws[0]->Matrix.m31, 100);
    }
}

TEST_F(PaintTest, EffectRendersTheObjectScaledAtItsOffset) {
    TLoggingVisual* parent = Add("parent", 0, 0, 500, 500);
    parent->Scale()->SetPoint({2, 3});
    TLoggingVisual* obj = Add("obj", 10, 10, 20, 10, parent);
    TFlatEffect* effect = AddEffect(obj, 4, 0xFFFFFFFF);
    PaintScene();
    ASSERT_EQ(effect->Processed, 1);
    const TCanvasCall& draw = Canvas().Last("DrawBitmap");
    EXPECT_EQ(draw.Bitmap->Width(), 56);   // (20 + 8) x 2
    EXPECT_EQ(draw.Bitmap->Height(), 54);  // (10 + 8) x 3
    EXPECT_EQ(draw.Rect, (TsxRect{-4, -4, 24, 14}));
    // The object itself was drawn into the effect's bitmap at the offset, at the absolute scale.
    auto* bitmapCanvas = static_cast<TRecordingCanvas*>(draw.Bitmap->GetCanvas());
    const TsxMatrix& m = bitmapCanvas->Last("FillRect").Matrix;
    EXPECT_FLOAT_EQ(m.m11, 2);
    EXPECT_FLOAT_EQ(m.m22, 3);
    EXPECT_FLOAT_EQ(m.m31, 8);
    EXPECT_FLOAT_EQ(m.m32, 12);
}

TEST_F(PaintTest, EffectThatReplacesTheObjectIsRenderedAtEveryPaintAndStandsForIt) {
    TLoggingVisual* obj = Add("obj", 10, 10, 20, 10);
    Add("child", 0, 0, 5, 5, obj);
    TFlatEffect* effect = AddEffect(obj, 1, 0xFFFFFFFF, true);
    for (int pass = 1; pass <= 2; ++pass) {
        PaintLog.clear();
        PaintScene();
        // Rendered afresh on every pass, so the count equals the pass number.
        EXPECT_EQ(effect->Processed, pass);
        // Rendered into the effect's bitmap only: in the scene, just the hooks around it.
        EXPECT_EQ(PaintLog,
                  (std::vector<std::string>{"BeforePaint obj", "BeforePaint obj", "Paint obj", "AfterPaint obj",
                                            "BeforePaint child", "Paint child", "AfterPaint child", "AfterPaint obj"}));
        EXPECT_TRUE(Calls("FillRect").empty());
    }
}

TEST_F(PaintTest, EffectsDrawnOverTheObjectComeAfterItsChildren) {
    TLoggingVisual* obj = Add("obj", 10, 10, 20, 10);
    Add("child", 0, 0, 5, 5, obj);
    AddEffect(obj, 1, 0xFFFFFFFF, false, true);
    AddEffect(obj, 2, 0xFF000000);
    PaintScene();
    // Keeps only fills and bitmap draws, in recorded order.
    std::vector<std::string> drawn;
    for (const TCanvasCall& c : Canvas().Calls)
        if (c.Name == "FillRect" || c.Name == "DrawBitmap") drawn.push_back(c.Name);
    EXPECT_EQ(drawn, (std::vector<std::string>{"FillRect", "FillRect", "DrawBitmap", "DrawBitmap"}));
}

TEST_F(PaintTest, DesignMarksForTheDesignersSelectionAndADragTarget) {
    TSelectingDesigner designer(nullptr);
    // The installed designer is saved so it can be put back afterwards.
    TsxDesigner* installed = ActiveDesigner;
    ActiveDesigner = &designer;
    TLoggingVisual* selected = Add("selected", 10, 10, 20, 10);
    TLoggingVisual* target = Add("target", 50, 50, 30, 30);
    designer.Selected = selected;
    target->SetDragOver(true);
    PaintScene();
    const auto marks = Calls("DrawRect");
    // Restored before the ASSERT below, since a failing ASSERT leaves the test at once and would
    // leave the fake designer installed.
    ActiveDesigner = installed;
    ASSERT_EQ(marks.size(), 2u);
    // The selection mark is inset by 1 from the object's 20 x 10 rectangle.
    EXPECT_EQ(marks[0]->Rect, (TsxRect{1, 1, 19, 9}));
    EXPECT_EQ(marks[0]->StrokeColor, 0xB200CC5Au);
    EXPECT_EQ(marks[0]->StrokeThickness, 1);
    EXPECT_FLOAT_EQ(marks[0]->Matrix.m31, 10);
    EXPECT_EQ(marks[1]->Rect, (TsxRect{1, 1, 29, 29}));
    EXPECT_EQ(marks[1]->StrokeColor, 0xB2005ACCu);
    // The drag-target mark has a thicker stroke than the selection mark.
    EXPECT_EQ(marks[1]->StrokeThickness, 3);
    // The mark leaves the canvas with a solid dash.
    EXPECT_EQ(Canvas().StrokeDash(), sxDashSolid);

    // The scene's own design selection gets no mark; neither does anything
    // under the run-time hook.
    Canvas().Calls.clear();
    ActiveDesigner = &designer;
    Scene().Selected = selected;
    target->SetDragOver(false);
    PaintScene();
    EXPECT_TRUE(Calls("DrawRect").empty());
    Scene().Selected = nullptr;
    ActiveDesigner = installed;
    PaintScene();
    // With no designer installed, no marks are drawn.
    ActiveDesigner = nullptr;
    PaintScene();
    ActiveDesigner = installed;
    EXPECT_TRUE(Calls("DrawRect").empty());
}

}  // namespace
