#include "platform/ui/popup_form.h"

#include <QApplication>
#include <QEvent>
#include <QObject>

#include "platform/ui/application.h"
#include "platform/ui/deferred.h"
#include "platform/ui/widget_handle.h"

// Hands the window's activation changes to the form once Qt has finished
// making them: a form may free itself (and its widget) in its handler, which
// Qt's activation pass, still walking the window's widgets, would not survive.
// A change undone meanwhile is not reported.
class TPopupForm::TActivationWatcher : public QObject {
public:
    TActivationWatcher(TPopupForm* Form, QObject* Parent) : QObject(Parent), FForm(Form) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        const QEvent::Type type = Event->type();
        if (type != QEvent::WindowActivate && type != QEvent::WindowDeactivate) return false;
        const bool active = type == QEvent::WindowActivate;
        QueueCall([form = FForm, active] {
            if (!form || form->Active() != active) return;
            TEventDispatchScope scope(form.Get());
            if (active)
                form->Activate();
            else
                form->Deactivate();
        });
        return false;
    }

private:
    TWeakRef<TPopupForm> FForm;
};

TPopupForm::TPopupForm(TComponent* AOwner) : TCustomForm(AOwner) {
    SetBorderStyle(bsNone);
    SetFormStyle(fsStayOnTop);
    SetShowInTaskBar(false);
}

TPopupForm::~TPopupForm() = default;

bool TPopupForm::Active() const { return Handle() && Handle()->isActiveWindow(); }

void TPopupForm::Activate() {
    if (OnActivate) OnActivate(this);
}

void TPopupForm::Deactivate() {
    if (OnDeactivate) OnDeactivate(this);
}

void TPopupForm::CreateHandle() {
    TCustomForm::CreateHandle();
    if (TWidgetHandle* widget = Handle()) widget->installEventFilter(new TActivationWatcher(this, widget));
}

void TPopupForm::VisibleChanged() {
    TCustomForm::VisibleChanged();
    if (!Visible() || !Handle()) return;
    Handle()->activateWindow();
}
