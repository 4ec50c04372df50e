/*
 * Runs the language designer window over one TsxLang, held by a weak reference so that a freed
 * component reads as nullptr and each method that needs it returns early. SetLang fills the popup
 * selector with the component's language codes and chooses one. It then shows the toolbar row that
 * fits and calls FillList, which rebuilds one list item per original text and binds each item's
 * translation box to the chosen language's list through TranslateChange. The toolbar handlers
 * switch between the three layouts by visibility, edit the component directly, then call FillList
 * so the rows match its data. ShowLangDesigner creates the window, runs it modally and hands it to
 * DeferredFree.
 */
#include "designers/sx_dsgn_lang.h"

#include <string>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_glyph_buttons.h"
#include "controls/sx_controls_panels.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_controls_window.h"
#include "controls/sx_listbox.h"
#include "controls/sx_textbox.h"
#include "designers/stored_component.h"
#include "platform/rtl/units.h"
#include "platform/rtl/utf.h"
#include "platform/ui/application.h"
#include "platform/ui/deferred.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_box.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_lang.h"
#include "scene/sx_scene_lang_lines.h"
#include "scene/sx_scene_resources.h"
#include "scene/sx_scene_translate.h"
#include "scene/sx_scene_variant_refs.h"

// Set by ShowLangDesigner while its modal window runs; the destructor clears it only when it still
// points at the window being destroyed.
TsxLangDesigner* LangDesigner = nullptr;

namespace {
// Height given to every row FillList creates.
constexpr float LangItemHeight = 22;
}  // namespace

TsxLangDesigner::TsxLangDesigner(TComponent* AOwner) : TForm(AOwner) {}

TsxLangDesigner::~TsxLangDesigner() {
    if (LangDesigner == this) LangDesigner = nullptr;
}

// Names each handler by the string the stored form's event bindings use, so the form can find it;
// a handler left out here cannot be bound.
void TsxLangDesigner::DeclareMethods(TMethodList& m) {
    using T = TsxLangDesigner;
    m.Add<&T::langListChange>("langListChange");
    m.Add<&T::btnAddNewLangClick>("btnAddNewLangClick");
    m.Add<&T::btnAddLangClick>("btnAddLangClick");
    m.Add<&T::btnCancalAddClick>("btnCancalAddClick");
    m.Add<&T::btnLoadTxtClick>("btnLoadTxtClick");
    m.Add<&T::btnAddItemClick>("btnAddItemClick");
    m.Add<&T::btnAddTextClick>("btnAddTextClick");
    m.Add<&T::btnCancelAddTextClick>("btnCancelAddTextClick");
    m.Add<&T::btnRemoveItemClick>("btnRemoveItemClick");
    m.Add<&T::btnCollectClick>("btnCollectClick");
    m.Add<&T::btnCreateTemplateClick>("btnCreateTemplateClick");
    m.Add<&T::btnLoadLngClick>("btnLoadLngClick");
    m.Add<&T::btnSaveLngClick>("btnSaveLngClick");
}

