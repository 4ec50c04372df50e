// Tab controls: a row of tab headers (TsxTabItem) across the top and, below
// them, the page of the selected tab. A tab names its page (Layout), a visual
// object beside the tabs inside the tab control; only the selected tab's page
// shows. The selected tab is painted last, over its neighbours.
//
//   TsxTabItem       a captioned header ("tabitemstyle"); a release on it
//                    selects it.
//   TsxTabControl    the control ("tabcontrolstyle", its part "background").
//   TsxHudTabControl, TsxHudTabItem: the same found by their own class names.
#pragma once

#include <string>

#include "controls/sx_controls_text.h"

class TsxTabControl;

class TsxTabItem : public TsxTextControl {
    SX_CLASS(TsxTabItem, TsxTextControl)
public:
    // 80 x 20, translated, taking pointer hits.
    explicit TsxTabItem(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    bool IsSelected() const { return FIsSelected; }
    // Changed by the tab control: stores the value and raises "IsSelected"
    // (animations and effects), changed or not.
    void SetIsSelected(bool Value);
    // The tab's page; forgotten when it is freed.
    TsxVisualObject* Layout() const { return FLayout.Get(); }
    void SetLayout(TsxVisualObject* Value);
    // The page unless it is the tab itself, its tab control or one of their
    // ancestors, which would hide the tabs with it.
    TsxVisualObject* Page() const;
    // Among the visible tabs, set by the tab control's layout; -1 for a
    // hidden tab.
    int TabIndex() const { return FTabIndex; }
    // The parent when it is a tab control.
    TsxTabControl* TabControl() const;

    // Places the page below the header row.
    void Realign() override;
    // A left release selects the tab.
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    // Chosen in the designer: the selected tab.
    void DesignSelect() override;
    // Inserted in the designer without a page: a layout is made for it.
    void DesignInsert() override;

protected:
    ~TsxTabItem() override = default;

    // Marks itself selected when its tab control selects its number.
    void ApplyStyle() override;

private:
    friend class TsxTabControl;

    bool FIsSelected = false;
    int FTabIndex = -1;
    TsxLink<TsxVisualObject> FLayout;
};

class TsxTabControl : public TsxControl {
    SX_CLASS(TsxTabControl, TsxControl)
public:
    // 200 x 200, capturing the pointer while pressed.
    explicit TsxTabControl(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    int ItemIndex() const { return FItemIndex; }
    // Only a new value: the old tab is deselected, the tabs and pages are
    // laid out again, the visible tab numbered Value is selected and
    // OnChange fires.
    void SetItemIndex(int Value);
    float ItemHeight() const { return FItemHeight; }
    // Above 0 the header row is this high, whatever the tabs' heights.
    void SetItemHeight(float Value);
    bool FullSize() const { return FFullSize; }
    // The visible tabs share the width.
    void SetFullSize(bool Value);

    // The visible tab numbered ItemIndex; nullptr when none.
    TsxTabItem* SelectedTab() const;
    // The height of the header row at the last layout.
    float HeaderHeight() const { return FHeaderHeight; }
    // The style part "background"; nullptr without one.
    TsxVisualObject* BackgroundPart() const { return FBackground.Get(); }

    // A tab added realigns the control.
    void AddObject(TsxObject* Child) override;
    // The tabs in a row, the style and the selected page below them.
    void Realign() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    // The selected tab over the others.
    void PaintChildren() override;
    std::string ItemClass() override { return "TsxTabItem"; }

    TNotifyEvent OnChange;

protected:
    ~TsxTabControl() override;

    void ApplyStyle() override;
    void FreeStyle() override;

private:
    void LayOutTabs();

    int FItemIndex = 0;
    float FItemHeight = 0;
    bool FFullSize = false;
    float FHeaderHeight = 0;
    bool FRealigning = false;
    TsxLink<TsxVisualObject> FBackground;
};

class TsxHudTabItem : public TsxTabItem {
    SX_CLASS(TsxHudTabItem, TsxTabItem)
public:
    using TsxTabItem::TsxTabItem;

protected:
    ~TsxHudTabItem() override = default;
};

class TsxHudTabControl : public TsxTabControl {
    SX_CLASS(TsxHudTabControl, TsxTabControl)
public:
    using TsxTabControl::TsxTabControl;
    std::string ItemClass() override { return "TsxHudTabItem"; }

protected:
    ~TsxHudTabControl() override = default;
};

// The tab control unit: its classes for stored forms and the design tools.
void sxRegisterTabControls();
