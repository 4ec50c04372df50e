// Pop-up menus in tests: the user's choice made by the captions on the way to
// an entry, and a copy of every menu shown, for reading what it offered.
//
//   TMenuChooser menus;
//   menus.Choose({"Grid", "Snap to grid"}, [&] { Scene->PopupDesignMenu(); });
//   const TMenuEntry* entry = menus.Last().Find({"Grid", "Snap to grid"});
//   ASSERT_NE(entry, nullptr);
//   EXPECT_TRUE(entry->Checked && entry->Radio);
//
// Choose opens the menu through the given call and then lets the chosen
// entry's click run (it runs once the opening event has returned). A menu
// that lacks the path fails the test and is dismissed; a menu opened with
// nothing to choose is dismissed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/menus.h"

// An entry as the menu showed it, with its sub-entries.
struct TMenuEntry {
    std::string Caption;
    bool Checked = false;
    bool Radio = false;
    bool Enabled = true;
    std::intptr_t Tag = 0;
    std::vector<TMenuEntry> Items;

    // The entry reached by Path below this one; nullptr when there is none.
    const TMenuEntry* Find(const std::vector<std::string>& Path) const {
        const TMenuEntry* entry = this;
        for (const std::string& caption : Path) {
            const TMenuEntry* next = nullptr;
            for (const TMenuEntry& item : entry->Items)
                if (item.Caption == caption) {
                    next = &item;
                    break;
                }
            if (!next) return nullptr;
            entry = next;
        }
        return entry;
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const TMenuEntry& item : Items) captions.push_back(item.Caption);
        return captions;
    }
    // The captions of the checked sub-entries shown with a radio mark.
    std::vector<std::string> RadioMarks() const {
        std::vector<std::string> marked;
        for (const TMenuEntry& item : Items)
            if (item.Radio && item.Checked) marked.push_back(item.Caption);
        return marked;
    }
};

class TMenuChooser {
public:
    TMenuChooser() {
        SetPopupMenuChooser([this](TPopupMenu& Menu, const TPoint& At) { return Answer(Menu, At); });
    }
    ~TMenuChooser() { SetPopupMenuChooser({}); }
    TMenuChooser(const TMenuChooser&) = delete;
    TMenuChooser& operator=(const TMenuChooser&) = delete;

    // Opens a menu through Open, picks the entry at Path in it and runs the
    // entry's click.
    void Choose(std::vector<std::string> Path, const std::function<void()>& Open) {
        FPick = std::move(Path);
        Open();
        FPick.reset();
        Application()->ProcessMessages();
    }
    // Opens a menu through Open and dismisses it.
    const TMenuEntry& Show(const std::function<void()>& Open) {
        const size_t before = FMenus.size();
        Open();
        EXPECT_EQ(FMenus.size(), before + 1) << "no menu opened";
        return Last();
    }

    // Every menu shown, as it was built; its root entry has no caption.
    const std::vector<TMenuEntry>& Menus() const { return FMenus; }
    const TMenuEntry& Last() const {
        static const TMenuEntry none;
        return FMenus.empty() ? none : FMenus.back();
    }
    // The screen point the last menu opened at.
    TPoint LastPoint() const { return FLastPoint; }

private:
    static TMenuEntry Copy(const TMenuItem& Item) {
        TMenuEntry entry{Item.Caption(), Item.Checked(), Item.RadioItem(), Item.Enabled(), Item.Tag(), {}};
        for (int i = 0; i < Item.Count(); ++i) entry.Items.push_back(Copy(*Item.Items(i)));
        return entry;
    }

    TMenuItem* Answer(TPopupMenu& Menu, const TPoint& At) {
        FMenus.push_back(Copy(*Menu.Items()));
        FLastPoint = At;
        if (!FPick) return nullptr;
        TMenuItem* item = Menu.Items();
        for (const std::string& caption : *FPick) {
            TMenuItem* next = nullptr;
            for (int i = 0; i < item->Count() && !next; ++i)
                if (item->Items(i)->Caption() == caption) next = item->Items(i);
            if (!next) {
                ADD_FAILURE() << "the menu has no entry \"" << caption << "\"";
                return nullptr;
            }
            item = next;
        }
        return item;
    }

    std::optional<std::vector<std::string>> FPick;
    std::vector<TMenuEntry> FMenus;
    TPoint FLastPoint{};
};