void TsxLangDesigner::Loaded() {
    // The base Loaded runs first so the stored children exist before StoredComponent looks each
    // one up by name; the style tree is loaded last, after sxResources1 has been found.
    TForm::Loaded();
    TComponent& form = *this;
    StoredComponent(form, sxScene1, "sxScene1");
    StoredComponent(form, sxHudWindow1, "sxHudWindow1");
    StoredComponent(form, ToolBar1, "ToolBar1");
    StoredComponent(form, layoutSelect, "layoutSelect");
    StoredComponent(form, langList, "langList");
    StoredComponent(form, btnAddNewLang, "btnAddNewLang");
    StoredComponent(form, layoutAdd, "layoutAdd");
    StoredComponent(form, inputLang, "inputLang");
    StoredComponent(form, btnAddLang, "btnAddLang");
    StoredComponent(form, btnLoadTxt, "btnLoadTxt");
    StoredComponent(form, btnCancalAdd, "btnCancalAdd");
    StoredComponent(form, layoutAddText, "layoutAddText");
    StoredComponent(form, inputAddText, "inputAddText");
    StoredComponent(form, btnAddText, "btnAddText");
    StoredComponent(form, btnCancelAddText, "btnCancelAddText");
    StoredComponent(form, OriginalList, "OriginalList");
    StoredComponent(form, btnAddItem, "btnAddItem");
    StoredComponent(form, btnRemoveItem, "btnRemoveItem");
    StoredComponent(form, btnCollect, "btnCollect");
    StoredComponent(form, btnCreateTemplate, "btnCreateTemplate");
    StoredComponent(form, btnLoadLng, "btnLoadLng");
    StoredComponent(form, btnSaveLng, "btnSaveLng");
    StoredComponent(form, sxResources1, "sxResources1");
    StoredComponent(form, SaveDialog1, "SaveDialog1");
    StoredComponent(form, OpenDialog1, "OpenDialog1");
    StoredComponent(form, OpenDialog2, "OpenDialog2");
    StoredComponent(form, SaveDialog2, "SaveDialog2");
    LoadLangDesignerStyle(*sxResources1);
}

// The component and its languages ---------------------------------------------------------

TsxLang* TsxLangDesigner::Lang() const { return FLang.Get(); }

// False both without a component and with a component that holds no language codes; the rows and
// the list use it to decide whether the selector has anything to show.
bool TsxLangDesigner::HasLanguages() const {
    const TsxLang* lang = Lang();
    return lang && lang->Languages()->Count() > 0;
}

void TsxLangDesigner::SetLang(TsxLang* Value) {
    FLang.Reset(Value);
    ListLanguages();
    // The selector is refilled before SetItemIndex because the index refers to its new items. With
    // codes "en","de" and Lang "de" the index is 1; a Lang not among them gives a negative index,
    // so nothing is chosen and FillList hides the translation boxes.
    if (HasLanguages())
        langList->SetItemIndex(Value->Languages()->IndexOf(UTF8ToUTF16(Value->Lang())));
    ShowRowsForLanguages();
    FillList();
}

void TsxLangDesigner::ListLanguages() {
    // Codes go into a local list because SetItems takes the whole list at once; without a
    // component the selector is emptied.
    TsxWideStringList codes;
    if (const TsxLang* lang = Lang())
        for (int i = 0; i < lang->Languages()->Count(); ++i) codes.Add(lang->Languages()->Get(i));
    langList->SetItems(&codes);
}

void TsxLangDesigner::ShowRowsForLanguages() {
    // Exactly one of the two language rows ends up visible; the add-original row is left as it is,
    // and callers hide it themselves.
    const bool languages = HasLanguages();
    layoutAdd->SetVisible(!languages);
    layoutSelect->SetVisible(languages);
}

TsxWideStringList* TsxLangDesigner::SelectedTranslations() const {
    const TsxLang* lang = Lang();
    // nullptr when the component is gone or nothing is chosen; otherwise whatever GetLang gives
    // for the code shown at the selector's current index.
    if (!lang || langList->ItemIndex() < 0) return nullptr;
    return lang->GetLang(langList->Items()->Get(langList->ItemIndex()));
}

void TsxLangDesigner::AddAndSelectLanguage(const std::u16string& Code) {
    TsxLang* lang = Lang();
    if (!lang) return;
    lang->AddLang(Code);
    ListLanguages();
    // The selector's entry of the code as the component holds it (names
    // match there without regard to case).
    const int index = lang->Languages()->IndexOf(Code);
    langList->SetItemIndex(index);
    FillList();
    // The rows are set directly, without ShowRowsForLanguages, because a language now exists.
    layoutAdd->SetVisible(false);
    layoutSelect->SetVisible(true);
}

// The list ----------------------------------------------------------------------------------

