// TsxCustomScene: the design menu that a right press opens at design time.
// Its entries belong to the design tools, which install the filler.
#include <utility>

#include "platform/rtl/sysutils.h"
#include "platform/ui/menus.h"
#include "platform/ui/screen.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_visual.h"

namespace {
TsxDesignMenuFiller& DesignMenuFiller() {
    static TsxDesignMenuFiller filler;
    return filler;
}
}  // namespace

TsxDesignMenuFiller sxSetDesignMenuFiller(TsxDesignMenuFiller Filler) {
    return std::exchange(DesignMenuFiller(), std::move(Filler));
}

void TsxCustomScene::PopupDesignMenu() {
    if (!FDesignMenuEnabled || !DesignMenuFiller()) return;
    FreeAndNil(FDesignPopupMenu);
    FDesignPopupMenu = new TPopupMenu(this);
    // Each opening shows the state of that moment: nothing of the last menu is reused.
    DesignMenuFiller()(*this, *FDesignPopupMenu);
    const TPoint at = GetCursorPos();
    FDesignMenuPoint = at;
    // An entry chosen may free the scene: nothing is touched after the menu closes.
    FDesignPopupMenu->Popup(at.X, at.Y);
}
