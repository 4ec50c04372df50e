// The platform's font dialog, as a component a stored form can hold:
//
//   TFontDialog* dialog = new TFontDialog(this);
//   dialog->Font()->Assign(SceneFont);     // a TsxFont converts itself
//   if (dialog->Execute()) SceneFont->Assign(dialog->Font());
//
// Execute shows the dialog modally on a copy of Font and answers whether the
// user confirmed a font; only then does Font take the chosen one. Tests
// script the user's answer with SetFontDialogChooser instead of showing a
// dialog.
#pragma once

#include <functional>
#include <string>

#include "platform/rtl/component.h"
#include "platform/rtl/object.h"
#include "platform/rtl/typinfo.h"
#include "platform/ui/font.h"

class TFontDialog : public TComponent {
    SX_CLASS(TFontDialog, TComponent)
public:
    explicit TFontDialog(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    // The proposed font before Execute, the chosen one after a confirmed one.
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }

    // Shows the dialog modally; True when the user confirmed a font.
    bool Execute();

private:
    TOwned<TFont> FFont;
};

// What the user did with a font dialog.
struct TFontDialogAnswer {
    bool Confirmed = false;
    std::string Name;
    int Height = 0;
    TFontStyles Style;

    static TFontDialogAnswer Chosen(std::string Name, int Height, TFontStyles Style) {
        return {true, std::move(Name), Height, Style};
    }
    static TFontDialogAnswer Cancelled() { return {}; }
};

// Answers in place of the user: gets the dialog as set up for Execute and
// answers what was chosen. An empty chooser restores the real dialog.
using TFontDialogChooser = std::function<TFontDialogAnswer(const TFontDialog& Dialog)>;
void SetFontDialogChooser(TFontDialogChooser Chooser);
