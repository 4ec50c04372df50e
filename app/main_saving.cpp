// Saving what the size previews show: an ICNS or ICO file through the icon
// writers, or the 256-pixel preview as a PNG through the codec.
#include <string>
#include <vector>

#include "app/icon_bitmaps.h"
#include "app/main_form.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_listbox_variants.h"
#include "platform/rtl/atomic_file.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_box.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_filter.h"
#include "scene/sx_objects_image.h"

namespace {
enum TSaveFormat { sfIcns, sfIco, sfPng };

constexpr const char* ProposedName = "myicon";

// The name a PNG is saved under: FileName, with ".png" appended unless it
// ends in it (in any case). A PNG Image is PNG whatever extension was typed.
std::string PngFileName(const std::string& FileName) {
    return SameText(ExtractFileExt(FileName), ".png") ? FileName : FileName + ".png";
}

// Encodes Picture as PNG and writes the file whole or not at all; false with
// the reason in Error.
bool SavePng(TsxBitmap& Picture, const std::string& FileName, std::string& Error) {
    TOwned<TsxFilter> codec(DefaultFilterClass ? DefaultFilterClass->Create() : nullptr);
    TMemoryStream encoded;
    if (!codec || !codec->SaveToStream(encoded, Picture, "png", {}) || encoded.Size() == 0) {
        Error = "The picture could not be encoded.";
        return false;
    }
    return WriteFileAtomically(FileName, encoded.Bytes(), Error);
}
}  // namespace

void TfrmMain::btnSaveClick(TObject* Sender) {
    for (TSaveDialog* dialog : {icnsSave, icoSave, pngSave}) dialog->SetFileName(ProposedName + dialog->DefaultExt());
    const int format = popupFormat->ItemIndex();
    if (format < sfIcns || format > sfPng) return;
    // The previews stay at their stored single pixel until an icon style
    // has been composed into them.
    if (image256->Bitmap()->Width() != 256) {
        ReportError(listStyle->GetCount() == 0
                        ? "There is no icon to save: no icon style is installed (the styles folder \"" +
                              StylesFolder() + "\" holds none that can be read)."
                        : "There is no icon to save yet: no icon style has been applied to the picture.");
        return;
    }
    TSaveDialog* dialog = format == sfIcns ? icnsSave : format == sfIco ? icoSave : pngSave;
    // The dialogs open where the picture came from.
    dialog->SetInitialDir(ExtractFilePath(FImageFileName));
    if (!dialog->Execute()) return;
    const std::string fileName = format == sfPng ? PngFileName(dialog->FileName()) : dialog->FileName();
    // The dialog asked about replacing the name it was given, not the one with ".png" added.
    if (fileName != dialog->FileName() && FileExists(fileName) &&
        MessageDlg("\"" + fileName + "\" already exists. Do you want to replace it?", mtConfirmation,
                   {mbYes, mbNo}) != mrYes)
        return;
    try {
        TBusyCursor busy;
        switch (format) {
            case sfIcns:
                SaveIcns(image16->Bitmap(), image32->Bitmap(), image48->Bitmap(), image128->Bitmap(),
                         image256->Bitmap(), fileName);
                break;
            case sfIco:
                SaveIco(image16->Bitmap(), image32->Bitmap(), image48->Bitmap(), image64->Bitmap(),
                        image128->Bitmap(), image256->Bitmap(), fileName);
                break;
            default: {
                std::string error;
                if (!SavePng(*image256->Bitmap(), fileName, error)) throw Exception(error);
            }
        }
    } catch (const Exception& E) {
        ReportError("The icon could not be saved to \"" + fileName + "\": " + E.Message());
    }
}
