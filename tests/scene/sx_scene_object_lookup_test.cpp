// Finding objects by resource and binding name, and the data interface.
#include "tests/scene/scene_object_fakes.h"

using namespace scenefx;

namespace {

class ObjectLookupTest : public SceneObjectTest {};

// A control whose data refuses what it cannot take.
class TPickyControl : public TFakeControl {
    SX_CLASS(TPickyControl, TFakeControl)
public:
    using TFakeControl::TFakeControl;
    // The value is taken through AsInteger. The binding test later passes a string that is not a
    // number and expects Taken to stay at its previous 42.
    void SetData(const Variant& Value) override {
        Taken = Value.AsInteger();
    }
    std::int64_t Taken = 0;

protected:
    ~TPickyControl() override = default;
};

// root is named "target"; control sits under layout; "inner" lives inside control, while "deep" is
// a sibling of control under layout. The lookup must skip the object's own name and must not look
// into the control's parts.
TEST_F(ObjectLookupTest, FindResourceSearchesBelowButNotInsideNestedControls) {
    TOwned<TFakeVisual> root(Make<TFakeVisual>(nullptr, "root"));
    root->SetResourceName("target");
    auto* layout = Make<TFakeVisual>(nullptr, "layout", root.get());
    auto* control = Make<TFakeControl>(nullptr, "control", layout);
    control->SetResourceName("Button");
    Make<TFakeVisual>(nullptr, "insideControl", control)->SetResourceName("inner");
    Make<TFakeVisual>(nullptr, "deep", layout)->SetResourceName("Inner");
    Make<TFakeVisual>(nullptr, "later", root.get())->SetResourceName("later");

    struct Case {
        const char* Name;
        const char* Found;  // nullptr: nothing
    };
    const Case cases[] = {
        {"button", "control"},  // the control itself, case ignored
        {"INNER", "deep"},      // not the part inside the control
        {"later", "later"},
        {"target", nullptr},    // the object's own name is not compared
        {"", nullptr},
    };
    // An expected name of nullptr means FindResource must return nullptr. Otherwise the found
    // object's Name must match.
    for (const Case& c : cases) {
        TsxObject* found = root->FindResource(c.Name);
        if (c.Found) {
            ASSERT_NE(found, nullptr) << c.Name;
            EXPECT_EQ(found->Name(), c.Found) << c.Name;
        } else {
            EXPECT_EQ(found, nullptr) << c.Name;
        }
    }
}

// root and third both bind "shared", and root wins, so the object itself is checked before its
// children. "Text" matches nested, which sits under first, before its later sibling second, so the
// search goes depth-first and ignores case.
TEST_F(ObjectLookupTest, FindBindingPrefersTheObjectThenDepthFirst) {
    TOwned<TFakeVisual> root(Make<TFakeVisual>(nullptr, "root"));
    root->SetBindingName("shared");
    auto* first = Make<TFakeVisual>(nullptr, "first", root.get());
    Make<TFakeVisual>(nullptr, "nested", first)->SetBindingName("text");
    Make<TFakeVisual>(nullptr, "second", root.get())->SetBindingName("TEXT");
    Make<TFakeVisual>(nullptr, "third", root.get())->SetBindingName("shared");

    EXPECT_EQ(root->FindBinding("shared"), root.get());
    EXPECT_EQ(root->FindBinding("Text")->Name(), "nested");
    EXPECT_EQ(root->FindBinding("missing"), nullptr);
}

TEST_F(ObjectLookupTest, BindingsReadAndWriteDataOfTheBoundObject) {
    TOwned<TFakeVisual> root(Make<TFakeVisual>(nullptr, "root"));
    auto* picky = Make<TPickyControl>(nullptr, "picky", root.get());
    picky->SetBindingName("value");

    // Reading the binding returns the bound object's data, which here reads as "picky". A missing
    // name gives a String variant holding "", not an empty variant.
    EXPECT_EQ(root->GetBinding("value").AsString(), "picky");
    Variant missing = root->GetBinding("missing");
    EXPECT_EQ(missing.VarType(), TVarType::String);
    EXPECT_EQ(missing.AsString(), "");

    // Writing through the binding hands 42 to the bound control's SetData. The following write of
    // a non-number string must not throw, and Taken keeps 42.
    root->SetBinding("value", Variant(42));
    EXPECT_EQ(picky->Taken, 42);
    // The conversion error of the bound object does not reach the caller.
    EXPECT_NO_THROW(root->SetBinding("value", Variant("not a number")));
    EXPECT_EQ(picky->Taken, 42);
}

}  // namespace
