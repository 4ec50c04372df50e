// Repainting after changes: the picture a scene shows once it has painted only
// what its changes marked dirty is the picture a full repaint gives, for a
// seeded random run of changes to nested, rotated and translucent shapes of
// every kind, stroked from hairlines to thick miters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/ui/forms.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_position.h"
#include "scene/sx_effects.h"
#include "scene/sx_objects_blur.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_objects_text.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_registry.h"

namespace {

// Keeps the pixels of every rectangle the scene marks dirty.
class TDirtyPixelsScene : public TsxScene {
    SX_CLASS(TDirtyPixelsScene, TsxScene)
public:
    using TsxScene::TsxScene;

    std::vector<TRect> Pending;
    void AddUpdateRect(const TsxRect& R) override {
        Pending.push_back(sxDirtyPixels(R));
        TsxScene::AddUpdateRect(R);
    }
};

// The pixels of a picture that differ from a full repaint, and the box around them.
struct TDifference {
    int Count = 0;
    TRect Box{0, 0, 0, 0};
};

TDifference Difference(const TRenderedImage& Shown, const TRenderedImage& Full) {
    if (Full.Width != Shown.Width || Full.Height != Shown.Height) return {-1, {}};
    TDifference d;
    for (int y = 0; y < Full.Height; ++y)
        for (int x = 0; x < Full.Width; ++x) {
            if (Shown.Pixel(x, y) == Full.Pixel(x, y)) continue;
            d.Box = d.Count == 0 ? TRect{x, y, x + 1, y + 1}
                                 : TRect{std::min(d.Box.Left, x), std::min(d.Box.Top, y), std::max(d.Box.Right, x + 1),
                                         std::max(d.Box.Bottom, y + 1)};
            ++d.Count;
        }
    return d;
}

TRenderedImage FullRepaint(TWinControl& Control) {
    return RenderControl(Control, {{0, 0, Control.Width(), Control.Height()}});
}

// What a window shows: each paint event changes only the pixels of its
// region, the rest stays as the earlier events left it.
class TShownPicture {
public:
    explicit TShownPicture(TWinControl& Control) : FControl(Control), FPicture(FullRepaint(Control)) {}

    void Paint(const std::vector<TRect>& Dirty) {
        // The picture comes shifted by the region's top-left corner; with the
        // origin in the region it stays in place.
        std::vector<TRect> Region{{0, 0, 1, 1}};
        // As the control asks its widget: cut to the control.
        for (const TRect& r : Dirty)
            Region.push_back({std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, FPicture.Width),
                              std::min(r.Bottom, FPicture.Height)});
        const TRenderedImage painted = RenderControl(FControl, Region);
        ASSERT_EQ(painted.Width, FPicture.Width);
        ASSERT_EQ(painted.Height, FPicture.Height);
        for (const TRect& r : Region)
            for (int y = r.Top; y < r.Bottom; ++y)
                for (int x = r.Left; x < r.Right; ++x)
                    At(x, y) = painted.Pixel(x, y);
    }

    // Then the full repaint is what is shown, so that a fault is seen once.
    TDifference CompareWithFullRepaint() {
        TRenderedImage full = FullRepaint(FControl);
        const TDifference d = Difference(FPicture, full);
        FPicture = std::move(full);
        return d;
    }

private:
    std::uint32_t& At(int X, int Y) {
        return FPicture.Pixels[static_cast<size_t>(Y) * static_cast<size_t>(FPicture.Width) + static_cast<size_t>(X)];
    }

    TWinControl& FControl;
    TRenderedImage FPicture;
};

std::string RectText(const TRect& R) {
    return "(" + std::to_string(R.Left) + "," + std::to_string(R.Top) + ")-(" + std::to_string(R.Right) + "," +
           std::to_string(R.Bottom) + ")";
}

