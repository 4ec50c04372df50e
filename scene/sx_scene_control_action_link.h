// TsxControlActionLink: the link through which a platform action pushes its
// later changes into a styled control. A property follows the action only
// while it is linked, that is while the control still shows the action's
// value: a value changed on the control itself is left alone.
#pragma once

#include <string>

#include "platform/ui/actions.h"

class TsxControl;

class TsxControlActionLink : public TActionLink {
    SX_CLASS(TsxControlActionLink, TActionLink)
public:
    // EInvalidCast when AClient is not a TsxControl.
    explicit TsxControlActionLink(TObject* AClient);

    TsxControl* Client() const { return FClient; }

    // Runs the action's hint hook on HintStr when the action is a
    // TCustomAction; always true.
    virtual bool DoShowHint(std::string& HintStr);

    // Linked while the control's value equals the action's.
    bool IsCaptionLinked() override;
    bool IsEnabledLinked() override;
    bool IsHintLinked() override;
    bool IsVisibleLinked() override;
    // Linked while the control's OnClick runs the action's OnExecute code.
    bool IsOnExecuteLinked() override;

protected:
    void AssignClient(TObject* AClient) override;
    void SetCaption(const std::string& Value) override;
    void SetEnabled(bool Value) override;
    void SetHint(const std::string& Value) override;
    void SetVisible(bool Value) override;
    void SetOnExecute(const TNotifyEvent& Value) override;

private:
    TsxControl* FClient = nullptr;
};
