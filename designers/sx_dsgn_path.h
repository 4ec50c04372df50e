// The path data designer: a modal window, read from its stored form
// (resources/sx_dsgn_path.txt), for typing the text of a vector path while a
// preview draws it. Callers fill the memo and read it back after OK. Under
// the preview the window shows where reading the text as a path stops, and
// OK on such a text asks whether to apply what could be read. Without its
// preview it serves as a plain multi-line text editor that checks nothing.
//
// The preview parses the text once typing pauses (PreviewDelayMs after the
// last change), not at every key: a long path is parsed once per pause.
//
//   std::string text = Path->GetData();
//   if (EditPathText(text)) Path->SetData(text);
#pragma once

#include <optional>
#include <string>

#include "platform/ui/forms.h"
#include "scene/sx_classes_timer.h"

class TsxButton;
class TsxLabel;
class TsxLayout;
class TsxMemo;
class TsxPath;
class TsxPathData;
class TsxScene;

class TsxPathDataDesigner : public TForm {
    SX_CLASS(TsxPathDataDesigner, TForm)
public:
    explicit TsxPathDataDesigner(TComponent* AOwner);
    // Clears PathDataDesigner when it is this window.
    ~TsxPathDataDesigner() override;

    static void DeclareMethods(TMethodList& m);
    // Finds the stored components.
    void Loaded() override;

    // Handlers bound by the stored form --------------------------------------

    // While the preview is shown: the preview path parses the memo's text
    // once the changes pause.
    void PathDataChange(TObject* Sender);
    // The preview parses the memo's text now (when shown), not waiting.
    void UpdatePreview();
    // A change waits to reach the preview.
    bool PreviewPending() const;
    // With the preview shown, where reading the memo's text as a path stops
    // ("line 1, column 11: garbage Z"); nothing when the whole text reads.
    std::optional<std::u16string> ReadingStop() const;
    static constexpr unsigned PreviewDelayMs = 150;
    // The clipboard text replaces the memo's whole text; a clipboard without
    // text leaves the memo as it is.
    void Button1Click(TObject* Sender);
    // OK. With the preview shown, a text that does not read whole as a path
    // first asks whether to apply what could be read; No returns to the text.
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);

    // The stored components --------------------------------------------------

    TsxScene* sxScene1 = nullptr;
    TsxLabel* labelMemo = nullptr;
    TsxMemo* PathData = nullptr;
    TsxLayout* previewLayout = nullptr;
    TsxLabel* Label3 = nullptr;
    TsxPath* previewPath = nullptr;
    // Under the preview: where reading the text stops, empty while it reads whole.
    TsxLabel* labelStop = nullptr;
    TsxButton* Button1 = nullptr;
    TsxButton* Button2 = nullptr;
    TsxButton* Button3 = nullptr;

private:
    void PreviewTimer(TObject* Sender);

    TOwned<TsxTimer> FPreviewTimer;
};

// The window while one of the functions below runs it; nullptr otherwise.
extern TsxPathDataDesigner* PathDataDesigner;

// How a caller shows the window: with the preview (a path) or without it (a
// plain text), the label's text (empty: the stored one), and whether the
// memo wraps long lines (the stored form does not).
struct TPathDesignerUse {
    bool ShowPreview = true;
    std::u16string LabelText;
    bool WordWrap = false;
};

// Runs the window modally on Text. True on OK, Text := the memo's whole text
// (parsed or not); Text untouched on Cancel or a closed window. The window
// is freed on every path, also when an exception leaves it.
bool EditPathText(std::u16string& Text, const TPathDesignerUse& Use = {});
// The same for an 8-bit path text (UTF-8).
bool EditPathText(std::string& Text);
// Runs the window on Path's text; on OK Path's Data := the typed text.
// Nothing for nullptr; false then and on Cancel.
bool EditPathData(TsxPathData* Path);

// Registers the unit "sx_dsgn_path".
void RegisterPathDesignerUnit();