// The objects of a scene, as the random changes pick them.
struct TSceneParts {
    // Everything but the root may change; everything may become a parent.
    std::vector<TsxShape*> Objects;
    std::vector<TsxShape*> Everything;
    std::vector<TsxText*> Texts;
    // Painted from pictures of their own.
    std::vector<const TsxObject*> Pictures;

    // Pictures and objects that clip their children are never turned, nor
    // moved below a turned parent: what is drawn turned from a picture, or
    // through a turned clip, is sampled span by span, so its pixels depend
    // on the region painted (a matter of the toolkit, not of the dirty areas).
    bool HoldsUnturnable(const TsxVisualObject& O) const {
        if (O.ClipChildren() || std::find(Pictures.begin(), Pictures.end(), &O) != Pictures.end()) return true;
        for (TsxObject* child : O.ChildObjects())
            if (const TsxVisualObject* visual = child->AsVisual(); visual && HoldsUnturnable(*visual)) return true;
        return false;
    }
    static bool Turned(const TsxVisualObject& O) {
        for (const TsxVisualObject* o = &O; o; o = o->VisualParent())
            if (o->RotateAngle() != 0) return true;
        return false;
    }
};

// The kinds of shape, made as the random scenes use them.
struct TShapeKind {
    const char* Name;
    TsxShape* (*Make)(TComponent* Owner);
    bool Picture = false;  // painted from a picture of its own
};

template <class T>
TsxShape* Make(TComponent* Owner) {
    return new T(Owner);
}
TsxShape* MakeSidesRectangle(TComponent* Owner) {
    auto* rect = new TsxSidesRectangle(Owner);
    rect->SetSides({sxSideTop, sxSideRight});
    return rect;
}
TsxShape* MakePie(TComponent* Owner) {
    auto* pie = new TsxPie(Owner);
    // A narrow wedge: its point is a sharp join.
    pie->SetStartAngle(20);
    pie->SetEndAngle(60);
    return pie;
}
TsxShape* MakePath(TComponent* Owner) {
    auto* path = new TsxPath(Owner);
    // An arrow head whose corners are sharp: their miters reach far past the points.
    path->Data()->SetData("M 0,0 L 40,10 L 0,20 L 10,10 Z");
    return path;
}
TsxShape* MakeText(TComponent* Owner) {
    auto* text = new TsxText(Owner);
    text->SetText(u"Glyph");
    return text;
}

const TShapeKind ShapeKinds[] = {
    {"line", Make<TsxLine>},
    {"rectangle", Make<TsxRectangle>},
    {"rectangle with chosen sides", MakeSidesRectangle},
    {"blurred rectangle", Make<TsxBlurRectangle>, true},
    {"round rectangle", Make<TsxRoundRect>},
    {"blurred round rectangle", Make<TsxBlurRoundRect>, true},
    {"ellipse", Make<TsxEllipse>},
    {"circle", Make<TsxCircle>},
    {"pie", MakePie},
    {"arc", Make<TsxArc>},
    {"path", MakePath},
    {"text", MakeText},
};

const TShapeKind& KindNamed(const std::string& Name) {
    return *std::find_if(std::begin(ShapeKinds), std::end(ShapeKinds),
                         [&](const TShapeKind& k) { return k.Name == Name; });
}

constexpr int ThickestStroke = 6;

// One random change to a scene, described for the failure message.
class TRandomChanges {
public:
    TRandomChanges(unsigned Seed, const TSceneParts& Parts) : FRandom(Seed), FParts(Parts) {}

    int Below(int N) { return static_cast<int>(FRandom() % static_cast<unsigned>(N)); }
    float Between(int Low, int High) { return static_cast<float>(Low + Below(High - Low + 1)); }
    TsxColor Colour() { return 0xFF000000u | (FRandom() & 0xFFFFFFu); }
    template <class T>
    T Pick(const std::vector<T>& From) {
        return From[static_cast<size_t>(Below(static_cast<int>(From.size())))];
    }

