// The base editors a host binds to the components it edits.
#include "platform/ide/property_editor.h"

#include <gtest/gtest.h>

#include "platform/rtl/component.h"
#include "platform/rtl/sysutils.h"

namespace {
// A persistent part with one string property, Caption, read and written through the member itself.
class TLabelPart : public TPersistent {
    SX_CLASS(TLabelPart, TPersistent)
public:
    static void DeclareProperties(TPropertyList& p) { p.String("Caption", &TLabelPart::Caption, &TLabelPart::Caption); }
    std::string Caption;
};

// A component with a string property Text and a read-only object property Part, whose part it owns
// from construction.
class TLabelThing : public TComponent {
    SX_CLASS(TLabelThing, TComponent)
public:
    using TComponent::TComponent;
    static void DeclareProperties(TPropertyList& p) {
        p.String("Text", &TLabelThing::Text, &TLabelThing::Text);
        p.Object("Part", &TLabelThing::GetPart);
    }
    TLabelPart* GetPart() const { return FPart.get(); }
    std::string Text;

private:
    TOwned<TLabelPart> FPart{new TLabelPart()};
};

// Keeps every editor that reports a change, so a test can count the reports.
struct TCountingHook : TPropertyEditorHook {
    void Modified(TPropertyEditor* Sender) override { Senders.push_back(Sender); }
    std::vector<TPropertyEditor*> Senders;
};

TEST(PropertyEditor, StringEditorShowsTheFirstAndWritesEveryComponentOnce) {
    TLabelThing a(nullptr), b(nullptr);
    a.Text = "first";
    b.Text = "second";
    TCountingHook hook;
    TOwned<TPropertyEditor> editor(TMetaclass<TPropertyEditor>::Of<TStringPropertyEditor>()->Create());
    editor->Bind({&a, &b}, FindPropInfo(&a, "Text"), &hook);

    EXPECT_EQ(editor->GetName(), "Text");
    // GetValue reads the first bound component only.
    EXPECT_EQ(editor->GetValue(), "first");
    editor->SetValue("typed");
    EXPECT_EQ(a.Text, "typed");
    EXPECT_EQ(b.Text, "typed");
    // One SetValue writes both components but reports to the hook only once.
    ASSERT_EQ(hook.Senders.size(), 1u);
    EXPECT_EQ(hook.Senders[0], editor.get());
}

TEST(PropertyEditor, ClassEditorShowsTheValueClassAndListsItsProperties) {
    TLabelThing a(nullptr);
    TClassPropertyEditor editor;
    editor.Bind({&a}, FindPropInfo(&a, "Part"), nullptr);
    // An object property's value shows as its class name in parentheses.
    EXPECT_EQ(editor.GetValue(), "(TLabelPart)");
    EXPECT_TRUE(editor.GetAttributes().Contains(paSubProperties));
    editor.Modified();  // no hook: goes nowhere
}

TEST(PropertyEditor, ComponentIndexOutsideTheBoundListRaises) {
    TLabelThing a(nullptr);
    TStringPropertyEditor editor;
    // Before Bind the list is empty, so even index 0 raises.
    EXPECT_THROW(editor.GetComponent(0), EListError);
    editor.Bind({&a}, FindPropInfo(&a, "Text"), nullptr);
    EXPECT_EQ(editor.GetComponent(0), &a);
    EXPECT_THROW(editor.GetComponent(1), EListError);
}
}  // namespace
