// The style list and the size previews of the light theme's demo window: the
// list holds the icon styles the build ships, each item showing the marked
// square of the picture in its style; the previews show it in the selected
// style at each size, or plain where a size's check box is off ("All Sizes"
// sets them all). Every change of style writes a line for the end-to-end
// test:
//   style <index> <file name without its folder>
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/icon_composer.h"
#include "platform/rtl/object.h"

class TsxBitmap;
class TsxCheckBox;
class TsxImage;
class TsxListBox;

// The previews of the sizes 16 to 256 with their check boxes, and the box
// that checks them all.
struct TSizePreviews {
    static constexpr std::array<int, 6> Sizes{16, 32, 48, 64, 128, 256};
    std::array<TsxImage*, 6> Images{};
    std::array<TsxCheckBox*, 6> Checks{};
    TsxCheckBox* All = nullptr;
};

class TThemeDemoStyles : public TObject {
public:
    // Fills List with an item for each style file of Folder (the first
    // selected), and shows the square Source gives in the previews. The
    // names of the files that made the items are kept in List's order.
    TThemeDemoStyles(const std::string& Folder, TsxListBox& List, const TSizePreviews& Previews,
                     std::function<TIconSource()> Source);
    ~TThemeDemoStyles() override;

    const std::vector<std::string>& FileNames() const { return FFileNames; }

    // Every thumbnail and the previews again, for a changed picture.
    void Recompose(TObject* Sender = nullptr);

private:
    TsxListBox& FList;
    TSizePreviews FPreviews;
    std::function<TIconSource()> FSource;
    std::vector<std::string> FFileNames;
    TIconComposer FComposer;
    TOwned<TsxBitmap> FStyled;
    bool FSyncingChecks = false;

    void StyleChanged(TObject* Sender);
    void CheckChanged(TObject* Sender);
    void DrawPreviews();
};
