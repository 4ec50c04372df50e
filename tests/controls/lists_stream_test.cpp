// A stored form holding scroll boxes and list boxes with their children is
// read from its text form, puts the children into the boxes' contents, and
// writes back the same; the list box's events are bound by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/sx_listbox.h"
#include "controls/sx_scrollbox.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/ui/forms.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_registry.h"
#include "tests/controls/stored_form.h"
#include "tests/scene/stream_text.h"

namespace {

// Text form of a form whose scene holds each scroll box kind and two list boxes; "picture" is a
// child of a scroll box, and the list carries two items, two columns, ItemIndex 1 and MultiSelect.
const char* StoredForm = R"(object ListsForm: TForm
  Left = 0
  Top = 0
  Width = 480
  Height = 360
  object scene: TsxScene
    Left = 0
    Top = 0
    Width = 480
    Height = 360
    Align = alClient
    object root: TsxBackground
      Width = 480.0
      Height = 360.0
      object scrollSource: TsxScrollBox
        Width = 200.0
        Height = 150.0
        MouseTracking = True
        object picture: TsxRectangle
          Width = 400.0
          Height = 300.0
        end
      end
      object vertBox: TsxVertScrollBox
        Width = 100.0
        Height = 100.0
      end
      object framed: TsxFramedScrollBox
        Width = 100.0
        Height = 100.0
      end
      object framedVert: TsxFramedVertScrollBox
        Width = 100.0
        Height = 100.0
      end
      object list: TsxListBox
        Width = 150.0
        Height = 120.0
        Columns = 2
        ItemIndex = 1
        MultiSelect = True
        object first: TsxListBoxItem
          Width = 19.0
          Height = 19.0
          IsChecked = True
          Text = 'First'
        end
        object second: TsxListBoxItem
          Width = 19.0
          Height = 19.0
          Text = 'Second'
        end
      end
      object hudList: TsxHudListBox
        Width = 150.0
        Height = 120.0
        HideSelectionUnfocused = False
      end
    end
  end
end
)";

using formfx::Find;
using formfx::WrittenText;

TEST(ListsStream, AFormOfScrollAndListBoxesReadsAndWritesBackTheSame) {
    // Taken before reading so the test can check that freeing the form frees everything it made.
    const int liveBefore = sxLiveObjectCount();
    TOwned<TForm> form = formfx::ReadFormText(StoredForm);

    auto* box = Find<TsxScrollBox>(*form, "scrollSource");
    EXPECT_TRUE(box->MouseTracking());
    // A child read into a scroll box is placed in the box's content, not on the box itself.
    EXPECT_EQ(Find<TsxVisualObject>(*form, "picture")->Parent(), box->Content());
    // Boxes with no Resource in the text report a default style name.
    EXPECT_EQ(Find<TsxVertScrollBox>(*form, "vertBox")->Resource(), "scrollboxstyle");
    EXPECT_EQ(Find<TsxFramedVertScrollBox>(*form, "framedVert")->Resource(), "framedscrollboxstyle");
    auto* list = Find<TsxListBox>(*form, "list");
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_TRUE(list->MultiSelect());
    // Read items become list items in the order read.
    EXPECT_EQ(list->ItemByIndex(0), Find<TsxListBoxItem>(*form, "first"));
    EXPECT_TRUE(list->ItemByIndex(0)->IsChecked());
    // ItemIndex 1 makes the second item, "Second", the selected one.
    EXPECT_EQ(list->GetSelected()->Text(), u"Second");
    EXPECT_FALSE(Find<TsxHudListBox>(*form, "hudList")->HideSelectionUnfocused());

    const std::string written = WrittenText(*form);
    // The written block includes TabOrder = 0, which the text did not hold, ahead of
    // MouseTracking, and keeps "picture" directly inside the box.
    EXPECT_NE(written.find("      object scrollSource: TsxScrollBox\n"
                           "        Width = 200.0\n"
                           "        Height = 150.0\n"
                           "        TabOrder = 0\n"
                           "        MouseTracking = True\n"
                           "        object picture: TsxRectangle\n"),
              std::string::npos)
        << "the box's child, as it was read:\n"
        << written;
    // The content object that holds the box's children is never written out.
    EXPECT_EQ(written.find("TsxScrollContent"), std::string::npos) << "the content object is never stored";
    form.reset();
    // Freeing the form returns the live object count to where it started.
    EXPECT_EQ(sxLiveObjectCount(), liveBefore);
}