void TsxLangDesigner::ScanScenes(TsxWideStringList& Into) const {
    // Collecting is started before sxUpdateLang runs and finished only after the collected list is
    // copied into Into, so the copy is taken while the collected strings are still held.
    sxCollectLangStart();
    sxUpdateLang();
    if (const TsxWideStringList* collected = sxCollectLangStrings()) Into.Assign(const_cast<TsxWideStringList*>(collected));
    sxCollectLangFinish();
    int leftOut = 0;
    // Walks backwards so each Delete does not shift entries still to be checked. Of five scanned
    // texts with two untranslatable, three remain and the message says "2 found by the scan were
    // left out".
    for (int i = Into.Count() - 1; i >= 0; --i)
        if (!sxIsTranslatable(Into.Get(i))) {
            Into.Delete(i);
            ++leftOut;
        }
    if (leftOut > 0)
        ReportError("Texts holding the character U+0000 cannot be translated: " + std::to_string(leftOut) +
                    " found by the scan " + (leftOut == 1 ? "was" : "were") + " left out.");
}

void TsxLangDesigner::FillList() {
    // Cleared first so the rows always match the current originals.
    OriginalList->Clear();
    TsxLang* lang = Lang();
    if (!lang) return;
    TsxWideStringList* originals = lang->SourceTexts();
    // A component with no originals yet gets the scanned texts as its originals, so opening a
    // fresh component fills the list with no further step.
    if (originals->Count() == 0) {
        TsxWideStringList collected;
        ScanScenes(collected);
        originals->Assign(&collected);
    }
    TsxWideStringList* translations = SelectedTranslations();
    // Boxes are hidden only when no language is chosen. If GetLang gives nullptr for a chosen
    // code, the boxes stay visible but get no binding.
    const bool noLanguage = !HasLanguages() || langList->ItemIndex() < 0;
    // BeginUpdate and EndUpdate bracket all the additions so the list is updated as one batch.
    OriginalList->BeginUpdate();
    for (int i = 0; i < originals->Count(); ++i) {
        const std::u16string original = originals->Get(i);
        auto* item = new TsxListBoxItem(this);
        // The item's text is an original, so it is kept from being translated itself.
        item->SetAutoTranslate(false);
        item->SetResource("langitem");
        item->SetText(original);
        item->SetTextAlign(sxTextAlignCenter);
        item->SetHeight(LangItemHeight);
        OriginalList->AddObject(item);
        if (translations) {
            // The box bound as "translate" in the "langitem" resource first gets the stored
            // translation for this original, then TranslateChange as its handler, so edits go back
            // to the same list.
            item->SetBinding("translate", Variant(sxLangTranslation(*translations, original)));
            item->SetBinding("translate", sxEventToVariant(Method<&TsxLangDesigner::TranslateChange>(this)));
        } else if (noLanguage) {
            if (TsxObject* box = item->FindBinding("translate"))
                if (TsxVisualObject* visual = box->AsVisual()) visual->SetVisible(false);
        }
    }
    OriginalList->EndUpdate();
}

void TsxLangDesigner::TranslateChange(TObject* Sender) {
    // The original is taken from the list's selected row, not from the row that holds the box. A
    // refused translation stays only in the box and never reaches the component.
    auto* box = dynamic_cast<TsxTextBox*>(Sender);
    TsxWideStringList* translations = SelectedTranslations();
    TsxListBoxItem* item = OriginalList->GetSelected();
    if (!box || !translations || !item) return;
    if (!sxSetLangTranslation(*translations, item->Text(), box->Text()))
        ReportError("An original holding the character U+0000 cannot be translated; its translation was not kept.");
}

// Handlers -----------------------------------------------------------------------------------

void TsxLangDesigner::langListChange(TObject* Sender) { FillList(); }

void TsxLangDesigner::btnAddNewLangClick(TObject* Sender) {
    // Opens the add-language row with an empty code. Cancel is offered only when there are
    // languages to go back to; with none, this row is the only one that fits.
    layoutAdd->SetVisible(true);
    layoutSelect->SetVisible(false);
    btnCancalAdd->SetVisible(HasLanguages());
    inputLang->SetText(u"");
    inputLang->SetFocus();
}

void TsxLangDesigner::btnAddLangClick(TObject* Sender) {
    // An empty code is ignored without a message.
    if (inputLang->Text().empty()) return;
    AddAndSelectLanguage(inputLang->Text());
}

