// Saving what the size previews show: an ICNS or ICO file through the icon
// writers, or the 256-pixel preview as a picture through the codec.
#include <string>
#include <vector>

#include "app/icon_bitmaps.h"
#include "app/main_form.h"
#include "controls/sx_controls_popupbox.h"
#include "platform/gfx/codec.h"
#include "platform/rtl/atomic_file.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/file_dialogs.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_filter.h"
#include "scene/sx_objects_image.h"

namespace {
enum TSaveFormat { sfIcns, sfIco, sfPng };

constexpr const char* ProposedName = "myicon";

// Encodes Picture in the format of FileName's extension and writes the file
// whole or not at all; false with the reason in Error.
bool SavePicture(TsxBitmap& Picture, const std::string& FileName, std::string& Error) {
    const std::string extension = LowerCase(ExtractFileExt(FileName));
    if (extension.size() < 2 || ImageTypeForName(extension.substr(1)) == itUnknown) {
        Error = "Pictures cannot be saved as \"" + extension + "\" files; choose a name ending in .png.";
        return false;
    }
    TOwned<TsxFilter> codec(DefaultFilterClass ? DefaultFilterClass->Create() : nullptr);
    TMemoryStream encoded;
    if (!codec || !codec->SaveToStream(encoded, Picture, extension.substr(1), {})) {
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
        ReportError("There is no icon to save yet: no icon style has been applied to the picture.");
        return;
    }
    TSaveDialog* dialog = format == sfIcns ? icnsSave : format == sfIco ? icoSave : pngSave;
    if (!dialog->Execute()) return;
    const std::string fileName = dialog->FileName();
    try {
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
                if (!SavePicture(*image256->Bitmap(), fileName, error)) throw Exception(error);
            }
        }
    } catch (const Exception& E) {
        ReportError("The icon could not be saved to \"" + fileName + "\": " + E.Message());
    }
}
