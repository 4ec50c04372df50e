// The image list designer: a borderless window, read from its stored form
// (resources/frmdsgnimagelist.txt), that shows the pictures of a TsxImageList
// as a grid in an image list box, adds picture files, deletes the chosen
// picture or clears them all. Nothing reaches the image list before OK, which
// replaces its pictures by the ones shown; Cancel leaves it untouched.
#pragma once

#include "platform/ui/forms.h"

class TOpenDialog;
class TsxButton;
class TsxHudWindow;
class TsxImageList;
class TsxImageListBox;
class TsxScene;

class TfrmDsgnImageList : public TForm {
    SX_CLASS(TfrmDsgnImageList, TForm)
public:
    explicit TfrmDsgnImageList(TComponent* AOwner);
    // Clears ImageListDesigner when it is this window.
    ~TfrmDsgnImageList() override;

    static void DeclareMethods(TMethodList& m);
    // Finds the stored components.
    void Loaded() override;

    // The box shows a copy of each of List's pictures, in items of the
    // list's size.
    void ShowPictures(const TsxImageList& List);
    // List's pictures become the box's, in order, each fitted into the
    // list's size. A file whose picture the box has not loaded yet is read
    // now; one that cannot be decoded gives a transparent picture.
    void StorePictures(TsxImageList& List);

    // Handlers bound by the stored form --------------------------------------

    // Adds the chosen picture files, in the dialog's order. Each is decoded
    // first: one whose picture cannot be read is not added, and the user is
    // told why, a sentence for each such file.
    void btnAddFilesClick(TObject* Sender);
    // Frees the chosen item; nothing without one.
    void btnDeleteClick(TObject* Sender);
    void btnClearClick(TObject* Sender);

    // The stored components --------------------------------------------------

    TsxScene* sxScene1 = nullptr;
    TsxHudWindow* HudWindow1 = nullptr;
    TsxImageListBox* ImageList = nullptr;
    TsxButton* btnAddFiles = nullptr;
    TsxButton* btnDelete = nullptr;
    TsxButton* btnClear = nullptr;
    TsxButton* HudButton1 = nullptr;
    TsxButton* btnCancel = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
};

// The window while ShowImageListDesigner runs; nullptr otherwise.
extern TfrmDsgnImageList* ImageListDesigner;

// Edits List's pictures in a modal image list designer; they change only
// when the window ends with OK.
void ShowImageListDesigner(TsxImageList* List);

// Registers the unit "sx_dsgn_imglist".
void RegisterImageListDesignerUnit();
