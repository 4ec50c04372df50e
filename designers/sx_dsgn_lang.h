// The language designer: a borderless window, read from its stored form
// (resources/sxlangdesigner.txt) and styled by its own style tree
// (resources/sxlangdesigner_style.txt), that edits a TsxLang in place: the
// original texts, found by scanning the live scenes or typed by hand; the
// languages, by their two-letter codes; one translation box per original for
// the chosen language; a text template of the originals, translations read
// from a text file, and the whole data loaded from and saved to a language
// file. Every edit reaches the component at once and nothing undoes it.
//
// The toolbar shows one row at a time: the language selector while there are
// languages, the add-language row while there are none or while adding, the
// add-original row while adding an original.
//
// The files: sx_dsgn_lang.cpp (the window, its rows and list),
// sx_dsgn_lang_files.cpp (template, import, language files),
// sx_dsgn_lang_style.cpp (the style tree and its background tile).
#pragma once

#include <string>

#include "platform/rtl/object.h"
#include "platform/ui/forms.h"

class TOpenDialog;
class TSaveDialog;
class TsxBitmap;
class TsxButton;
class TsxCornerButton;
class TsxHudListBox;
class TsxHudPopupBox;
class TsxHudTextBox;
class TsxHudWindow;
class TsxLang;
class TsxLayout;
class TsxResources;
class TsxScene;
class TsxToolBar;
class TsxWideStringList;

class TsxLangDesigner : public TForm {
    SX_CLASS(TsxLangDesigner, TForm)
public:
    explicit TsxLangDesigner(TComponent* AOwner);
    // Clears LangDesigner when it is this window.
    ~TsxLangDesigner() override;

    static void DeclareMethods(TMethodList& m);
    // Finds the stored components and puts the style tree into sxResources1.
    void Loaded() override;

    // The edited component (nullptr once it is freed). Lists its languages
    // in the selector, choosing the component's Lang among them, shows the
    // row that fits and fills the list.
    void SetLang(TsxLang* Value);
    TsxLang* Lang() const;

    // Lists the originals, one "langitem" row each, scanning the live scenes
    // first when there are none; the rows carry translation boxes of the
    // chosen language, hidden when none is chosen.
    void FillList();
    // The chosen language's translation list; nullptr without one.
    TsxWideStringList* SelectedTranslations() const;

    // Handlers bound by the stored form --------------------------------------

    void langListChange(TObject* Sender);
    void btnAddNewLangClick(TObject* Sender);
    void btnAddLangClick(TObject* Sender);
    void btnCancalAddClick(TObject* Sender);
    void btnLoadTxtClick(TObject* Sender);
    void btnAddItemClick(TObject* Sender);
    void btnAddTextClick(TObject* Sender);
    void btnCancelAddTextClick(TObject* Sender);
    void btnRemoveItemClick(TObject* Sender);
    void btnCollectClick(TObject* Sender);
    void btnCreateTemplateClick(TObject* Sender);
    void btnLoadLngClick(TObject* Sender);
    void btnSaveLngClick(TObject* Sender);
    // A row's translation box changed: the current row's original gets the
    // box's text in the chosen language.
    void TranslateChange(TObject* Sender);

    // The stored components --------------------------------------------------

    TsxScene* sxScene1 = nullptr;
    TsxHudWindow* sxHudWindow1 = nullptr;
    TsxToolBar* ToolBar1 = nullptr;
    TsxLayout* layoutSelect = nullptr;
    TsxHudPopupBox* langList = nullptr;
    TsxButton* btnAddNewLang = nullptr;
    TsxLayout* layoutAdd = nullptr;
    TsxHudTextBox* inputLang = nullptr;
    TsxButton* btnAddLang = nullptr;
    TsxButton* btnLoadTxt = nullptr;
    TsxButton* btnCancalAdd = nullptr;
    TsxLayout* layoutAddText = nullptr;
    TsxHudTextBox* inputAddText = nullptr;
    TsxButton* btnAddText = nullptr;
    TsxButton* btnCancelAddText = nullptr;
    TsxHudListBox* OriginalList = nullptr;
    TsxCornerButton* btnAddItem = nullptr;
    TsxCornerButton* btnRemoveItem = nullptr;
    TsxCornerButton* btnCollect = nullptr;
    TsxCornerButton* btnCreateTemplate = nullptr;
    TsxCornerButton* btnLoadLng = nullptr;
    TsxCornerButton* btnSaveLng = nullptr;
    TsxResources* sxResources1 = nullptr;
    TSaveDialog* SaveDialog1 = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
    TOpenDialog* OpenDialog2 = nullptr;
    TSaveDialog* SaveDialog2 = nullptr;

private:
    bool HasLanguages() const;
    // The selector lists the component's languages again.
    void ListLanguages();
    // Adds the language Code (kept when it exists), chooses it, fills the
    // list and shows the selector row.
    void AddAndSelectLanguage(const std::u16string& Code);
    // The selector row with languages, else the add-language row.
    void ShowRowsForLanguages();
    // The collected texts of every live scene, sorted, each once; texts that
    // are not translatable are left out and the user told.
    void ScanScenes(TsxWideStringList& Into) const;
    // Tells the user what went wrong.
    void ReportError(const std::string& Message) const;
    // The import file chosen, read whole and decoded; false (and the user
    // told) when it cannot be read or decoded.
    bool ReadImportFile(const std::string& FileName, TsxWideStringList& Lines) const;
    // Writes Bytes over FileName atomically; false (and the user told) on failure.
    bool SaveFile(const std::string& FileName, const std::vector<std::uint8_t>& Bytes) const;

    TWeakRef<TsxLang> FLang;
};

// The window while ShowLangDesigner runs; nullptr otherwise.
extern TsxLangDesigner* LangDesigner;

// Edits Lang in a modal language designer; when other code ends the window
// with OK, Lang switches to the language chosen there. Closing it by its
// close part leaves Lang as it was.
void ShowLangDesigner(TsxLang* Lang);

// The texture of the style's root rectangle: a subtle dark grain, opaque, so
// that it is stored as a JPEG picture. Resized to its tile size.
void DrawLangDesignerTile(TsxBitmap& Tile);
// The window's style tree into Resources, its root tiled with that texture.
void LoadLangDesignerStyle(TsxResources& Resources);

// Registers the unit "sx_dsgn_lang".
void RegisterLangDesignerUnit();