// A root publishing a handler of each event kind a list box publishes.
class TListEventsRoot : public TsxLayout {
    SX_CLASS(TListEventsRoot, TsxLayout)
public:
    using TsxLayout::TsxLayout;
    // Registers both handlers by name, so loading can bind "Notified" and "Compared" as event
    // values.
    static void DeclareMethods(TMethodList& m) {
        m.Add<&TListEventsRoot::Notified>("Notified");
        m.Add<&TListEventsRoot::Compared>("Compared");
    }
    // Matches OnChange and OnChangeCheck, which both take a sender.
    void Notified(TObject*) {}
    // Matches OnCompare; returning 0 is enough, as the test only checks the binding.
    int Compared(TsxListBoxItem*, TsxListBoxItem*) { return 0; }

protected:
    ~TListEventsRoot() override = default;
};

// The list box's own events, bound by name from a stored form to a handler of
// the form's root and written back by that name.
TEST(ListsStream, TheListBoxEventsAreBoundByNameFromAStoredForm) {
    // Each case names an event, the handler bound to it and a check that the event ends up set.
    struct Case {
        const char* Event;
        const char* Handler;
        bool (*Bound)(TsxListBox& List);
    };
    const Case cases[] = {
        {"OnChange", "Notified", [](TsxListBox& l) { return bool(l.OnChange); }},
        {"OnChangeCheck", "Notified", [](TsxListBox& l) { return bool(l.OnChangeCheck); }},
        {"OnCompare", "Compared", [](TsxListBox& l) { return bool(l.OnCompare); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Event);
        TOwned<TListEventsRoot> root(new TListEventsRoot(nullptr));
        // Indented four spaces so the same line, as written back inside the nested list, can be
        // searched for in SaveAsText's output.
        const std::string line = std::string("    ") + c.Event + " = " + c.Handler + "\n";
        ASSERT_NO_THROW(
            LoadFromText(*root, "object TListEventsRoot\n  object list: TsxListBox\n" + line + "  end\nend\n"));
        auto* list = Find<TsxListBox>(*root, "list");
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(c.Bound(*list));
        // The event is written back under the handler's name.
        EXPECT_NE(SaveAsText(*root).find(line), std::string::npos) << SaveAsText(*root);
    }
}

TEST(ListsStream, TheClassesAreFiledUnderTheirCategories) {
    // Collects the names of the registered classes filed under one category.
    auto classesIn = [](const std::string& Category) {
        std::vector<std::string> names;
        for (const TsxObjectClassEntry& e : sxObjectClassList())
            if (e.Category == Category) names.push_back(e.ObjectClass->Name);
        return names;
    };
    auto has = [](const std::vector<std::string>& Names, const char* Name) {
        return std::find(Names.begin(), Names.end(), Name) != Names.end();
    };
    const std::vector<std::string> controls = classesIn("Controls");
    for (const char* name : {"TsxScrollBox", "TsxVertScrollBox", "TsxFramedScrollBox", "TsxFramedVertScrollBox"})
        EXPECT_TRUE(has(controls, name)) << name;
    // Each list class is filed under its own category rather than "Controls".
    EXPECT_TRUE(has(classesIn("Lists"), "TsxListBox"));
    EXPECT_TRUE(has(classesIn("Items"), "TsxListBoxItem"));
    EXPECT_TRUE(has(classesIn("HUD"), "TsxHudListBox"));
}

}  // namespace