void TsxLangDesigner::btnCancalAddClick(TObject* Sender) {
    // With no languages the add row stays, as there is no selector to return to.
    if (!HasLanguages()) return;
    layoutAdd->SetVisible(false);
    layoutSelect->SetVisible(true);
}

void TsxLangDesigner::btnAddItemClick(TObject* Sender) {
    // Hides both language rows so only the add-original row shows, then rebuilds the list from the
    // component.
    layoutAdd->SetVisible(false);
    layoutSelect->SetVisible(false);
    layoutAddText->SetVisible(true);
    inputAddText->SetText(u"");
    inputAddText->SetFocus();
    FillList();
}

void TsxLangDesigner::btnAddTextClick(TObject* Sender) {
    // The row stays open on the refused text, to be mended.
    if (!sxIsTranslatable(inputAddText->Text())) {
        ReportError("An original holding the character U+0000 cannot be translated; it was not added.");
        inputAddText->SetFocus();
        return;
    }
    // The row is closed before the component check, so once the component is gone the click only
    // closes it. The new text is appended without a duplicate check, so it becomes the last row
    // and is selected.
    btnCancelAddTextClick(Sender);
    TsxLang* lang = Lang();
    if (!lang) return;
    lang->SourceTexts()->Add(inputAddText->Text());
    FillList();
    OriginalList->SetItemIndex(OriginalList->GetCount() - 1);
}

void TsxLangDesigner::btnCancelAddTextClick(TObject* Sender) {
    ShowRowsForLanguages();
    layoutAddText->SetVisible(false);
}

void TsxLangDesigner::btnRemoveItemClick(TObject* Sender) {
    TsxLang* lang = Lang();
    // The list index is used as the index into the originals, because FillList adds one row per
    // original in the same order; the count check rejects an index past the originals.
    const int index = OriginalList->ItemIndex();
    if (!lang || !OriginalList->GetSelected() || index >= lang->SourceTexts()->Count()) return;
    lang->SourceTexts()->Delete(index);
    FillList();
}

void TsxLangDesigner::btnCollectClick(TObject* Sender) {
    // Adds only scanned texts not already among the originals, appended in scan order; nothing is
    // removed. Scanned "A","B" against originals "B","C" leaves "B","C","A".
    TsxLang* lang = Lang();
    if (!lang) return;
    TsxWideStringList collected;
    ScanScenes(collected);
    TsxWideStringList* originals = lang->SourceTexts();
    for (int i = 0; i < collected.Count(); ++i)
        if (originals->IndexOf(collected.Get(i)) < 0) originals->Add(collected.Get(i));
    FillList();
}

// An error box with only an OK button; it returns once the user dismisses it.
void TsxLangDesigner::ReportError(const std::string& Message) const { MessageDlg(Message, mtError, {mbOK}); }

// The window ------------------------------------------------------------------------------

void ShowLangDesigner(TsxLang* Lang) {
    // A null component opens no window.
    if (!Lang) return;
    // Both weak references turn null if their object is freed during the modal run, so the result
    // is applied only when both still exist.
    TWeakRef<TsxLang> lang(Lang);
    TWeakRef<TsxLangDesigner> window(CreateForm<TsxLangDesigner>(Application(), "sxlangdesigner"));
    LangDesigner = window.Get();
    try {
        window->SetLang(Lang);
        const TModalResult result = window->ShowModal();
        // Only an OK result changes the component, switching it to the code shown in the selector.
        if (result == mrOk && window && lang) lang->SetLang(UTF16ToUTF8(window->langList->Text()));
    } catch (...) {
        // The window goes to DeferredFree on both the normal and the exception path, and the
        // exception is then passed on.
        DeferredFree(window.Get());
        throw;
    }
    DeferredFree(window.Get());
}

void RegisterLangDesignerUnit() {
    // The unit is registered with these four units as its dependencies.
    RegisterUnit("sx_dsgn_lang", {"sx_scene", "sx_controls", "sx_listbox", "sx_textbox"}, nullptr, nullptr);
}