    // A hairline (0) to a thick stroke, with any join and cap. A lone
    // straight segment with flat ends is rasterized cut to the region
    // painted, so its smoothed pixels depend on that region (a matter of the
    // toolkit): lines end round.
    void Stroke(TsxShape& O) {
        O.SetStrokeThickness(Between(0, ThickestStroke));
        O.SetStrokeJoin(static_cast<TsxStrokeJoin>(Below(3)));
        O.SetStrokeCap(static_cast<TsxStrokeCap>(Below(2)));
        if (dynamic_cast<TsxLine*>(&O)) O.SetStrokeCap(sxCapRound);
    }

    std::string Make() {
        TsxShape& o = *Pick(FParts.Objects);
        const std::string name = "#" + std::to_string(IndexOf(o));
        switch (Below(13)) {
            case 0: {
                const float x = Between(-30, 200), y = Between(-30, 150);
                o.Position()->SetPoint({x, y});
                return name + " moves";
            }
            case 1:
                o.SetBounds(Between(-20, 120), Between(-20, 100), Between(4, 150), Between(4, 120));
                return name + " SetBounds";
            case 2:
                if (Below(2))
                    o.SetWidth(Between(4, 150));
                else
                    o.SetHeight(Between(4, 120));
                return name + " resizes";
            case 3:
                o.SetVisible(!o.Visible());
                return name + (o.Visible() ? " shows" : " hides");
            case 4:
                o.SetOpacity(Between(0, 10) / 10);
                return name + " opacity";
            case 5:
                if (FParts.HoldsUnturnable(o)) return name + " (stays upright)";
                o.SetRotateAngle(Between(0, 23) * 15);
                return name + " turns";
            case 6: return Reparent(o, name);
            case 7:
                o.Fill()->SetSolidColor(Colour());
                return name + " colour";
            case 8: return ChangeText();
            case 9: {
                TsxVisualObject* parent = o.VisualParent();
                if (!parent || parent == FParts.Everything.front()) return name + " (no parent to move)";
                parent->Position()->SetPoint({parent->Position()->X() + Between(-25, 25),
                                              parent->Position()->Y() + Between(-25, 25)});
                return name + "'s parent moves";
            }
            case 10:
                Stroke(o);
                return name + " stroke " + std::to_string(o.StrokeThickness());
            case 11:
                o.Stroke()->SetStyle(o.Stroke()->Style() == sxBrushNone ? sxBrushSolid : sxBrushNone);
                return name + (o.Stroke()->Style() == sxBrushNone ? " unstroked" : " stroked");
            default:
                // Clipping, an object counts no effect's area in its own.
                if (o.HasEffect()) return name + " (keeps its effect's area)";
                if (!o.ClipChildren() && TSceneParts::Turned(o)) return name + " (turned: does not clip)";
                o.SetClipChildren(!o.ClipChildren());
                return name + (o.ClipChildren() ? " clips" : " stops clipping");
        }
    }

private:
    std::string Reparent(TsxShape& O, const std::string& Name) {
        TsxShape* target = Pick(FParts.Everything);
        if (O.IsSelfOrAncestorOf(target) || target == O.Parent()) return Name + " (stays)";
        if (FParts.HoldsUnturnable(O) && TSceneParts::Turned(*target)) return Name + " (stays upright)";
        if (Below(2)) {
            O.SetParent(target);
            return Name + " SetParent #" + std::to_string(IndexOf(*target));
        }
        O.Parent()->RemoveObject(&O);
        target->AddObject(&O);
        return Name + " RemoveObject, AddObject to #" + std::to_string(IndexOf(*target));
    }
    std::string ChangeText() {
        if (FParts.Texts.empty()) return "(no text)";
        TsxText& text = *Pick(FParts.Texts);
        const std::string name = "#" + std::to_string(IndexOf(text));
        switch (Below(4)) {
            case 0:
                text.SetStretch(!text.Stretch());
                return name + (text.Stretch() ? " stretches" : " stops stretching");
            case 1:
                text.SetHorzTextAlign(static_cast<TsxTextAlign>(Below(3)));
                text.SetVertTextAlign(static_cast<TsxTextAlign>(Below(3)));
                return name + " aligned";
            default: break;
        }
        static const char16_t* const Words[] = {u"Glyph", u"Icons", u"a", u"wide text wrapped", u""};
        text.SetText(Words[Below(5)]);
        return name + " text";
    }
    int IndexOf(const TsxShape& O) const {
        return static_cast<int>(std::find(FParts.Everything.begin(), FParts.Everything.end(), &O) -
                                FParts.Everything.begin());
    }

