// The platform's open and save dialogs, as components a stored form can hold:
//
//   TOpenDialog* open = new TOpenDialog(this);
//   open->SetFilter("Pictures|*.png;*.jpg|All files|*");
//   if (open->Execute()) Load(open->FileName());
//
// Filter holds "name|patterns" pairs separated by "|", each patterns entry a
// ";"-separated list; an entry without "|" is both name and patterns.
// FilterIndex counts from 1. Execute shows the dialog modally and answers
// whether the user confirmed it; a cancel changes nothing. Tests script the
// user's answer with SetFileDialogChooser instead of showing a dialog.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/rtl/typinfo.h"

SX_ENUM(TOpenOption, ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofAllowMultiSelect,
        ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofEnableSizing, ofForceShowHidden)
using TOpenOptions = TSet<TOpenOption>;

// One entry of a dialog filter: its name and its patterns ("*.png").
struct TFileDialogFilter {
    std::string Name;
    std::vector<std::string> Patterns;
    bool operator==(const TFileDialogFilter&) const = default;
};
// The entries of a Filter text; empty names and patterns are dropped, and a
// trailing name without patterns stands for itself.
std::vector<TFileDialogFilter> ParseDialogFilter(const std::string& Filter);

class TOpenDialog : public TComponent {
    SX_CLASS(TOpenDialog, TComponent)
public:
    explicit TOpenDialog(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    // The suffix given to a typed name without one; kept with a leading dot
    // ("png" is kept as ".png").
    const std::string& DefaultExt() const { return FDefaultExt; }
    void SetDefaultExt(const std::string& Value);
    // The proposed file before Execute, the chosen one after it.
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& Value) { FFileName = Value; }
    // Every chosen file (several only with ofAllowMultiSelect).
    const std::vector<std::string>& Files() const { return FFiles; }
    const std::string& Filter() const { return FFilter; }
    void SetFilter(const std::string& Value) { FFilter = Value; }
    int FilterIndex() const { return FFilterIndex; }
    void SetFilterIndex(int Value) { FFilterIndex = Value; }
    const std::string& InitialDir() const { return FInitialDir; }
    void SetInitialDir(const std::string& Value) { FInitialDir = Value; }
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }
    TOpenOptions Options() const { return FOptions; }
    void SetOptions(TOpenOptions Value) { FOptions = Value; }

    virtual bool IsSaveDialog() const { return false; }
    // Shows the dialog modally; True when the user confirmed a file.
    bool Execute();

private:
    std::string FDefaultExt;
    std::string FFileName;
    std::vector<std::string> FFiles;
    std::string FFilter;
    int FFilterIndex = 1;
    std::string FInitialDir;
    std::string FTitle;
    TOpenOptions FOptions{ofEnableSizing};
};

// Asks for a file to write; with ofOverwritePrompt an existing file must be
// confirmed first.
class TSaveDialog : public TOpenDialog {
    SX_CLASS(TSaveDialog, TOpenDialog)
public:
    using TOpenDialog::TOpenDialog;
    bool IsSaveDialog() const override { return true; }
};

// What the user did with a file dialog.
struct TFileDialogAnswer {
    bool Confirmed = false;
    std::vector<std::string> Files;
    // The filter entry in use, from 1; 0 keeps the dialog's FilterIndex.
    int FilterIndex = 0;

    static TFileDialogAnswer Chosen(const std::string& FileName) { return {true, {FileName}, 0}; }
    static TFileDialogAnswer Cancelled() { return {}; }
};

// Answers in place of the user: gets the dialog as set up for Execute (kind,
// filter, proposed name, default extension, start folder) and answers what
// was chosen. A relative name answered lies in InitialDir, as a name typed
// into the real dialog does. A confirmed answer without files counts as
// cancelled. An empty chooser restores the real dialogs.
using TFileDialogChooser = std::function<TFileDialogAnswer(const TOpenDialog& Dialog)>;
void SetFileDialogChooser(TFileDialogChooser Chooser);
