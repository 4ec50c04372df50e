// Repainting after changes: the picture a scene shows once it has painted only
// what its changes marked dirty is the picture a full repaint gives, for a
// seeded random run of changes to nested, rotated and translucent objects.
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
#include "scene/sx_objects_shapes.h"
#include "scene/sx_objects_text.h"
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

// What a window shows: each paint event changes only the pixels of its
// region, the rest stays as the earlier events left it.
class TShownPicture {
public:
    explicit TShownPicture(TWinControl& Control) : FControl(Control) {
        FPicture = RenderControl(Control, {{0, 0, Control.Width(), Control.Height()}});
    }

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

    // The pixels that differ from a full repaint, and the box around them;
    // then the full repaint is what is shown, so that a fault is seen once.
    struct TDifference {
        int Count = 0;
        TRect Box{0, 0, 0, 0};
    };
    TDifference CompareWithFullRepaint() {
        const TRenderedImage full = RenderControl(FControl, {{0, 0, FControl.Width(), FControl.Height()}});
        TDifference d;
        if (full.Width != FPicture.Width || full.Height != FPicture.Height) return {-1, {}};
        for (int y = 0; y < full.Height; ++y)
            for (int x = 0; x < full.Width; ++x) {
                if (At(x, y) == full.Pixel(x, y)) continue;
                d.Box = d.Count == 0 ? TRect{x, y, x + 1, y + 1}
                                     : TRect{std::min(d.Box.Left, x), std::min(d.Box.Top, y),
                                             std::max(d.Box.Right, x + 1), std::max(d.Box.Bottom, y + 1)};
                ++d.Count;
            }
        FPicture = full;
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

// The objects of the scene below, as the random changes pick them.
struct TSceneParts {
    // Everything but the root may change; everything may become a parent.
    std::vector<TsxShape*> Objects;
    std::vector<TsxShape*> Everything;
    std::vector<TsxText*> Texts;
    // Never turned, nor moved below a parent that may turn: a picture drawn
    // turned is sampled span by span, so its pixels depend on the region
    // painted (a matter of the toolkit, not of the dirty areas).
    TsxShape* Shadowed = nullptr;
};

// A 240 x 180 scene: a root filling it, three framed groups of shapes and
// text (one turned, one translucent, one with a shadow), some nested deeper.
class SceneRepaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        FLiveBefore = sxLiveObjectCount();
        Form.reset(new TForm(nullptr));
        Form->SetBounds(100, 100, 240, 180);
        Scene = new TDirtyPixelsScene(Form.get());
        Scene->SetParent(Form.get());
        Scene->SetAlign(alClient);
        TsxRectangle* root = Shape<TsxRectangle>(nullptr, 0, 0, 0, 0, 0xFF202830);
        root->Stroke()->SetStyle(sxBrushNone);

        A = Shape<TsxRectangle>(root, 10, 10, 80, 80, 0xFF4060A0);
        Box = Shape<TsxRectangle>(A, 5, 5, 30, 20, 0xFFC04040);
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
        Text(C, 5, 5, 90, 25, u"Icons");
        Shape<TsxEllipse>(C, 60, 30, 30, 25, 0xFF2040F0);

        Parts.Shadowed = Shape<TsxRectangle>(root, 175, 110, 45, 45, 0xFFF0F0F0);
        Parts.Shadowed->AddObject(new TsxShadowEffect(Form.get()));
    }
    void TearDown() override {
        Form.reset();
        EXPECT_EQ(sxLiveObjectCount(), FLiveBefore) << "a scene object leaked";
    }

    template <class T>
    T* Shape(TsxVisualObject* Parent, float X, float Y, float W, float H, TsxColor Colour) {
        T* shape = new T(Form.get());
        shape->Fill()->SetSolidColor(Colour);
        if (Parent) {
            Parent->AddObject(shape);
            shape->SetBounds(X, Y, W, H);
            Parts.Objects.push_back(shape);
        } else {
            Scene->AddObject(shape);
        }
        Parts.Everything.push_back(shape);
        return shape;
    }
    TsxText* Text(TsxVisualObject* Parent, float X, float Y, float W, float H, const std::u16string& Value) {
        TsxText* text = Shape<TsxText>(Parent, X, Y, W, H, 0xFFFFFFFF);
        text->SetText(Value);
        Parts.Texts.push_back(text);
        return text;
    }

    // Paints what the changes since the last frame marked dirty, as the
    // platform would, and compares the picture shown with a full repaint.
    TShownPicture::TDifference PaintFrame(TShownPicture& Shown) {
        // Painting may ask for more: the platform sends the next paint event
        // before anything else changes.
        for (int pass = 0; pass < 4 && !Scene->Pending.empty(); ++pass) {
            std::vector<TRect> region;
            region.swap(Scene->Pending);
            Shown.Paint(region);
        }
        const TShownPicture::TDifference d = Shown.CompareWithFullRepaint();
        Scene->Pending.clear();  // what the full repaint asked for is seen already
        return d;
    }

