// Pop-up menus: radio entries read from stored forms, and the native menu's
// check and radio marks, read from inside its own loop.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/forms.h"
#include "platform/ui/menus.h"
#include "tests/scene/stream_text.h"

namespace {

// Makes an entry owned by Menu and appends it to the menu's items. The group is cast to uint8_t,
// so a value above 255 wraps.
TMenuItem* AddItem(TPopupMenu& Menu, const std::string& Caption, bool Checked, bool Radio, int Group = 0) {
    auto* item = new TMenuItem(&Menu);
    item->SetCaption(Caption);
    item->SetChecked(Checked);
    item->SetRadioItem(Radio);
    item->SetGroupIndex(static_cast<std::uint8_t>(Group));
    Menu.Items()->Add(item);
    return item;
}

TEST(PopupMenu, ReadsRadioEntriesFromAStoredForm) {
    TOwned<TForm> form(new TForm(nullptr));
    LoadFromText(*form, R"(object Menus: TForm
  object Popup: TPopupMenu
    object Plain: TMenuItem
      Caption = 'Plain'
    end
    object Choice: TMenuItem
      Caption = 'Choice'
      Checked = True
      GroupIndex = 3
      RadioItem = True
    end
  end
end
)");
    // dynamic_cast gives null if no component has that name or it is not a menu item, and the
    // ASSERTs then stop the test.
    auto* plain = dynamic_cast<TMenuItem*>(form->FindComponent("Plain"));
    auto* choice = dynamic_cast<TMenuItem*>(form->FindComponent("Choice"));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(choice, nullptr);
    EXPECT_FALSE(plain->RadioItem());
    EXPECT_EQ(plain->GroupIndex(), 0);
    EXPECT_TRUE(choice->RadioItem());
    EXPECT_TRUE(choice->Checked());
    EXPECT_EQ(choice->GroupIndex(), 3);
    const std::string text = SaveAsText(*form);
    const size_t radio = text.find("RadioItem = True");
    EXPECT_NE(radio, std::string::npos);
    // The first "RadioItem" anywhere in the saved text must be Choice's "RadioItem = True", so the
    // plain entry writes no RadioItem line.
    EXPECT_EQ(text.find("RadioItem"), radio) << "a plain entry writes nothing of it";
}

// What the native menu showed of each entry.
struct TShownAction {
    std::string Text;
    bool Checkable, Checked, Exclusive;
    int Group;  // index of its exclusive group in the menu, -1 for none
    // The defaulted comparison lets EXPECT_EQ compare whole vectors of shown entries.
    bool operator==(const TShownAction&) const = default;
};

TEST(NativePopupMenu, ShowsRadioEntriesAsRadioMarksInGroupsOfNeighbours) {
    TOwned<TPopupMenu> menu(new TPopupMenu(nullptr));
    AddItem(*menu, "Show grid", true, false);
    AddItem(*menu, "Plain", false, false);
    AddItem(*menu, "To grid", false, true);
    AddItem(*menu, "To lines", true, true);
    AddItem(*menu, "Other group", true, true, 1);
    AddItem(*menu, "-", false, false);
    AddItem(*menu, "After separator", true, true, 1);

    std::vector<TShownAction> shown;
    // Popup runs the native menu's own loop, so the check is queued on a zero timer that fires
    // inside that loop. It closes the menu so that Popup returns.
    QTimer::singleShot(0, [&] {
        auto* native = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // On failure this ASSERT returns only from the lambda, leaving shown empty.
        ASSERT_NE(native, nullptr);
        std::vector<QActionGroup*> groups;
        for (QAction* action : native->actions()) {
            // Separators are skipped, so the "-" entry never appears in shown.
            if (action->isSeparator()) continue;
            QActionGroup* group = action->actionGroup();
            int index = -1;
            if (group) {
                // Groups are numbered in order of first appearance: an unseen group is appended,
                // and its position becomes its index.
                auto found = std::find(groups.begin(), groups.end(), group);
                if (found == groups.end()) found = groups.insert(groups.end(), group);
                index = static_cast<int>(found - groups.begin());
            }
            shown.push_back({action->text().toStdString(), action->isCheckable(), action->isChecked(),
                             group && group->isExclusive(), index});
        }
        native->close();
    });
    menu->Popup(10, 10);
    // "Other group" and "After separator" share GroupIndex 1, yet they get groups 1 and 2, because
    // the separator splits neighbours. The two GroupIndex 0 radio entries share group 0.
    EXPECT_EQ(shown, (std::vector<TShownAction>{
                         {"Show grid", true, true, false, -1},
                         {"Plain", false, false, false, -1},
                         {"To grid", true, false, true, 0},
                         {"To lines", true, true, true, 0},
                         {"Other group", true, true, true, 1},
                         {"After separator", true, true, true, 2},
                     }));
}

}  // namespace
