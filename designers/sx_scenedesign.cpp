/*
 * Builds the scene's design menu. The unit's initializer installs sxFillDesignMenu as the menu
 * filler, and its finalizer clears it. Each fill creates a TsxDesignMenuActions owned by the menu.
 * TMenuBuilder then adds items, also owned by the menu, whose OnClick is bound to a member of that
 * actions object. Entries that depend on the selection are added only when they apply, and the
 * grid entries carry tags that the grid action switches on.
 */
#include "designers/sx_scenedesign.h"

#include <algorithm>
#include <set>
#include <vector>

#include "designers/sx_scenedesign_actions.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/units.h"
#include "platform/ui/menus.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_registry.h"
#include "scene/sx_scene_visual.h"

namespace {
using TActions = TsxDesignMenuActions;
using TClick = void (TActions::*)(TObject*);

void InitializeSxSceneDesign() { sxSetDesignMenuFiller(&sxFillDesignMenu); }
void FinalizeSxSceneDesign() { sxSetDesignMenuFiller({}); }

std::string WithoutPrefix(const std::string& ClassName) {
    // TsxRectangle gives Rectangle, and a name without the prefix is kept as it is; AddObjectClick
    // puts "Tsx" back in front of the caption, so captions must stay class names minus the prefix.
    return ClassName.starts_with("Tsx") ? ClassName.substr(3) : ClassName;
}

// Builds the entries of one menu, each owned by the menu.
class TMenuBuilder {
public:
    TMenuBuilder(TPopupMenu& Menu, TActions& Actions) : FMenu(Menu), FActions(Actions) {}

    // An entry whose sub-entries open from it.
    TMenuItem* AddHeading(TMenuItem& Parent, const std::string& Caption) {
        // The item's owner is the popup menu, so it is freed with the menu, while Parent decides
        // where it shows.
        auto* item = new TMenuItem(&FMenu);
        item->SetCaption(Caption);
        Parent.Add(item);
        return item;
    }
    template <TClick OnClick>
    TMenuItem* Add(TMenuItem& Parent, const std::string& Caption) {
        TMenuItem* item = AddHeading(Parent, Caption);
        // Method<OnClick>(&FActions) binds the handler chosen at compile time to this menu's
        // actions object.
        item->OnClick = Method<OnClick>(&FActions);
        return item;
    }

    // One heading per category, in the list's order; under them every class
    // once, the names sorted without regard to case, each under the first
    // category it was registered with.
    void AddClassEntries(TMenuItem& Parent) {
        const std::vector<TsxObjectClassEntry>& classes = sxObjectClassList();
        std::vector<TMenuItem*> headings;
        // Categories compare without regard to case, so "Shapes" and "shapes" share one heading.
        const auto headingOf = [&](const std::string& Category) {
            auto found = std::find_if(headings.begin(), headings.end(),
                                      [&](TMenuItem* H) { return SameText(H->Caption(), Category); });
            return found == headings.end() ? nullptr : *found;
        };
        // The case-insensitive set keeps the first spelling of names that differ only in case, and
        // yields them sorted.
        std::set<std::string, CaseInsensitiveLess> names;
        for (const TsxObjectClassEntry& entry : classes) {
            if (!headingOf(entry.Category)) headings.push_back(AddHeading(Parent, entry.Category));
            names.insert(WithoutPrefix(entry.ObjectClass->ClassName()));
        }
        for (const std::string& name : names) {
            // The search cannot miss: each name in the set came from an entry, and each entry's
            // category got a heading in the first loop.
            const auto first = std::find_if(classes.begin(), classes.end(), [&](const TsxObjectClassEntry& E) {
                return WithoutPrefix(E.ObjectClass->ClassName()) == name;
            });
            // The class entry tag, 255, sets these items apart from the other entries.
            Add<&TActions::AddObjectClick>(*headingOf(first->Category), name)->SetTag(sxClassEntryTag);
        }
    }

    void AddGridEntry(TMenuItem& Parent, const std::string& Caption, std::intptr_t Tag, bool Checked, bool Radio) {
        TMenuItem* item = Add<&TActions::GridClick>(Parent, Caption);
        item->SetTag(Tag);
        item->SetChecked(Checked);
        item->SetRadioItem(Radio);
    }

private:
    TPopupMenu& FMenu;
    TActions& FActions;
};
}  // namespace

void RegisterSceneDesignUnit() {
    RegisterUnit("sx_scenedesign", {"sx_scene", "sx_controls", "sx_listbox"}, &InitializeSxSceneDesign,
                 &FinalizeSxSceneDesign);
}

void sxFillDesignMenu(TsxCustomScene& Scene, TPopupMenu& Menu) {
    // Without registered classes there is nothing to design with.
    if (sxObjectClassList().empty()) return;
    // The actions object is owned by the menu; every entry's handler runs on it.
    auto* actions = new TActions(&Menu, &Scene);
    TMenuBuilder menu(Menu, *actions);
    TMenuItem& top = *Menu.Items();
    TsxVisualObject* selection = Scene.GetSelected();

    // For example, a selection whose ItemClass is TsxTreeViewItem gets "Add TreeViewItem"; an
    // empty ItemClass adds no entry.
    if (selection && !selection->ItemClass().empty())
        menu.Add<&TActions::AddItemClick>(top, "Add " + WithoutPrefix(selection->ItemClass()));
    menu.AddClassEntries(*menu.AddHeading(top, "Add object"));
    menu.Add<&TActions::DeleteObjectClick>(top, "Delete object");
    menu.Add<&TActions::LoadFromFileClick>(top, "Load From File...");
    if (selection) menu.Add<&TActions::HideInDesignClick>(top, "Hide in Design-time")->SetChecked(selection->DesignHide());
    // The style entries need a control, and the tab order entry needs a focusable selection.
    if (selection && selection->AsControl()) {
        menu.Add<&TActions::EditDefaultStyleClick>(top, "Edit Default Style...");
        menu.Add<&TActions::EditCustomStyleClick>(top, "Edit Custom Style...");
    }
    if (selection && selection->CanFocused()) menu.Add<&TActions::TabOrderClick>(top, "Tab Order...");

    TMenuItem& order = *menu.AddHeading(top, "Order");
    // Both entries share OrderClick, which tells them apart by caption, so these texts must match
    // the ones in Order.
    menu.Add<&TActions::OrderClick>(order, "Bring to front");
    menu.Add<&TActions::OrderClick>(order, "Send to back");

    TMenuItem& edit = *menu.AddHeading(top, "Edit");
    menu.Add<&TActions::CopyClick>(edit, "Copy to clipboard");
    menu.Add<&TActions::PasteClick>(edit, "Paste from clipboard");

    TMenuItem& grid = *menu.AddHeading(top, "Grid");
    const bool toGrid = Scene.DesignSnapToGrid(), toLines = Scene.DesignSnapToLines();
    menu.AddGridEntry(grid, "Show snap grid", sxGridShowTag, Scene.DesignSnapGridShow(), false);
    menu.AddGridEntry(grid, "Snap to grid", sxGridSnapToGridTag, toGrid, true);
    menu.AddGridEntry(grid, "Snap to lines", sxGridSnapToLinesTag, toLines, true);
    // Snap disabled is checked exactly when neither snap flag is set.
    menu.AddGridEntry(grid, "Snap disabled", sxGridSnapDisabledTag, !toGrid && !toLines, true);
}
