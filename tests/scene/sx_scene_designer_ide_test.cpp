// The run-time designer hook forwards to the designer a host attaches to the
// owning form, and does nothing for any other owner.
#include "scene/sx_scene_designer_ide.h"

#include <gtest/gtest.h>

#include "platform/ui/forms.h"
#include "tests/support/stand_in_form_designer.h"
#include "visual_scene_fixture.h"

using namespace visualfx;

namespace {

using Strings = std::vector<std::string>;

class IDEDesignerTest : public ::testing::Test {
protected:
    void SetUp() override { Form->SetDesigner(Host.get()); }

    TsxIDEDesigner Hook{nullptr};
    TOwned<TForm> Form{new TForm(nullptr)};
    TOwned<TStandInFormDesigner> Host{new TStandInFormDesigner()};
};

// A leading Tsx, matched case-sensitively, becomes T; any other name gets a T in front, so
// tsxButton is asked as TtsxButton and the Tsx inside MyTsxBox stays. Both Tsx and the empty name
// are asked as T, so the host answers T1 and then T2, as TRectangle gets Rectangle1 and then
// Rectangle2.
TEST_F(IDEDesignerTest, UniqueNameAsksTheHostWithTheLeadingTsxMadeT) {
    struct Case {
        const char* BaseName;
        const char* Asked;
        const char* Answer;
    };
    const Case cases[] = {
        {"TsxRectangle", "TRectangle", "Rectangle1"},
        {"TsxRectangle", "TRectangle", "Rectangle2"},
        {"MyTsxBox", "TMyTsxBox", "MyTsxBox1"},
        {"tsxButton", "TtsxButton", "tsxButton1"},
        {"Root", "TRoot", "Root1"},
        {"Tsx", "T", "T1"},
        {"", "T", "T2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.BaseName);
        EXPECT_EQ(Hook.UniqueName(Form.get(), c.BaseName), c.Answer);
        ASSERT_FALSE(Host->Log.empty());
        EXPECT_EQ(Host->Log.back(), std::string("name ") + c.Asked + " " + c.Answer);
    }
}

// second is passed in the multi list, yet the host logs only First. IsSelected stays false even
// for the object the host holds.
TEST_F(IDEDesignerTest, SelectionAndModificationGoToTheHost) {
    TTestScene scene;
    TsxVisualObject* first = MakeVisual(nullptr, "First", 0, 0, 10, 10, &scene);
    TsxVisualObject* second = MakeVisual(nullptr, "Second", 0, 0, 10, 10, &scene);

    Hook.SelectObject(Form.get(), first, {second});
    Hook.Modified(Form.get());
    EXPECT_EQ(Host->Log, (Strings{"select First", "modified"})) << "only the object is selected";
    EXPECT_EQ(Host->Selected.Get(), first);
    EXPECT_FALSE(Hook.IsSelected(Form.get(), first)) << "the paint pass never marks through the hook";
}

// Four owners that give no host: none, a form with no designer, a component that is not a form,
// and a form whose designer is destroyed when the block ends. For each of them the name is empty,
// nothing is selected, and the host's log stays empty.
TEST_F(IDEDesignerTest, WithoutAHostDesignerNothingIsNamedSelectedOrReported) {
    TForm bareForm(nullptr);
    TComponent notAForm(nullptr);
    TOwned<TForm> formOfAFreedHost(new TForm(nullptr));
    {
        TOwned<TStandInFormDesigner> gone(new TStandInFormDesigner());
        formOfAFreedHost->SetDesigner(gone.get());
    }
    TTestScene scene;
    TsxVisualObject* obj = MakeVisual(nullptr, "Obj", 0, 0, 10, 10, &scene);
    const std::pair<const char*, TComponent*> owners[] = {
        {"no owner", nullptr},
        {"a form of a running program", &bareForm},
        {"not a form", &notAForm},
        {"a form whose host designer has gone", formOfAFreedHost.get()},
    };
    for (const auto& [label, owner] : owners) {
        SCOPED_TRACE(label);
        EXPECT_EQ(Hook.UniqueName(owner, "TsxRectangle"), "");
        Hook.SelectObject(owner, obj, {});
        Hook.Modified(owner);
        EXPECT_FALSE(Hook.IsSelected(owner, obj));
    }
    EXPECT_TRUE(Host->Log.empty());
}

}  // namespace
