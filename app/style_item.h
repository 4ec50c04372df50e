// An entry of the style list: one icon style, shown as a 48-pixel thumbnail
// of the current selection composed in that style.
#pragma once

#include <memory>

#include "app/icon_style.h"
#include "controls/sx_listbox.h"

class TsxBitmap;
class TsxImage;

class TsxStyleItem : public TsxListBoxItem {
    SX_CLASS(TsxStyleItem, TsxListBoxItem)
public:
    // Item width in scene units; the list lays the item out in its row.
    static constexpr float ItemWidth = 60;

    // 60 units wide, never stored, holding its thumbnail: the image child
    // "result", 48 x 48, which takes no pointer hits so that clicks reach the
    // list. Its style has no layers until SetStyle gives one.
    explicit TsxStyleItem(TComponent* AOwner);

    const TIconStyle& Style() const { return *FStyle; }
    TIconStyle& Style() { return *FStyle; }
    // Takes Value; nullptr keeps the style it has.
    void SetStyle(std::unique_ptr<TIconStyle> Value);

    TsxImage* ResultImage() const { return FResult; }
    // The thumbnail's bitmap, 48 x 48 until a composition sizes it.
    TsxBitmap* Thumbnail() const;

protected:
    ~TsxStyleItem() override;

private:
    std::unique_ptr<TIconStyle> FStyle;
    TsxImage* FResult = nullptr;
};
