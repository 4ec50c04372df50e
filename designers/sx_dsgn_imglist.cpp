#include "designers/sx_dsgn_imglist.h"

#include <optional>
#include <string>
#include <vector>

#include "controls/sx_actions.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_window.h"
#include "controls/sx_extctrls_imagelist.h"
#include "controls/sx_picture_files.h"
#include "designers/stored_component.h"
#include "platform/rtl/units.h"
#include "platform/ui/application.h"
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
// A file the box is not given, and why: Reason is empty when the file holds
// no picture the codec reads, else why its picture is refused.
struct TRefusedFile {
    std::string FileName;
    std::string Reason;
};

// The picture's header is read, not the picture: enough to tell a picture
// from a file that only bears a picture's name, and one too large to load, at
// a cost that stays small for many files (the box loads each picture when it
// first shows it).
std::optional<TRefusedFile> Refusal(TsxFilter* Codec, const std::string& FileName) {
    const TsxPoint size = Codec ? Codec->GetImageSize(FileName) : TsxPoint{0, 0};
    if (size.X <= 0 || size.Y <= 0) return TRefusedFile{FileName, {}};
    std::string reason = Codec->GetSizeRefusal(size);
    if (reason.empty()) return std::nullopt;
    return TRefusedFile{FileName, std::move(reason)};
}

// One sentence for the files that hold no readable picture, then one for each
// picture refused for its size.
std::string RefusedMessage(const std::vector<TRefusedFile>& Refused) {
    std::vector<std::string> sentences;
    std::string names;
    int unreadable = 0;
    for (const TRefusedFile& file : Refused) {
        if (!file.Reason.empty()) {
            sentences.push_back("The picture \"" + file.FileName + "\" could not be read: " + file.Reason + ".");
            continue;
        }
        names += (names.empty() ? "\"" : ", \"") + file.FileName + "\"";
        ++unreadable;
    }
    if (unreadable > 0)
        sentences.insert(sentences.begin(),
                         (unreadable == 1 ? "The picture " : "The pictures ") + names + " could not be read.");
    std::string message;
    for (const std::string& sentence : sentences) message += (message.empty() ? "" : "\n") + sentence;
    return message;
}
}  // namespace

void TfrmDsgnImageList::btnAddFilesClick(TObject* Sender) {
    OpenDialog1->SetFilter(DefaultFilterClass ? DefaultFilterClass->GetFileTypes() : std::string());
    if (!OpenDialog1->Execute()) return;
    TOwned<TsxFilter> codec(DefaultFilterClass ? DefaultFilterClass->Create() : nullptr);
    std::vector<TRefusedFile> refused;
    for (const std::string& file : OpenDialog1->Files()) {
        // A name without a picture's extension is left to the box, which takes none.
        std::optional<TRefusedFile> refusal = sxHasPictureExtension(file) ? Refusal(codec.get(), file) : std::nullopt;
        if (refusal)
            refused.push_back(std::move(*refusal));
        else
            ImageList->AddFile(file);
    }
    if (!refused.empty()) MessageDlg(RefusedMessage(refused), mtError, {mbOK});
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
