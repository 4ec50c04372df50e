// Loading the picture (start-up, turns), the reset after every load, and
// mirroring.
#include "app/main_form.h"
#include "app/startup_loads.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_listbox_variants.h"
#include "controls/sx_picture_files.h"
#include "platform/codec/read_failure.h"
#include "platform/rtl/utf.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/file_dialogs.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_filter.h"
#include "scene/sx_classes_geometry_text.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_selection.h"

namespace {
// Side of the square the selection starts as, in picture pixels where the
// picture is large enough, else in view units.
constexpr float StartSelectionSize = 256;
}  // namespace

float TfrmMain::TurnAngle() const { return imageSource->TagFloat(); }

void TfrmMain::SetTurnAngle(float Value) { imageSource->SetTagFloat(Value); }

float TfrmMain::PictureWidth() const { return static_cast<float>(imageSource->Bitmap()->Width()); }

float TfrmMain::PictureHeight() const { return static_cast<float>(imageSource->Bitmap()->Height()); }

bool TfrmMain::LoadPicture(const std::string& FileName, float Angle) {
    TDecodedPicture decoded;
    {
        // A large picture takes seconds to decode, and so does finding out
        // why a file does not.
        TBusyCursor busy;
        // Decoded aside, so that a file the codec cannot read leaves the
        // shown picture whole.
        decoded = DecodePicture(FileName, Angle);
        if (decoded.Picture) return ShowPicture(std::move(decoded), FileName, Angle);
    }
    // Told with the pointer back, as the user has to answer.
    return ShowPicture(std::move(decoded), FileName, Angle);
}

bool TfrmMain::ShowPicture(TDecodedPicture Decoded, const std::string& FileName, float Angle) {
    if (!Decoded.Picture) {
        ReportError(PictureNotReadMessage(FileName, Decoded.Failure));
        return false;
    }
    imageSource->SetBitmap(Decoded.Picture.get());
    FImageFileName = FileName;
    SetTurnAngle(Angle);
    ImageLoaded();
    return true;
}

void TfrmMain::ImageLoaded() {
    btnFitClick(this);
    selectionSource->SetHideSelection(false);
    const TsxRect view{0, 0, imageSource->Width(), imageSource->Height()};
    const float side = StartSelectionSize * view.Right / PictureWidth();
    TsxRect r{0, 0, side, side};
    if (sxFitRect(r, view) > 1) {
        // The picture is smaller than the square on one side: a square of
        // view units, hanging over the picture's edges.
        r = {0, 0, StartSelectionSize, StartSelectionSize};
        sxRectCenter(r, view);
    }
    selectionSource->SetBounds(r.Left, r.Top, sxRectWidth(r), sxRectHeight(r));
    const std::string stored = sxRectToString(r);
    for (int i = 0; i < 7; ++i) SizeContainer(i)->SetTagString(stored);
    // Every preview shows the new picture, not only the current size's.
    FUpdateAllSizes = true;
    // Choosing the first style composes the icon in it, once the selection is placed.
    if (listStyle->ItemIndex() < 0 && listStyle->GetCount() > 0)
        listStyle->SetItemIndex(0);
    else
        selectionSourceChange(this);
    SetToolsEnabled(true);
}

void TfrmMain::Turn(float Delta) {
    if (FImageFileName.empty()) return;
    LoadPicture(FImageFileName, TurnAngle() + Delta);
}

void TfrmMain::btnRotateRightClick(TObject* Sender) { Turn(90); }

void TfrmMain::btnRotateLeftClick(TObject* Sender) { Turn(-90); }

void TfrmMain::btnFlipVertClick(TObject* Sender) {
    imageSource->Bitmap()->FlipHorizontal();
    imageSource->Bitmap()->BitmapChanged();
    selectionSourceChange(this);
}

void TfrmMain::btnFlipHorzClick(TObject* Sender) {
    imageSource->Bitmap()->FlipVertical();
    imageSource->Bitmap()->BitmapChanged();
    selectionSourceChange(this);
}

void TfrmMain::btnLoadClick(TObject* Sender) {
    OpenDialog->SetFilter("All Images|" + (DefaultFilterClass ? DefaultFilterClass->GetFileTypes() : std::string()));
    if (OpenDialog->Execute()) LoadPicture(OpenDialog->FileName(), 0);
}

void TfrmMain::scrollSourceDragOver(TObject* Sender, const TsxDragObject& Data, const TsxPoint& Point,
                                    bool& Accept) {
    Accept = !Data.Files.empty() && sxIsPictureFile(UTF16ToUTF8(Data.Files.front()));
}

void TfrmMain::scrollSourceDragDrop(TObject* Sender, const TsxDragObject& Data, const TsxPoint& Point) {
    if (Data.Files.empty()) return;
    LoadPicture(UTF16ToUTF8(Data.Files.front()), 0);
}
