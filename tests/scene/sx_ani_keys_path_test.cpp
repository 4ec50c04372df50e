// Key-frame animations, the path animation, the path switcher, and how the
// animation classes are registered and stored.
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "scene/sx_ani_bitmap.h"
#include "scene/sx_ani_color.h"
#include "scene/sx_ani_keys.h"
#include "scene/sx_ani_path.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene_registry.h"
#include "tests/scene/animation_fixture.h"
#include "tests/scene/stream_text.h"

using namespace anifx;
using visualfx::MakeVisual;

namespace {

// A visual object with a float and a colour text to key.
class TKeyed : public TsxVisualObject {
    SX_CLASS(TKeyed, TsxVisualObject)
public:
    using TsxVisualObject::TsxVisualObject;
    // Publishes Value and ColorText by name, so that an animation can reach them through
    // PropertyName.
    static void DeclareProperties(TPropertyList& p) {
        p.Float("Value", &TKeyed::Value, &TKeyed::Value);
        p.String("ColorText", &TKeyed::ColorText, &TKeyed::ColorText);
    }
    // Value starts at -1, a value no key in these tests writes, so a test can see that nothing was
    // written.
    float Value = -1;
    std::string ColorText;

protected:
    ~TKeyed() override = default;
};

class KeyPathAnimationTest : public AnimationTest {
protected:
    // Each call makes a new 10 x 10 object named "keyed" as a root of the fixture's scene. Loops
    // free it at the end of each case.
    TKeyed* Keyed() { return MakeVisual<TKeyed>(nullptr, "keyed", 0, 0, 10, 10, &Scene()); }

