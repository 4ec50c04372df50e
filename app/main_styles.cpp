// The style list: one item per style file, each showing the current
// selection composed in its style.
#include "app/main_form.h"
#include "app/startup_loads.h"
#include "app/style_folder.h"
#include "app/style_item.h"
#include "controls/sx_listbox_variants.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/message_box.h"

namespace {
// What a user should know about the styles folder once it is read: that no
// style could be had from it, and which files were left out. Empty when all
// is well.
std::string StylesFolderReport(const std::string& Folder, bool NoStyle, const std::vector<std::string>& Skipped) {
    std::string report;
    if (NoStyle)
        report = "No icon style is installed: the styles folder \"" + Folder + "\" " +
                 (DirectoryExists(Folder) ? "holds no style file that can be read" : "is missing") +
                 ", so no icon can be made or saved.";
    if (Skipped.empty()) return report;
    // The folder is named once.
    report += NoStyle ? "\n\nThese style files in it could not be read:"
                      : "These style files in \"" + Folder + "\" could not be read and are left out:";
    const char* separator = " ";
    for (const std::string& fileName : Skipped) {
        report += separator + ExtractFileName(fileName);
        separator = ", ";
    }
    return report + ".";
}
}  // namespace

void TfrmMain::LoadStyles() {
    std::vector<std::string> skipped;
    auto styles = FStartupLoads ? FStartupLoads->TakeStyles(&skipped) : ::LoadStyles(StylesFolder(), &skipped);
    // One box for the whole folder, however many files were left out.
    const std::string report = StylesFolderReport(StylesFolder(), styles.empty(), skipped);
    if (!report.empty()) MessageDlg(report, mtWarning, {mbOK});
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
