// Containers whose look is entirely their style: the group box (with a
// caption), the panel, the tool bar (aligned to the top), the status bar
// (aligned to the bottom, with a size grip) and the selection item that list
// and tree controls take among their items.
#pragma once

#include "controls/sx_controls_text.h"

class TsxGroupBox : public TsxTextControl {
    SX_CLASS(TsxGroupBox, TsxTextControl)
public:
    // 120 x 100, translated, not focusable.
    explicit TsxGroupBox(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

protected:
    ~TsxGroupBox() override = default;
};

class TsxHudGroupBox : public TsxGroupBox {
    SX_CLASS(TsxHudGroupBox, TsxGroupBox)
public:
    using TsxGroupBox::TsxGroupBox;

protected:
    ~TsxHudGroupBox() override = default;
};

class TsxPanel : public TsxControl {
    SX_CLASS(TsxPanel, TsxControl)
public:
    // 120 x 100.
    explicit TsxPanel(TComponent* AOwner);

protected:
    ~TsxPanel() override = default;
};

class TsxHudPanel : public TsxPanel {
    SX_CLASS(TsxHudPanel, TsxPanel)
public:
    using TsxPanel::TsxPanel;

protected:
    ~TsxHudPanel() override = default;
};

class TsxToolBar : public TsxControl {
    SX_CLASS(TsxToolBar, TsxControl)
public:
    // 40 high, aligned to the top.
    explicit TsxToolBar(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

protected:
    ~TsxToolBar() override = default;
};

class TsxStatusBar : public TsxControl {
    SX_CLASS(TsxStatusBar, TsxControl)
public:
    // 22 high, aligned to the bottom, showing its size grip.
    explicit TsxStatusBar(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    bool ShowSizeGrip() const { return FShowSizeGrip; }
    // Applies the whole style again.
    void SetShowSizeGrip(bool Value);

protected:
    ~TsxStatusBar() override = default;

    // Shows or hides the part "sizegrip"; outside design time the grip takes
    // hits, so that pressing it resizes the window.
    void ApplyStyle() override;

private:
    bool FShowSizeGrip = true;
};

class TsxHudStatusBar : public TsxStatusBar {
    SX_CLASS(TsxHudStatusBar, TsxStatusBar)
public:
    using TsxStatusBar::TsxStatusBar;

protected:
    ~TsxHudStatusBar() override = default;
};

class TsxSelectionItem : public TsxControl {
    SX_CLASS(TsxSelectionItem, TsxControl)
public:
    // Takes no hits.
    explicit TsxSelectionItem(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    // Its style is not painted while its owner is being designed.
    void PaintChildren() override;

protected:
    ~TsxSelectionItem() override = default;
};
