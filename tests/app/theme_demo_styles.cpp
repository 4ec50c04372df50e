/*
 * Fills a list box with one item for each readable style file in a folder and keeps their file
 * names in a parallel vector. Recompose draws every item's thumbnail and, for the selected style,
 * a 256-pixel icon into FStyled. The size previews show either that styled icon or the composer's
 * plain source, depending on each check box. Selection changes recompose and print a line with the
 * style's index and file name.
 */
#include "tests/app/theme_demo_styles.h"

#include <cstdio>

#include "app/icon_bitmaps.h"
#include "app/style_folder.h"
#include "app/style_item.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_listbox.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_objects_image.h"

namespace {
constexpr int IconSize = 256;

// Preview's bitmap becomes N x N, showing Icon scaled down as the icon files
// hold it.
void ShowScaled(TsxImage& Preview, int N, TsxBitmap& Icon) {
    Preview.Bitmap()->Assign(MakeIconImage(Icon, N).get());
    Preview.Repaint();
}
}  // namespace

TThemeDemoStyles::TThemeDemoStyles(const std::string& Folder, TsxListBox& List, const TSizePreviews& Previews,
                                   std::function<TIconSource()> Source)
    : FList(List), FPreviews(Previews), FSource(std::move(Source)), FStyled(new TsxBitmap(IconSize, IconSize)) {
    for (const std::string& fileName : StyleFileNames(Folder)) {
        std::unique_ptr<TIconStyle> style = LoadStyleFromFile(fileName);
        // Unreadable files are skipped without adding a name, so FFileNames indices match the
        // list's items.
        if (!style) continue;
        auto* item = new TsxStyleItem(nullptr);
        item->SetStyle(std::move(style));
        item->SetParent(&FList);
        FFileNames.push_back(ExtractFileName(fileName));
    }
    if (FFileNames.empty()) std::fprintf(stderr, "no icon style could be read from %s\n", Folder.c_str());
    FList.Realign();
    for (TsxCheckBox* check : FPreviews.Checks) check->OnChange = Method<&TThemeDemoStyles::CheckChanged>(this);
    FPreviews.All->OnChange = Method<&TThemeDemoStyles::CheckChanged>(this);
    FList.OnChange = Method<&TThemeDemoStyles::StyleChanged>(this);
    if (FList.GetCount() > 0) FList.SetItemIndex(0);
}

TThemeDemoStyles::~TThemeDemoStyles() = default;

void TThemeDemoStyles::Recompose(TObject*) {
    auto* current = dynamic_cast<TsxStyleItem*>(FList.GetSelected());
    if (!current) return;
    const TIconSource source = FSource();
    // The source is marked dirty so the composer rebuilds it from the new picture rather than
    // reusing the previous one.
    FComposer.SetSourceDirty();
    // Every item's thumbnail is recomposed with its thumbnail layers, not only the selected one,
    // because the source changed for all of them.
    for (int i = 0; i < FList.GetCount(); ++i)
        if (auto* item = dynamic_cast<TsxStyleItem*>(FList.ItemByIndex(i)))
            FComposer.ComposeIcon(*item->Thumbnail(), item->Style().Placement, item->Style().LayersFor(cpThumbnail),
                                  cpThumbnail, source);
    FComposer.ComposeIcon(*FStyled, current->Style().Placement, current->Style().LayersFor(cpIcon), cpIcon, source);
    DrawPreviews();
}

void TThemeDemoStyles::DrawPreviews() {
    TsxBitmap* plain = FComposer.Source256();
    for (std::size_t i = 0; i < FPreviews.Sizes.size(); ++i) {
        // The styled icon is shown when the size is checked, or when the composer has no plain
        // source to show instead.
        TsxBitmap* shown = FPreviews.Checks[i]->IsChecked() || !plain ? FStyled.get() : plain;
        ShowScaled(*FPreviews.Images[i], FPreviews.Sizes[i], *shown);
    }
}

void TThemeDemoStyles::StyleChanged(TObject*) {
    Recompose();
    const int index = FList.ItemIndex();
    // An index of -1, for no selection, prints nothing.
    if (index < 0 || index >= static_cast<int>(FFileNames.size())) return;
    std::printf("style %d %s\n", index, FFileNames[static_cast<std::size_t>(index)].c_str());
    std::fflush(stdout);
}

void TThemeDemoStyles::CheckChanged(TObject* Sender) {
    // Setting checks here fires CheckChanged again. The flag makes those nested calls return at
    // once, so the previews are drawn only once, by the outer call.
    if (FSyncingChecks) return;
    FSyncingChecks = true;
    // "All Sizes" sets every size; a size turned off turns it off.
    if (Sender == FPreviews.All)
        for (TsxCheckBox* check : FPreviews.Checks) check->SetIsChecked(FPreviews.All->IsChecked());
    else if (auto* check = dynamic_cast<TsxCheckBox*>(Sender); check && !check->IsChecked())
        FPreviews.All->SetIsChecked(false);
    FSyncingChecks = false;
    DrawPreviews();
}
