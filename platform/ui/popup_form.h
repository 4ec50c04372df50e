// Pop-up windows: a top-level form without border or caption, kept above the
// program's other windows and left out of task bars, that shows through
// wherever its controls paint nothing once a control asks for translucency.
//
// Unlike a system pop-up it grabs neither the pointer nor the keyboard: it
// becomes the active window when it shows, and hears when another window
// takes the activation from it (Deactivate), which is where a pop-up that
// should not stay open closes itself.
#pragma once

#include "platform/ui/forms.h"

class TPopupForm : public TCustomForm {
    SX_CLASS(TPopupForm, TCustomForm)
public:
    // No border, stays on top, not in the task bar, placed where it is put.
    explicit TPopupForm(TComponent* AOwner);
    ~TPopupForm() override;

    // The window holds the activation: keyboard input goes to it.
    bool Active() const;

    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;

protected:
    // The window became active, or another window took the activation; the
    // bases fire the events.
    virtual void Activate();
    virtual void Deactivate();

    void CreateHandle() override;
    // Shown: made the active window.
    void VisibleChanged() override;

private:
    class TActivationWatcher;
    friend class TActivationWatcher;
};