    TOwned<TForm> Form;
    TDirtyPixelsScene* Scene = nullptr;
    TSceneParts Parts;
    // Group A: a box, a translucent ellipse, a turned bar and a label.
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
    // Group C, translucent: a label and an ellipse.
    TsxRectangle* C = nullptr;

private:
    int FLiveBefore = 0;
};

// One random change to the scene, described for the failure message.
class TRandomChanges {
public:
    TRandomChanges(unsigned Seed, const TSceneParts& Parts)
        : FRandom(Seed),
          FObjects(Parts.Objects),
          FEverything(Parts.Everything),
          FTexts(Parts.Texts),
          FUpright(Parts.Shadowed) {}

    int Below(int N) { return static_cast<int>(FRandom() % static_cast<unsigned>(N)); }
    float Between(int Low, int High) { return static_cast<float>(Low + Below(High - Low + 1)); }

    std::string Make() {
        TsxShape& o = *FObjects[static_cast<size_t>(Below(static_cast<int>(FObjects.size())))];
        const std::string name = "#" + std::to_string(IndexOf(o));
        switch (Below(10)) {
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
                if (&o == FUpright) return name + " (stays upright)";
                o.SetRotateAngle(Between(0, 23) * 15);
                return name + " turns";
            case 6: return Reparent(o, name);
            case 7:
                o.Fill()->SetSolidColor(0xFF000000u | (FRandom() & 0xFFFFFFu));
                return name + " colour";
            case 8: {
                TsxText& text = *FTexts[static_cast<size_t>(Below(static_cast<int>(FTexts.size())))];
                static const char16_t* const Words[] = {u"Glyph", u"Icons", u"a", u"wide text wrapped", u""};
                text.SetText(Words[Below(5)]);
                return "#" + std::to_string(IndexOf(text)) + " text";
            }
            default: {
                TsxVisualObject* parent = o.VisualParent();
                if (!parent || parent == FEverything.front()) return name + " (no parent to move)";
                parent->Position()->SetPoint({parent->Position()->X() + Between(-25, 25),
                                              parent->Position()->Y() + Between(-25, 25)});
                return name + "'s parent moves";
            }
        }
    }

private:
    std::string Reparent(TsxShape& O, const std::string& Name) {
        TsxShape* target = FEverything[static_cast<size_t>(Below(static_cast<int>(FEverything.size())))];
        if (&O == FUpright || O.IsSelfOrAncestorOf(target) || target == O.Parent()) return Name + " (stays)";
        if (Below(2)) {
            O.SetParent(target);
            return Name + " SetParent #" + std::to_string(IndexOf(*target));
        }
        O.Parent()->RemoveObject(&O);
        target->AddObject(&O);
        return Name + " RemoveObject, AddObject to #" + std::to_string(IndexOf(*target));
    }
    int IndexOf(const TsxShape& O) const {
        return static_cast<int>(std::find(FEverything.begin(), FEverything.end(), &O) - FEverything.begin());
    }

    std::mt19937 FRandom;
    const std::vector<TsxShape*>& FObjects;
    const std::vector<TsxShape*>& FEverything;
    const std::vector<TsxText*>& FTexts;
    const TsxShape* FUpright;
};

TEST_F(SceneRepaintTest, EveryFramePaintedAfterRandomChangesEqualsAFullRepaint) {
    constexpr unsigned Seed = 62;
    constexpr int Frames = 300;
    constexpr int MostChangesPerFrame = 40;
    TShownPicture shown(*Scene);
    TRandomChanges changes(Seed, Parts);
    Scene->Pending.clear();
    int failedFrames = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        std::string made;
        // Mostly a few changes, which leave the faults of one change in sight.
        for (int n = 1 + changes.Below(1 + changes.Below(MostChangesPerFrame)); n > 0; --n)
            made += changes.Make() + "; ";
        const TShownPicture::TDifference d = PaintFrame(shown);
        if (d.Count == 0) continue;
        ++failedFrames;
        ADD_FAILURE() << "frame " << frame << ": " << d.Count << " pixels differ in " << RectText(d.Box)
                      << " after: " << made;
        if (failedFrames == 5) break;
    }
    EXPECT_EQ(failedFrames, 0);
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
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TearDown();
        SetUp();
        TShownPicture shown(*Scene);
        Scene->Pending.clear();
        for (size_t frame = 0; frame < k.Frames.size(); ++frame) {
            k.Frames[frame]();
            const TShownPicture::TDifference d = PaintFrame(shown);
            EXPECT_EQ(d.Count, 0) << "frame " << frame << ": pixels differ in " << RectText(d.Box);
        }
    }
}

}  // namespace
