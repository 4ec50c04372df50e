/*
 * Shows a modal QMessageBox, or lets a set answerer reply in its place, and maps the platform's
 * buttons, icons and results to Qt's. MessageDlg asks the test answerer first, then the default
 * answerer, then the real box. It turns an answer of mrNone into the result that closing the box
 * without a button gives.
 */
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace {
TMessageBoxAnswerer gMessageBoxAnswerer;
TMessageBoxAnswerer gDefaultMessageBoxAnswerer;

struct TButtonMapping {
    TMsgDlgBtn Button;
    QMessageBox::StandardButton Standard;
    TModalResult Result;
};
// Order matters: both lookups stop at the first matching row. When mbAll and mbYesToAll are both
// offered, pressing Qt's YesToAll answers mrAll.
constexpr TButtonMapping ButtonMappings[] = {
    {mbYes, QMessageBox::Yes, mrYes},           {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},              {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort},     {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore},  {mbAll, QMessageBox::YesToAll, mrAll},
    {mbNoToAll, QMessageBox::NoToAll, mrNoToAll}, {mbYesToAll, QMessageBox::YesToAll, mrYesToAll},
    {mbClose, QMessageBox::Close, mrClose},
};

// mtCustom, and any value without a case, shows no icon.
QMessageBox::Icon IconOf(TMsgDlgType Type) {
    switch (Type) {
        case mtWarning: return QMessageBox::Warning;
        case mtError: return QMessageBox::Critical;
        case mtInformation: return QMessageBox::Information;
        case mtConfirmation: return QMessageBox::Question;
        case mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

TModalResult RunNativeMessageBox(const TMessageBoxRequest& R) {
    QMessageBox box(IconOf(R.Type), QApplication::applicationDisplayName(), QString::fromStdString(R.Text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    for (const TButtonMapping& m : ButtonMappings)
        // mbAll and mbYesToAll share Qt's button: the first one offered keeps it.
        if (R.Buttons.Contains(m.Button) && !box.button(m.Standard)) box.addButton(m.Standard);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // A box closed without a button click gives NoButton, which matches no row, so the result is
    // mrNone.
    const QMessageBox::StandardButton pressed = clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
    for (const TButtonMapping& m : ButtonMappings)
        if (m.Standard == pressed && R.Buttons.Contains(m.Button)) return m.Result;
    return mrNone;
}
}  // namespace

TModalResult MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons) {
    // An empty set becomes {mbOK} before any answerer sees it, so a request always carries at
    // least one button.
    if (Buttons.Empty()) Buttons = {mbOK};
    const TMessageBoxRequest request{Msg, DlgType, Buttons};
    const TModalResult result = gMessageBoxAnswerer          ? gMessageBoxAnswerer(request)
                                : gDefaultMessageBoxAnswerer ? gDefaultMessageBoxAnswerer(request)
                                                             : RunNativeMessageBox(request);
    if (result != mrNone) return result;
    // Closed without a button.
    if (Buttons.Contains(mbCancel)) return mrCancel;
    // Counts the offered buttons. Closing {mbOK} gives mrOk, while {mbYes, mbNo} gives mrNone. An
    // answerer that returns mrNone also takes this path.
    int offered = 0;
    TModalResult only = mrNone;
    for (const TButtonMapping& m : ButtonMappings)
        if (Buttons.Contains(m.Button)) {
            ++offered;
            only = m.Result;
        }
    return offered == 1 ? only : mrNone;
}

void ShowMessage(const std::string& Msg) { MessageDlg(Msg, mtInformation, {mbOK}); }

void SetMessageBoxAnswerer(TMessageBoxAnswerer Answerer) { gMessageBoxAnswerer = std::move(Answerer); }

void SetDefaultMessageBoxAnswerer(TMessageBoxAnswerer Answerer) { gDefaultMessageBoxAnswerer = std::move(Answerer); }
