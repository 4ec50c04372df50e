// The style list: one item per style file, each showing the current
// selection composed in its style.
#include "app/main_form.h"
#include "app/startup_loads.h"
#include "app/style_folder.h"
#include "app/style_item.h"
#include "controls/sx_listbox_variants.h"

void TfrmMain::LoadStyles() {
    auto styles = FStartupLoads ? FStartupLoads->TakeStyles() : ::LoadStyles(StylesFolder());
    for (std::unique_ptr<TIconStyle>& style : styles) {
        auto* item = new TsxStyleItem(this);
        item->SetStyle(std::move(style));
        item->SetParent(listStyle);
        ComposeIcon(*item->Thumbnail(), *item, cpThumbnail);
    }
    listStyle->Realign();
}

TsxStyleItem* TfrmMain::StyleItem(int Index) const {
    return dynamic_cast<TsxStyleItem*>(listStyle->ItemByIndex(Index));
}
