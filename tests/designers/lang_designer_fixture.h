// The language designer in tests: a live scene whose buttons say "Open" and
// "Save", a language component of its own, the window read from its stored
// form over that component, and the user's answers to file dialogs and
// message boxes scripted and recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_listbox.h"
#include "controls/sx_textbox.h"
#include "designers/sx_dsgn_lang.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/forms.h"
#include "platform/ui/message_box.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_default_style.h"
#include "scene/sx_scene_lang.h"
#include "tests/support/temp_dir.h"

namespace langfx {

using Texts = std::vector<std::u16string>;

inline Texts LinesOf(const TsxWideStrings* List) {
    Texts lines;
    if (List)
        for (int i = 0; i < List->Count(); ++i) lines.push_back(List->Get(i));
    return lines;
}

class LangDesignerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sxLoadDefaultStyle();
        Host.reset(new TForm(nullptr));
        Host->SetBounds(0, 0, 300, 200);
        auto* scene = new TsxScene(Host.get());
        scene->SetParent(Host.get());
        scene->SetAlign(alClient);
        auto* root = new TsxBackground(Host.get());
        scene->AddObject(root);
        Root = root;
        for (const char16_t* caption : {u"Save", u"Open"}) {
            auto* button = new TsxButton(Host.get());
            root->AddObject(button);
            button->SetText(caption);
        }
        NewLang();
        SetMessageBoxAnswerer([this](const TMessageBoxRequest& Request) {
            Messages.push_back(Request.Text);
            return mrOk;
        });
        SetFileDialogChooser([this](const TOpenDialog& Dialog) {
            ++DialogsShown;
            return Answer.empty() ? TFileDialogAnswer::Cancelled() : TFileDialogAnswer::Chosen(Answer);
        });
    }
    void TearDown() override {
        Designer.reset();
        Host.reset();
        SetFileDialogChooser({});
        SetMessageBoxAnswerer({});
    }

    // Lang := a fresh component on the host, the one before freed.
    void NewLang() {
        if (Lang) Lang->Free();
        Lang = new TsxLang(Host.get());
        Lang->SetAutoSelect(false);
    }
    // The window over Lang, as ShowLangDesigner prepares it.
    TsxLangDesigner& Open() {
        Designer.reset(CreateForm<TsxLangDesigner>(nullptr, "sxlangdesigner"));
        Designer->SetLang(Lang);
        return *Designer;
    }
    void AddLanguage(const char16_t* Code, std::initializer_list<const char16_t*> Lines = {}) {
        Lang->AddLang(Code);
        for (const char16_t* line : Lines) Lang->GetLang(Code)->Add(line);
    }
    void SetOriginals(std::initializer_list<const char16_t*> Lines) {
        Lang->SourceTexts()->Clear();
        for (const char16_t* line : Lines) Lang->SourceTexts()->Add(line);
    }

    TsxListBox& Rows() { return *Designer->OriginalList; }
    Texts RowTexts() {
        Texts texts;
        for (int i = 0; i < Rows().GetCount(); ++i) texts.push_back(Rows().ItemByIndex(i)->Text());
        return texts;
    }
    // The translation box of the row showing Original; nullptr without one.
    TsxTextBox* BoxOf(const std::u16string& Original) {
        for (int i = 0; i < Rows().GetCount(); ++i)
            if (TsxListBoxItem* row = Rows().ItemByIndex(i); row->Text() == Original)
                return dynamic_cast<TsxTextBox*>(row->FindBinding("translate"));
        return nullptr;
    }
    // The user picks the language Code in the selector.
    void Choose(const char16_t* Code) {
        TsxPopupBox& list = *Designer->langList;
        list.SetItemIndex(list.Items()->IndexOf(Code));
    }

    TOwned<TForm> Host;
    // The live scene's root, holding its buttons.
    TsxBackground* Root = nullptr;
    TsxLang* Lang = nullptr;
    TOwned<TsxLangDesigner> Designer;
    TTempDir Folder;
    // The file the next dialog answers with; empty: the user cancels.
    std::string Answer;
    int DialogsShown = 0;
    std::vector<std::string> Messages;
};

}  // namespace langfx