    std::mt19937 FRandom;
    const TSceneParts& FParts;
};

// A 240 x 180 scene with a root filling it.
class SceneRepaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        MakeScene();
        BuildGroups();
    }
    void TearDown() override { FreeScene(); }

    void MakeScene() {
        FLiveBefore = sxLiveObjectCount();
        Parts = {};
        Form.reset(new TForm(nullptr));
        Form->SetBounds(100, 100, 240, 180);
        Scene = new TDirtyPixelsScene(Form.get());
        Scene->SetParent(Form.get());
        Scene->SetAlign(alClient);
        TsxRectangle* root = Shape<TsxRectangle>(nullptr, 0, 0, 0, 0, 0xFF202830);
        root->Stroke()->SetStyle(sxBrushNone);
    }
    void FreeScene() {
        Form.reset();
        EXPECT_EQ(sxLiveObjectCount(), FLiveBefore) << "a scene object leaked";
    }

    // Three framed groups of shapes and text (one turned, one translucent,
    // one with a hairline frame), a group of every other kind of shape, and
    // pictures that stay upright: a shadowed square and blurred rectangles.
    void BuildGroups() {
        TsxShape* root = Parts.Everything.front();
        A = Shape<TsxRectangle>(root, 10, 10, 80, 80, 0xFF4060A0);
        Box = Shape<TsxRectangle>(A, 5, 5, 30, 20, 0xFFC04040);
        Box->SetStrokeThickness(0);
        Translucent = Shape<TsxEllipse>(A, 40, 30, 30, 40, 0xFF40C040);
        Translucent->SetOpacity(0.5f);
        Bar = Shape<TsxRectangle>(A, 10, 50, 40, 15, 0xFFE0C020);
        Bar->SetRotateAngle(30);
        Label = Text(A, 0, 0, 80, 20, u"Glyph");

        B = Shape<TsxRectangle>(root, 120, 20, 90, 70, 0xFF806040);
        B->SetRotateAngle(15);
        Disc = Shape<TsxEllipse>(B, 10, 10, 40, 40, 0xFF20A0A0);
        DiscBar = Shape<TsxRectangle>(Disc, 15, 15, 30, 10, 0xFFA020A0);
        DiscDot = Shape<TsxEllipse>(Disc, 5, 25, 8, 8, 0xFFF0F020);
        Shape<TsxRectangle>(B, 55, 35, 25, 25, 0xFFF0F0F0);

        C = Shape<TsxRectangle>(root, 60, 100, 100, 60, 0xFF60A060);
        C->SetOpacity(0.7f);
        C->SetStrokeThickness(0);
        Text(C, 5, 5, 90, 25, u"Icons");
        Shape<TsxEllipse>(C, 60, 30, 30, 25, 0xFF2040F0);

        TsxShape* d = Shape<TsxRectangle>(root, 8, 96, 48, 78, 0xFF303860);
        const char* const kinds[] = {"line", "rectangle with chosen sides", "round rectangle", "circle",
                                     "pie",  "arc",                         "path",            "text"};
        for (int i = 0; i < 8; ++i) {
            TsxShape* shape = Add(KindNamed(kinds[i]).Make(Form.get()), d, 4 + 20 * (i % 2), 4 + 18 * (i / 2), 20, 16,
                                  0xFFE08040 + 0x1020u * static_cast<unsigned>(i));
            shape->SetStrokeThickness(static_cast<float>(i % 4));
            shape->Stroke()->SetSolidColor(0xFFF0F0F0);
        }
        Arrow = Parts.Objects[Parts.Objects.size() - 2];
        static_cast<TsxText*>(Parts.Objects.back())->SetStretch(true);
        Parts.Texts.push_back(static_cast<TsxText*>(Parts.Objects.back()));

        Picture(Shape<TsxRectangle>(root, 175, 110, 45, 45, 0xFFF0F0F0))->AddObject(new TsxShadowEffect(Form.get()));
        Picture(Add(KindNamed("blurred rectangle").Make(Form.get()), root, 196, 6, 40, 30, 0xFFD0D060));
        Picture(Add(KindNamed("blurred round rectangle").Make(Form.get()), root, 100, 150, 50, 26, 0xFF60D0D0));
    }

    // Count shapes of one kind, each under the root or an earlier one, at
    // random places with random hairline to thick strokes.
    void BuildOfKind(const TShapeKind& Kind, int Count, TRandomChanges& Random) {
        for (int i = 0; i < Count; ++i) {
            TsxShape* shape = Add(Kind.Make(Form.get()), Random.Pick(Parts.Everything), Random.Between(-10, 120),
                                  Random.Between(-10, 90), Random.Between(6, 90), Random.Between(6, 70),
                                  Random.Colour());
            shape->Stroke()->SetSolidColor(Random.Colour());
            Random.Stroke(*shape);
            if (Kind.Picture) Picture(shape);
            if (auto* text = dynamic_cast<TsxText*>(shape)) Parts.Texts.push_back(text);
        }
    }

    TsxShape* Add(TsxShape* Shape, TsxShape* Parent, float X, float Y, float W, float H, TsxColor Colour) {
        Shape->Fill()->SetSolidColor(Colour);
        if (Parent) {
            Parent->AddObject(Shape);
            Shape->SetBounds(X, Y, W, H);
            Parts.Objects.push_back(Shape);
        } else {
            Scene->AddObject(Shape);
        }
        Parts.Everything.push_back(Shape);
        return Shape;
    }
    template <class T>
    T* Shape(TsxShape* Parent, float X, float Y, float W, float H, TsxColor Colour) {
        return static_cast<T*>(Add(new T(Form.get()), Parent, X, Y, W, H, Colour));
    }
    TsxText* Text(TsxShape* Parent, float X, float Y, float W, float H, const std::u16string& Value) {
        TsxText* text = Shape<TsxText>(Parent, X, Y, W, H, 0xFFFFFFFF);
        text->SetText(Value);
        Parts.Texts.push_back(text);
        return text;
    }
    TsxShape* Picture(TsxShape* Shape) {
        Parts.Pictures.push_back(Shape);
        return Shape;
    }

    // Paints what the changes since the last frame marked dirty, as the
    // platform would, and compares the picture shown with a full repaint.
    TDifference PaintFrame(TShownPicture& Shown) {
        // Painting may ask for more: the platform sends the next paint event
        // before anything else changes.
        for (int pass = 0; pass < 4 && !Scene->Pending.empty(); ++pass) {
            std::vector<TRect> region;
            region.swap(Scene->Pending);
            Shown.Paint(region);
        }
        const TDifference d = Shown.CompareWithFullRepaint();
        Scene->Pending.clear();  // what the full repaint asked for is seen already
        return d;
    }

    // Lets the window system deliver the paint events the changes since the
    // last frame caused, and compares what it shows with a full repaint;
    // then the whole window is painted again, so that a fault is seen once.
    TDifference DeliveredFrame() {
        const TDifference d = Difference(ShownPicture(*Scene), FullRepaint(*Scene));
        Scene->Pending.clear();
        if (d.Count != 0) {
            Scene->Invalidate();
            ShownPicture(*Scene);
        }
        return d;
    }

    // Frames of random changes, mostly a few a frame (which leave the faults
    // of one change in sight) and at most Most; answers how many frames
    // differ from a full repaint and describes the first few.
    struct TRun {
        int FailedFrames = 0;
        std::string Failures;
    };
    TRun PlayFrames(TRandomChanges& Changes, int Frames, int Most, const std::function<TDifference()>& Frame) {
        constexpr int FailuresDescribed = 5;
        TRun run;
        for (int frame = 0; frame < Frames; ++frame) {
            std::string made;
            for (int n = 1 + Changes.Below(1 + Changes.Below(Most)); n > 0; --n)
                made += Changes.Make() + "; ";
            const TDifference d = Frame();
            if (d.Count == 0) continue;
            if (++run.FailedFrames <= FailuresDescribed)
                run.Failures += "\nframe " + std::to_string(frame) + ": " + std::to_string(d.Count) +
                                " pixels differ in " + RectText(d.Box) + " after: " + made;
        }
        return run;
    }

    TOwned<TForm> Form;
    TDirtyPixelsScene* Scene = nullptr;
    TSceneParts Parts;
    // Group A: a hairline box, a translucent ellipse, a turned bar and a label.
    TsxRectangle* A = nullptr;
    TsxRectangle* Box = nullptr;
    TsxEllipse* Translucent = nullptr;
    TsxRectangle* Bar = nullptr;
    TsxText* Label = nullptr;
    // Group B, turned: a disc holding a bar and a dot, and a square.
    TsxRectangle* B = nullptr;
    TsxEllipse* Disc = nullptr;
    TsxRectangle* DiscBar = nullptr;
    TsxEllipse* DiscDot = nullptr;
    // Group C, translucent in a hairline frame: a label and an ellipse.
    TsxRectangle* C = nullptr;
    // In the group of every other kind: a path with sharp corners.
    TsxShape* Arrow = nullptr;

