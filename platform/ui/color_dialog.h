// The platform's colour dialog, as a component a stored form can hold:
//
//   TColorDialog* dialog = new TColorDialog(this);
//   dialog->SetColor(0x000000FF);  // red
//   if (dialog->Execute()) Use(dialog->Color());
//
// Colours are platform colour values, $00BBGGRR: red in the lowest byte and
// no alpha. Execute shows the dialog modally and answers whether the user
// confirmed a colour; a cancel changes nothing. Tests script the user's
// answer with SetColorDialogChooser instead of showing a dialog.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/rtl/component.h"
#include "platform/rtl/typinfo.h"

// A platform colour value: $00BBGGRR.
using TColor = std::int32_t;

class TColorDialog : public TComponent {
    SX_CLASS(TColorDialog, TComponent)
public:
    explicit TColorDialog(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    // The proposed colour before Execute, the chosen one after it; black
    // until set. The top byte is ignored.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }

    // Shows the dialog modally; True when the user confirmed a colour.
    bool Execute();

private:
    TColor FColor = 0;
};

// What the user did with a colour dialog.
struct TColorDialogAnswer {
    bool Confirmed = false;
    TColor Color = 0;

    static TColorDialogAnswer Chosen(TColor Value) { return {true, Value}; }
    static TColorDialogAnswer Cancelled() { return {}; }
};

// Answers in place of the user: gets the dialog as set up for Execute and
// answers what was chosen. An empty chooser restores the real dialog.
using TColorDialogChooser = std::function<TColorDialogAnswer(const TColorDialog& Dialog)>;
void SetColorDialogChooser(TColorDialogChooser Chooser);
