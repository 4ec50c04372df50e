// The platform's message box, shown modally over the active window with the
// application's title:
//
//   if (MessageDlg("Replace the file?", mtConfirmation, {mbYes, mbNo}) == mrYes) ...
//   ShowMessage("The picture could not be read.");
//
// Tests script the user's answer with SetMessageBoxAnswerer instead of
// showing a box.
#pragma once

#include <functional>
#include <string>

#include "platform/rtl/typinfo.h"
#include "platform/ui/forms.h"

SX_ENUM(TMsgDlgType, mtWarning, mtError, mtInformation, mtConfirmation, mtCustom)
SX_ENUM(TMsgDlgBtn, mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbClose)
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

// The modal result of the button pressed; closing the box without a button
// answers mrCancel when Buttons offers Cancel, else the result of its only
// button, else mrNone. No buttons at all show an OK button.
TModalResult MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons);
// An information box with an OK button.
void ShowMessage(const std::string& Msg);

// What a message box was asked to show.
struct TMessageBoxRequest {
    std::string Text;
    TMsgDlgType Type = mtInformation;
    TMsgDlgButtons Buttons;
};
// Answers in place of the user with the modal result of the button pressed.
// An empty answerer restores the default one.
using TMessageBoxAnswerer = std::function<TModalResult(const TMessageBoxRequest& Request)>;
void SetMessageBoxAnswerer(TMessageBoxAnswerer Answerer);
// What answers while no answerer is set: the real boxes, unless a program
// that has no user (a test suite) names another. An empty one restores the
// real boxes.
void SetDefaultMessageBoxAnswerer(TMessageBoxAnswerer Answerer);
