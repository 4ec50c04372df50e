#include "designers/sx_dsgn_imglist.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/sx_actions.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_window.h"
#include "controls/sx_extctrls_imagelist.h"
#include "controls/sx_picture_files.h"
#include "designers/stored_component.h"
#include "platform/codec/read_failure.h"
#include "platform/rtl/units.h"
#include "platform/rtl/worker_pool.h"
#include "platform/rtl/worker_task.h"
#include "platform/ui/application.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/deferred.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_box.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_filter.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_scene.h"

TfrmDsgnImageList* ImageListDesigner = nullptr;

TfrmDsgnImageList::TfrmDsgnImageList(TComponent* AOwner) : TForm(AOwner) {}

TfrmDsgnImageList::~TfrmDsgnImageList() {
    if (ImageListDesigner == this) ImageListDesigner = nullptr;
}

void TfrmDsgnImageList::DeclareMethods(TMethodList& m) {
    using T = TfrmDsgnImageList;
    m.Add<&T::btnAddFilesClick>("btnAddFilesClick");
    m.Add<&T::btnDeleteClick>("btnDeleteClick");
    m.Add<&T::btnClearClick>("btnClearClick");
}

void TfrmDsgnImageList::Loaded() {
    TForm::Loaded();
    TComponent& form = *this;
    StoredComponent(form, sxScene1, "sxScene1");
    StoredComponent(form, HudWindow1, "HudWindow1");
    StoredComponent(form, ImageList, "ImageList");
    StoredComponent(form, btnAddFiles, "btnAddFiles");
    StoredComponent(form, btnDelete, "btnDelete");
    StoredComponent(form, btnClear, "btnClear");
    StoredComponent(form, HudButton1, "HudButton1");
    StoredComponent(form, btnCancel, "btnCancel");
    StoredComponent(form, OpenDialog1, "OpenDialog1");
}

void TfrmDsgnImageList::ShowPictures(const TsxImageList& List) {
    for (int i = 0; i < List.BitmapCount(); ++i) ImageList->AddBitmap({}, List.GetBitmap(i));
    ImageList->SetItemWidth(static_cast<float>(List.Width()));
    ImageList->SetItemHeight(static_cast<float>(List.Height()));
}

void TfrmDsgnImageList::StorePictures(TsxImageList& List) {
    List.ClearBitmaps();
    for (int i = 0; i < ImageList->GetCount(); ++i) {
        auto* item = dynamic_cast<TsxImageListBoxItem*>(ImageList->ItemByIndex(i));
        TsxImage* image = item ? item->Image() : nullptr;
        if (!image) continue;
        // A file's picture may not have arrived yet (the item never painted,
        // or its loader still running): what the file holds is what the
        // user added.
        TsxBitmap fromFile(1, 1);
        if (!item->FileName().empty() && fromFile.LoadFromFile(item->FileName()))
            List.AddBitmap(&fromFile);
        else
            List.AddBitmap(image->Bitmap());
    }
}

namespace {
// Why the codec cannot load FileName's picture (empty when it cannot tell);
// nullopt when it loads. It is decoded whole, as the main window loads one:
// only a decode tells a picture cut short from a whole one, and the box
// decodes each picture anyway to show it, as OK does to store it.
std::optional<std::string> LoadRefusal(const std::string& FileName) {
    TsxBitmap picture(1, 1);
    std::string why;
    if (picture.LoadFromFile(FileName, 0, why)) return std::nullopt;
    return why;
}
}  // namespace

void TfrmDsgnImageList::btnAddFilesClick(TObject* Sender) {
    OpenDialog1->SetFilter(DefaultFilterClass ? DefaultFilterClass->GetFileTypes() : std::string());
    if (!OpenDialog1->Execute()) return;
    const std::vector<std::string> files = OpenDialog1->Files();
    std::string refused;
    {
        TBusyCursor busy;
        // Decoded side by side on the program's workers, then added and told
        // in the dialog's order.
        using TCheck = TWorkerTask<std::optional<std::string>>;
        std::vector<std::unique_ptr<TCheck>> checks;
        for (const std::string& file : files)
            // A name without a picture's extension is left to the box, which takes none.
            checks.push_back(sxHasPictureExtension(file)
                                 ? std::make_unique<TCheck>(WorkerPool(), 0, [file] { return LoadRefusal(file); })
                                 : nullptr);
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::optional<std::string> why = checks[i] ? checks[i]->Take() : std::nullopt;
            if (why)
                refused += (refused.empty() ? "" : "\n") + PictureNotReadMessage(files[i], *why);
            else
                ImageList->AddFile(files[i]);
        }
    }
    // Told with the pointer back, as the user has to answer.
    if (!refused.empty()) MessageDlg(refused, mtError, {mbOK});
}

void TfrmDsgnImageList::btnDeleteClick(TObject* Sender) {
    if (TsxListBoxItem* item = ImageList->GetSelected()) item->Free();
}

void TfrmDsgnImageList::btnClearClick(TObject* Sender) { ImageList->Clear(); }

void ShowImageListDesigner(TsxImageList* List) {
    if (!List) return;
    TWeakRef<TsxImageList> list(List);
    TWeakRef<TfrmDsgnImageList> window(CreateForm<TfrmDsgnImageList>(Application(), "frmdsgnimagelist"));
    ImageListDesigner = window.Get();
    try {
        window->ShowPictures(*List);
        if (window->ShowModal() == mrOk && window && list) window->StorePictures(*list.Get());
    } catch (...) {
        DeferredFree(window.Get());
        throw;
    }
    DeferredFree(window.Get());
}

void RegisterImageListDesignerUnit() {
    RegisterUnit("sx_dsgn_imglist", {"sx_scene", "sx_controls", "sx_listbox", "sx_extctrls"}, nullptr, nullptr);
}