private:
    int FLiveBefore = 0;
};

TEST_F(SceneRepaintTest, EveryFramePaintedAfterRandomChangesEqualsAFullRepaint) {
    TShownPicture shown(*Scene);
    TRandomChanges changes(62, Parts);
    Scene->Pending.clear();
    const TRun run = PlayFrames(changes, 300, 40, [&] { return PaintFrame(shown); });
    EXPECT_EQ(run.FailedFrames, 0) << run.Failures;
}

// The same, frame by frame as the window system delivers its paint events:
// the regions it merged from the dirty rectangles, painted into the picture
// it keeps of the window.
TEST_F(SceneRepaintTest, EveryFrameTheWindowSystemShowsAfterRandomChangesEqualsAFullRepaint) {
    Form->Show();
    ShownPicture(*Scene);
    TRandomChanges changes(68, Parts);
    const TRun run = PlayFrames(changes, 160, 40, [&] { return DeliveredFrame(); });
    EXPECT_EQ(run.FailedFrames, 0) << run.Failures;
}

// Shapes of one kind alone, so that no other shape's area hides what a
// stroke leaves past its own.
TEST_F(SceneRepaintTest, FramesAfterRandomChangesToShapesOfOneKindEqualAFullRepaint) {
    constexpr int ShapesOfTheKind = 24;
    for (const TShapeKind& kind : ShapeKinds) {
        SCOPED_TRACE(kind.Name);
        FreeScene();
        MakeScene();
        TRandomChanges changes(68, Parts);
        BuildOfKind(kind, ShapesOfTheKind, changes);
        TShownPicture shown(*Scene);
        Scene->Pending.clear();
        const TRun run = PlayFrames(changes, 160, 3, [&] { return PaintFrame(shown); });
        EXPECT_EQ(run.FailedFrames, 0) << run.Failures;
    }
}