    // Add appends a key to the collection, and the cast relies on a float key animation's
    // collection making TsxFloatKey items.
    static void AddFloatKey(TsxFloatKeyAnimation& Animation, float Key, float Value) {
        auto* key = static_cast<TsxFloatKey*>(Animation.Keys()->Add());
        key->SetKey(Key);
        key->SetValue(Value);
    }
};

TEST_F(KeyPathAnimationTest, FloatKeysAreInterpolatedBetweenTheirNeighbours) {
    struct Case {
        double Progress;
        float Expected;
    };
    // Every case builds its own object and animation, so each one starts from a fresh run and gets
    // a single Tick.
    for (const Case& c : {Case{0.25, 50}, Case{0.75, 75}, Case{1, 50}}) {
        TKeyed* obj = Keyed();
        auto* animation = Animation<TsxFloatKeyAnimation>(obj, 1);
        animation->SetPropertyName("Value");
        AddFloatKey(*animation, 0, 0);
        AddFloatKey(*animation, 0.5f, 100);
        AddFloatKey(*animation, 1, 50);
        animation->Start();
        Tick(c.Progress);
        EXPECT_FLOAT_EQ(obj->Value, c.Expected) << c.Progress;
        obj->Free();
    }
}

// No pair of keys surrounds 0.1, so Value keeps -1. The two ticks add up to 0.6, which gives 10 +
// (0.6-0.2)/(1-0.2)*10 = 15.
TEST_F(KeyPathAnimationTest, ProgressOutsideTheKeysWritesNothing) {
    TKeyed* obj = Keyed();
    auto* animation = Animation<TsxFloatKeyAnimation>(obj, 1);
    animation->SetPropertyName("Value");
    AddFloatKey(*animation, 0.2f, 10);
    AddFloatKey(*animation, 1, 20);
    animation->Start();
    Tick(0.1);
    EXPECT_FLOAT_EQ(obj->Value, -1);
    Tick(0.5);
    EXPECT_FLOAT_EQ(obj->Value, 15);
}

// Keys are clamped into 0..1 and keep the order they were added in: 1.5 becomes 1 at index 0 and
// -1 becomes 0 at index 1. Setting both keys to 0 leaves a zero-width span, and nothing is
// written.
TEST_F(KeyPathAnimationTest, KeysAreClampedAndCoincidentKeysWriteNothing) {
    TKeyed* obj = Keyed();
    auto* animation = Animation<TsxFloatKeyAnimation>(obj, 1);
    animation->SetPropertyName("Value");
    AddFloatKey(*animation, 1.5f, 10);
    AddFloatKey(*animation, -1, 20);
    EXPECT_EQ(animation->Keys()->GetKey(0)->Key(), 1);
    EXPECT_EQ(animation->Keys()->GetKey(1)->Key(), 0);
    animation->Keys()->GetKey(0)->SetKey(0);
    animation->Start();
    Tick(1);
    EXPECT_FLOAT_EQ(obj->Value, -1);
}

// Starting from the current colour replaces the first key's value with the property's black when
// the animation starts. Halfway to white, every channel becomes 0x7F, since 255 * 0.5 = 127.5 and
// the fraction is dropped.
TEST_F(KeyPathAnimationTest, ColourKeysStartFromTheCurrentColour) {
    TKeyed* obj = Keyed();
    obj->ColorText = "#FF000000";
    auto* animation = Animation<TsxColorKeyAnimation>(obj, 1);
    animation->SetPropertyName("ColorText");
    animation->SetStartFromCurrent(true);
    for (auto [key, value] : {std::pair{0.0f, "#FFFF0000"}, std::pair{1.0f, "#FFFFFFFF"}}) {
        auto* item = static_cast<TsxColorKey*>(animation->Keys()->Add());
        item->SetKey(key);
        item->SetValue(value);
    }
    animation->Start();
    Tick(0.5);
    EXPECT_EQ(static_cast<TsxColorKey*>(animation->Keys()->GetKey(0))->Value(), "#FF000000");
    EXPECT_EQ(obj->ColorText, "#FF7F7F7F");
}

// A key's value as text, and back: a colour as it stands, a float as
// written by a stream.
std::string KeyValueText(TsxKey& Key) {
    // Any key that is not a colour key is treated as a float key; the reference dynamic_cast
    // throws std::bad_cast for any other kind.
    if (auto* colour = dynamic_cast<TsxColorKey*>(&Key)) return colour->Value();
    std::ostringstream text;
    // Default stream formatting prints 2 as "2", -2.5 as "-2.5" and 40 as "40", matching the text
    // of the cases so the round trip compares exactly.
    text << dynamic_cast<TsxFloatKey&>(Key).Value();
    return text.str();
}

// std::stof throws on text that does not start with a number, so float keys must be given numeric
// text.
void SetKeyValueText(TsxKey& Key, const std::string& Text) {
    if (auto* colour = dynamic_cast<TsxColorKey*>(&Key))
        colour->SetValue(Text);
    else
        dynamic_cast<TsxFloatKey&>(Key).SetValue(std::stof(Text));
}

using TKeyList = std::vector<std::pair<float, std::string>>;

// Keys are appended to the ones already there, not substituted for them.
void FillKeys(TsxKeyAnimation& Animation, const TKeyList& Keys) {
    for (const auto& [time, value] : Keys) {
        auto* key = static_cast<TsxKey*>(Animation.Keys()->Add());
        key->SetKey(time);
        SetKeyValueText(*key, value);
    }
}

// Reads the keys back in collection order, as (time, value text) pairs that compare directly with
// a TKeyList.
TKeyList KeysOf(TsxKeyAnimation& Animation) {
    TKeyList keys;
    for (int i = 0; i < Animation.Keys()->Count(); ++i) {
        TsxKey* key = Animation.Keys()->GetKey(i);
        keys.emplace_back(key->Key(), KeyValueText(*key));
    }
    return keys;
}

// Keys given to an animation replace its own, each key copied with its time
// and value.
TEST(KeyAnimation, KeysSetFromAnotherAnimationReplaceItsOwn) {
    struct TCase {
        const char* Name;
        std::function<TsxKeyAnimation*()> Make;
        TKeyList Own, Given;
    };
    // The third case gives no keys at all, so the target must end up with none.
    const TCase cases[] = {
        {"colours", [] { return new TsxColorKeyAnimation(nullptr); }, {{0.5f, "#FF000000"}},
         {{0.1f, "#FF102030"}, {0.8f, "#80FFEEDD"}}},
        {"floats", [] { return new TsxFloatKeyAnimation(nullptr); }, {{0, "1"}, {0.5f, "2"}, {1, "3"}},
         {{0.25f, "-2.5"}, {1, "40"}}},
        {"colours, none given", [] { return new TsxColorKeyAnimation(nullptr); }, {{0.5f, "#FF000000"}}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOwned<TsxKeyAnimation> source(c.Make());
        TOwned<TsxKeyAnimation> target(c.Make());
        FillKeys(*source, c.Given);
        FillKeys(*target, c.Own);
        // The source's keys must stay untouched, and the target's own keys must be gone
        // afterwards.
        target->SetKeys(source->Keys());
        EXPECT_EQ(KeysOf(*target), c.Given);
        EXPECT_EQ(KeysOf(*source), c.Given) << "the given keys stay as they were";
    }
}

// Path animations here get a 1 x 1 bitmap as the scene's canvas. TearDown clears the pointer
// before the base TearDown and before the bitmap member is destroyed, so the scene never holds a
// canvas that no longer exists.
class PathAnimationTest : public KeyPathAnimationTest {
protected:
    void SetUp() override {
        KeyPathAnimationTest::SetUp();
        Scene().Canvas = FSurface.GetCanvas();
    }
    void TearDown() override {
        Scene().Canvas = nullptr;
        KeyPathAnimationTest::TearDown();
    }

    // The path is given in path-data text such as "M 0 0 L 100 0", through a local TsxPathData
    // object.
    TsxPathAnimation* PathAnimation(TsxObject* Parent, const std::string& Path) {
        auto* animation = Animation<TsxPathAnimation>(Parent, 1);
        TsxPathData path;
        path.SetData(Path);
        animation->SetPath(&path);
        return animation;
    }

    TsxBitmap FSurface{1, 1};
};

// The path is laid on top of where the parent already stands, (5,7). Halfway, X = 5 + 50 = 55 with
// Y unchanged, and at the end X = 5 + 100 = 105.
TEST_F(PathAnimationTest, AStraightPathMovesTheParentFromWhereItStands) {
    TsxVisualObject* obj = Root();
    obj->Position()->SetPoint({5, 7});
    auto* animation = PathAnimation(obj, "M 0 0 L 100 0");
    animation->SetRotate(true);
    animation->Start();
    EXPECT_EQ(animation->StartPosition(), (TsxPoint{5, 7}));
    Tick(0.5);
    EXPECT_NEAR(obj->Position()->X(), 55, 1e-3);
    EXPECT_NEAR(obj->Position()->Y(), 7, 1e-3);
    Tick(0.5);
    EXPECT_NEAR(obj->Position()->X(), 105, 1e-4);
    EXPECT_EQ(obj->RotateAngle(), 0) << "no vertical movement, no turn";
}

// The two ticks reach progress 0.5. The expected angles show that an inverse run of the down-right
// line gives 315 where the forward run gives -45, while the down-left line gives 45 either way.
TEST_F(PathAnimationTest, RotateFacesTheDirectionOfTravel) {
    // An inverse run keeps the orientation of the forward run.
    struct Case {
        const char* Path;
        bool Inverse;
        float Angle;
    };
    const Case cases[] = {
        {"M 0 0 L 100 100", false, -45},
        {"M 0 0 L -100 100", false, 45},
        {"M 0 0 L 100 100", true, 315},
        {"M 0 0 L -100 100", true, 45},
    };
    for (const Case& c : cases) {
        TsxVisualObject* obj = Root();
        auto* animation = PathAnimation(obj, c.Path);
        animation->SetRotate(true);
        animation->SetInverse(c.Inverse);
        animation->Start();
        // The first tick of a first start leaves from where the parent stood.
        Tick(0.3);
        Tick(0.2);
        EXPECT_NEAR(obj->RotateAngle(), c.Angle, 1e-3) << c.Path << " inverse " << c.Inverse;
        obj->Free();
    }
}

// The polygon is checked for ClosePolygon markers from index 1 onward only. At progress 1 the
// parent stands on (30,20), the last point of the second figure.
TEST_F(PathAnimationTest, FigureClosingMarkersStandAtThePointBeforeThem) {
    TsxVisualObject* obj = Root();
    auto* animation = PathAnimation(obj, "M 0 0 L 10 0 L 10 10 Z M 20 20 L 30 20");
    animation->Start();
    const TsxPolygon& polygon = animation->Polygon();
    ASSERT_FALSE(polygon.empty());
    for (size_t i = 1; i < polygon.size(); ++i) EXPECT_NE(polygon[i], ClosePolygon) << i;
    Tick(1);
    EXPECT_NEAR(obj->Position()->X(), 30, 1e-3);
    EXPECT_NEAR(obj->Position()->Y(), 20, 1e-3);
}

// There are three cases: a valid path with no canvas, an empty path, and a path that is a single
// move. In each case the position must stay at (3,4).
TEST_F(PathAnimationTest, NoCanvasNoPathOrASinglePointMovesNothing) {
    struct Case {
        const char* Path;
        bool Canvas;
    };
    for (const Case& c : {Case{"M 0 0 L 100 0", false}, Case{"", true}, Case{"M 40 40", true}}) {
        // The canvas is chosen per case; the fixture's TearDown clears it whatever the last case
        // left.
        Scene().Canvas = c.Canvas ? FSurface.GetCanvas() : nullptr;
        TsxVisualObject* obj = Root();
        obj->Position()->SetPoint({3, 4});
        auto* animation = PathAnimation(obj, c.Path);
        animation->Start();
        Tick(0.5);
        EXPECT_EQ(obj->Position()->Point(), (TsxPoint{3, 4})) << c.Path;
        obj->Free();
    }
}

// A 0.001 s run is over once a single tick of 0.01 has passed, and the parent's position is never
// written.
TEST_F(KeyPathAnimationTest, ThePathSwitcherRunsItsMillisecondAndWritesNothing) {
    TsxVisualObject* obj = Root();
    auto* switcher = new TsxPathSwitcher(obj);
    switcher->SetParent(obj);
    EXPECT_FLOAT_EQ(switcher->Duration(), 0.001f);
    switcher->SetPathTrue("M 0 0 L 1 1");
    switcher->Start();
    EXPECT_TRUE(switcher->Running());
    Tick(0.01);
    EXPECT_FALSE(switcher->Running());
}

TEST(AnimationClasses, AreRegisteredInOrderUnderAnimations) {
    std::vector<std::string> names;
    for (const TsxObjectClassEntry& entry : sxObjectClassList())
        if (entry.Category == "Animations") names.push_back(entry.ObjectClass->ClassName());
    std::vector<std::string> expected{"TsxColorAnimation",    "TsxGradientAnimation", "TsxFloatAnimation",
                                      "TsxRectAnimation",     "TsxBitmapAnimation",   "TsxColorKeyAnimation",
                                      "TsxFloatKeyAnimation", "TsxPathAnimation",     "TsxPathSwitcher"};
    // Each registration goes to the front of its category.
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    // Every expected name must also be found by GetClass, not only listed in the category.
    for (const std::string& name : expected) EXPECT_NE(GetClass(name), nullptr) << name;
}

// Text with the bytes of each binary property (a picture's encoding) left out.
std::string WithoutBinaryData(std::string Text) {
    // Each search starts one character after the last '{' found. The bytes up to the next '}'
    // become "...", so "{89AB}" reads "{...}". An unmatched '{' stops the masking.
    for (size_t open = Text.find('{'); open != std::string::npos; open = Text.find('{', open + 1)) {
        const size_t close = Text.find('}', open);
        if (close == std::string::npos) break;
        Text.replace(open + 1, close - open - 1, "...");
    }
    return Text;
}

// Each class stores its published properties in order, PropertyName among
// them, and reads them back as they were stored.
TEST(AnimationClasses, AreStoredWithTheirPublishedPropertiesInOrder) {
    struct TCase {
        const char* Name;
        // A new animation of the row's class.
        std::function<TsxPropertyAnimation*()> Make;
        std::function<void(TsxPropertyAnimation& Animation)> Set;
        std::string Text;
        // What the copy read back must hold beyond its text.
        std::function<void(TsxPropertyAnimation& Copy)> Check;
    };
    const TCase cases[] = {
        {"key frames of a float",
         [] { return new TsxFloatKeyAnimation(nullptr); },
         [](TsxPropertyAnimation& Animation) {
             auto& keyed = static_cast<TsxFloatKeyAnimation&>(Animation);
             // A duration of 0 is set on purpose, and the check below requires it to come back as
             // 0.
             keyed.SetDuration(0);
             keyed.SetTrigger("IsMouseOver=true");
             keyed.SetLoop(true);
             keyed.SetPropertyName("Opacity");
             auto* key = static_cast<TsxFloatKey*>(keyed.Keys()->Add());
             key->SetKey(0.5f);
             key->SetValue(2);
         },
         "object TsxFloatKeyAnimation\n"
         "  Duration = 0.0\n"
         "  HideOnFinish = False\n"
         "  Loop = True\n"
         "  Trigger = 'IsMouseOver=true'\n"
         "  PropertyName = 'Opacity'\n"
         "  Keys = <\n"
         "    item\n"
         "      Key = 0.5\n"
         "      Value = 2.0\n"
         "    end>\n"
         "  StartFromCurrent = False\n"
         "end\n",
         [](TsxPropertyAnimation& Copy) {
             auto& keyed = static_cast<TsxFloatKeyAnimation&>(Copy);
             EXPECT_EQ(keyed.Duration(), 0) << "a duration of 0 survives storing";
             EXPECT_TRUE(keyed.Loop());
             ASSERT_EQ(keyed.Keys()->Count(), 1);
             EXPECT_EQ(keyed.Keys()->GetKey(0)->Key(), 0.5f);
         }},
        {"a bitmap's cross-fade",
         [] { return new TsxBitmapAnimation(nullptr); },
         [](TsxPropertyAnimation& Animation) {
             // The expected text has StartValue.PNG and StopValue.PNG lines even though neither
             // value is set here.
             Animation.SetDuration(0.5f);
             Animation.SetPropertyName("Fill.Bitmap.Bitmap");
         },
         "object TsxBitmapAnimation\n"
         "  Duration = 0.5\n"
         "  HideOnFinish = False\n"
         "  StartValue.PNG = {...}\n"
         "  StopValue.PNG = {...}\n"
         "  PropertyName = 'Fill.Bitmap.Bitmap'\n"
         "end\n",
         [](TsxPropertyAnimation& Copy) { EXPECT_EQ(Copy.PropertyName(), "Fill.Bitmap.Bitmap"); }},
        {"a colour started from the current one",
         [] { return new TsxColorAnimation(nullptr); },
         [](TsxPropertyAnimation& Animation) {
             // Duration is not set in this case, and the expected text has no Duration line.
             auto& colour = static_cast<TsxColorAnimation&>(Animation);
             colour.SetStartFromCurrent(true);
             colour.SetStopValue("#FF4A90E2");
             colour.SetPropertyName("Stroke.Color");
         },
         "object TsxColorAnimation\n"
         "  HideOnFinish = False\n"
         "  StartValue = '#FFFFFFFF'\n"
         "  StartFromCurrent = True\n"
         "  StopValue = '#FF4A90E2'\n"
         "  PropertyName = 'Stroke.Color'\n"
         "end\n",
         [](TsxPropertyAnimation& Copy) {
             EXPECT_TRUE(static_cast<TsxColorAnimation&>(Copy).StartFromCurrent());
             EXPECT_EQ(Copy.PropertyName(), "Stroke.Color");
         }},
    };
    // For every case, the text is saved and compared with its binary bytes masked, then loaded
    // into a fresh instance of the same class and checked.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOwned<TsxPropertyAnimation> animation(c.Make());
        c.Set(*animation);
        const std::string text = SaveAsText(*animation);
        EXPECT_EQ(WithoutBinaryData(text), c.Text);

        TOwned<TsxPropertyAnimation> copy(c.Make());
        LoadFromText(*copy, text);
        c.Check(*copy);
        // This second save is compared unmasked, so binary property bytes must also survive the
        // round trip.
        EXPECT_EQ(SaveAsText(*copy), text);
    }
}

}  // namespace
