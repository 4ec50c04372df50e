// Saving what the size previews show: an ICNS or ICO file through the icon
// writers, or the 256-pixel preview as a PNG through the codec.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/icon_bitmaps.h"
#include "app/main_form.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_listbox_variants.h"
#include "platform/rtl/atomic_file.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_box.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_filter.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_objects_image.h"

namespace {
enum TSaveFormat { sfIcns, sfIco, sfPng };

constexpr const char* ProposedName = "myicon";

// The extension each format is written under, in TSaveFormat's order.
constexpr const char* FormatExtensions[] = {".icns", ".ico", ".png"};

// The format whose extension FileName ends in (in any case); -1 when none.
int FormatOfExtension(const std::string& FileName) {
    const std::string extension = ExtractFileExt(FileName);
    for (int format = sfIcns; format <= sfPng; ++format)
        if (SameText(extension, FormatExtensions[format])) return format;
    return -1;
}

// The name Format is written under when Typed was confirmed in its dialog,
// for a Typed that does not end in another format's extension: a name
// without an extension gets the format's own, and a PNG Image is PNG
// whatever extension was typed.
std::string FileNameToWrite(const std::string& Typed, TSaveFormat Format) {
    const std::string extension = ExtractFileExt(Typed);
    if (extension.empty() || (Format == sfPng && !SameText(extension, FormatExtensions[sfPng])))
        return Typed + FormatExtensions[Format];
    return Typed;
}

// The user's home folder, ending in "/"; empty when the system does not say.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    const std::string folder = home;
    return folder.back() == '/' ? folder : folder + "/";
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
                              StylesFolder() + "\" " +
                              (DirectoryExists(StylesFolder()) ? "holds none that can be read" : "is missing") + ")."
                        : "There is no icon to save yet: no icon style has been applied to the picture.");
        return;
    }
    TSaveDialog* dialog = format == sfIcns ? icnsSave : format == sfIco ? icoSave : pngSave;
    dialog->SetInitialDir(SaveStartFolder());
    std::string fileName;
    if (!ChooseSaveFileName(*dialog, format, fileName)) return;
    // The dialog asked about replacing the name it was given, not the one with an extension added.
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
        FLastSaveFolder = ExtractFilePath(fileName);
    } catch (const Exception& E) {
        ReportError("The icon could not be saved to \"" + fileName + "\": " + E.Message());
    }
}

std::string TfrmMain::SaveStartFolder() const {
    // The sample lies among the program's own files, no place for the user's icons.
    const std::string pictureFolder =
        FImageFileName == SamplePictureFileName() ? std::string() : ExtractFilePath(FImageFileName);
    for (const std::string& folder : {FLastSaveFolder, pictureFolder})
        if (!folder.empty() && DirectoryExists(folder)) return folder;
    return HomeFolder();
}

bool TfrmMain::ChooseSaveFileName(TSaveDialog& Dialog, int Format, std::string& FileName) {
    while (Dialog.Execute()) {
        const std::string& typed = Dialog.FileName();
        const int named = FormatOfExtension(typed);
        // A name that says another format is kept only when the user means it;
        // else the dialog comes back with the name to mend.
        if (named >= 0 && named != Format) {
            const std::string chosen = UTF16ToUTF8(popupFormat->Items()->Get(Format));
            if (MessageDlg("\"" + ExtractFileName(typed) + "\" ends in the extension of another format. Save it as " +
                               chosen + " anyway?",
                           mtConfirmation, {mbYes, mbNo}) != mrYes)
                continue;
            FileName = typed;
        } else
            FileName = FileNameToWrite(typed, static_cast<TSaveFormat>(Format));
        return true;
    }
    return false;
}