// Each change alone, frame after frame, where one kind of change left pixels
// behind.
TEST_F(SceneRepaintTest, FramesAfterChangesToNestedObjectsEqualAFullRepaint) {
    using TFrame = std::function<void()>;
    struct Case {
        const char* Name;
        std::vector<TFrame> Frames;
    };
    const Case cases[] = {
        {"a child resized past its parent", {[&] { Box->SetBounds(5, 5, 150, 120); }}},
        {"a child widened past its parent", {[&] { Box->SetWidth(150); }, [&] { Box->SetHeight(120); }}},
        {"a child moved to another parent",
         {[&] {
             A->RemoveObject(Translucent);
             C->AddObject(Translucent);
         }}},
        {"a child given another parent", {[&] { Bar->SetParent(C); }}},
        {"a child taken out of its parent", {[&] { A->RemoveObject(Translucent); }}},
        {"a child freed", {[&] { Translucent->Free(); }}},
        {"a label whose text runs past its rectangle", {[&] { Label->SetText(u"wide text wrapped"); }}},
        {"an edge turned to a slant smooths the pixels past it",
         {[&] { A->SetRotateAngle(180); }, [&] { Bar->SetRotateAngle(135); }}},
        {"a parent turned after a grandchild moved",
         {[&] { DiscBar->SetBounds(60, 60, 80, 10); },
          [&] {
              DiscDot->Position()->SetPoint({20, 5});
              B->SetRotateAngle(105);
          }}},
        {"a parent moved after a grandchild left it",
         {[&] { DiscBar->Position()->SetPoint({90, 50}); },
          [&] { B->Position()->SetPoint({B->Position()->X() - 40, B->Position()->Y() + 30}); }}},
        {"a hairline box hidden", {[&] { Box->SetVisible(false); }}},
        {"a hairline box moved", {[&] { Box->Position()->SetPoint({40, 40}); }}},
        {"a stroke made a hairline",
         {[&] { Translucent->SetStrokeThickness(0); }, [&] { Translucent->SetVisible(false); }}},
        {"a path's miters grown, then thinned to a hairline",
         {[&] {
              Arrow->SetBounds(4, 56, 40, 20);
              Arrow->SetStrokeThickness(1);
          },
          [&] { Arrow->Position()->SetPoint({5, 56}); }, [&] { Arrow->SetStrokeThickness(6); },
          [&] { Arrow->SetStrokeThickness(0); }}},
        {"a moved path's stroke switched on",
         {[&] { Arrow->Stroke()->SetStyle(sxBrushNone); }, [&] { Arrow->Position()->SetPoint({5, 56}); },
          [&] { Arrow->Stroke()->SetStyle(sxBrushSolid); }}},
        {"a child past its parent clipped and shown again",
         {[&] { Box->SetBounds(50, 50, 60, 50); }, [&] { A->SetClipChildren(true); },
          [&] { Translucent->Position()->SetPoint({35, 30}); }, [&] { A->SetClipChildren(false); },
          [&] { A->SetClipChildren(true); }}},
        {"a label stretched, aligned to its sides and given other texts",
         {[&] { Label->SetStretch(true); }, [&] { Label->SetHorzTextAlign(sxTextAlignNear); },
          [&] { Label->SetVertTextAlign(sxTextAlignFar); }, [&] { Label->SetText(u"a"); },
          [&] { Label->SetBounds(30, 5, 12, 60); }, [&] { Label->SetText(u"Wg"); }}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TearDown();
        SetUp();
        TShownPicture shown(*Scene);
        Scene->Pending.clear();
        for (size_t frame = 0; frame < k.Frames.size(); ++frame) {
            k.Frames[frame]();
            const TDifference d = PaintFrame(shown);
            EXPECT_EQ(d.Count, 0) << "frame " << frame << ": pixels differ in " << RectText(d.Box);
        }
    }
}

}  // namespace
