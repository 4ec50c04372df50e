// Labels: a caption that takes no hits, wraps by default and can size itself
// to its text; the value label shows its text untranslated and unwrapped.
#pragma once

#include "controls/sx_controls_text.h"

class TsxLabel : public TsxTextControl {
    SX_CLASS(TsxLabel, TsxTextControl)
public:
    // 120 x 15, translated, wrapped, not hit.
    explicit TsxLabel(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    bool AutoSize() const { return FAutoSize; }
    // Turning it on measures at once.
    void SetAutoSize(bool Value);
    // A new text measures again when AutoSize; the same text does not.
    void SetText(const std::u16string& Value) override;

protected:
    ~TsxLabel() override = default;

    // Pushes WordWrap into the part "text"; with AutoSize the label takes the
    // measured size of its text, which never wraps and starts at the top left.
    void ApplyStyle() override;

    bool FWordWrap = true;

private:
    void FitToText(TsxText& Part);

    bool FAutoSize = false;
};

class TsxValueLabel : public TsxLabel {
    SX_CLASS(TsxValueLabel, TsxLabel)
public:
    // Untranslated and unwrapped.
    explicit TsxValueLabel(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

protected:
    ~TsxValueLabel() override = default;
};

class TsxHudLabel : public TsxLabel {
    SX_CLASS(TsxHudLabel, TsxLabel)
public:
    using TsxLabel::TsxLabel;

protected:
    ~TsxHudLabel() override = default;
};
