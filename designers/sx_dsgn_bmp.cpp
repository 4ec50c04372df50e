/*
 * A picture editor window: it keeps a working bitmap, shows it zoomed in a scroll box, and loads,
 * pastes, clears, resizes, crops and saves it. Loaded finds the stored form's components, and
 * FormCreate then makes a 1×1 working bitmap. Every change of size or zoom goes through
 * PictureChanged, which resizes the preview so that PreviewPaint draws the bitmap scaled by the
 * track bar's value. A crop frame over the preview is kept in preview pixels and scaled with the
 * zoom; AssignToBitmap turns it back into picture pixels when the result is copied out.
 */
#include "designers/sx_dsgn_bmp.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_panels.h"
#include "controls/sx_controls_track.h"
#include "controls/sx_scrollbox.h"
#include "controls/sx_textbox_numbers.h"
#include "designers/stored_component.h"
#include "platform/codec/codec.h"
#include "platform/codec/read_failure.h"
#include "platform/rtl/atomic_file.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/units.h"
#include "platform/rtl/utf.h"
#include "platform/ui/application.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_box.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_filter.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_paintbox.h"
#include "scene/sx_objects_selection.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_background.h"

// The shared editor. The destructor clears it only when it points at that window.
TsxBitmapEditor* BitmapEditor = nullptr;

namespace {
// The number of seconds the resize panel takes to slide in or out.
constexpr float ResizeSlideSeconds = 0.3f;
// The crop frame starts inset by 10% of the picture's width and height and covers 80% of each: a
// 200×100 picture at zoom 1 gives a frame at (20, 10), sized 160×80.
constexpr float CropMargin = 0.1f;
constexpr float CropPart = 0.8f;

// The crop glyph: two interlocking corner brackets, as a cropping tool shows.
void DrawCropGlyph(TsxBitmap& Bitmap) {
    constexpr int Size = 16;
    constexpr std::uint32_t Ink = 0xFFD8D8D8;
    // The bitmap is cleared first so that only the brackets carry ink. The plot lambda ignores
    // columns outside the 16-wide grid and rows for which GetScanline gives nothing.
    Bitmap.SetSize(Size, Size);
    Bitmap.Clear(0);
    auto plot = [&](int X, int Y) {
        if (std::uint32_t* row = Bitmap.GetScanline(Y); row && X >= 0 && X < Size) row[X] = Ink;
    };
    // With i running from 0 to 11, each line is 12 pixels long and two pixels thick. The first
    // bracket spans columns 4–5 over rows 0–11 and rows 10–11 over columns 4–15. The second
    // bracket mirrors the first across the diagonal.
    for (int i = 0; i < 12; ++i) {
        // The bracket from the top: down the left, across the bottom.
        plot(4, i);
        plot(5, i);
        plot(4 + i, 11);
        plot(4 + i, 10);
        // The bracket from the right: across the top, down the right.
        plot(i, 4);
        plot(i, 5);
        plot(11, 4 + i);
        plot(10, 4 + i);
    }
    // Marks the bitmap changed after its pixels were written straight into its scanlines.
    Bitmap.BitmapChanged();
}

void TellUser(const std::string& Message) { MessageDlg(Message, mtError, {mbOK}); }

void TellNotSaved(const std::string& FileName, const std::string& Why) {
    TellUser("The picture could not be saved as \"" + FileName + "\": " + Why);
}
}  // namespace

TsxBitmapEditor::TsxBitmapEditor(TComponent* AOwner) : TForm(AOwner) {}

TsxBitmapEditor::~TsxBitmapEditor() {
    if (BitmapEditor == this) BitmapEditor = nullptr;
    // FormDestroy frees FWorking and sets it to nullptr, so this delete does nothing after it.
    delete FWorking;
}

void TsxBitmapEditor::DeclareMethods(TMethodList& m) {
    m.Add<&TsxBitmapEditor::FormCreate>("FormCreate");
    m.Add<&TsxBitmapEditor::FormDestroy>("FormDestroy");
    m.Add<&TsxBitmapEditor::Button1Click>("Button1Click");
    m.Add<&TsxBitmapEditor::btnSaveClick>("btnSaveClick");
    m.Add<&TsxBitmapEditor::btnOkClick>("btnOkClick");
    m.Add<&TsxBitmapEditor::Button2Click>("Button2Click");
    m.Add<&TsxBitmapEditor::btnPasteClick>("btnPasteClick");
    m.Add<&TsxBitmapEditor::cropButtonClick>("cropButtonClick");
    m.Add<&TsxBitmapEditor::trackScaleChange>("trackScaleChange");
    m.Add<&TsxBitmapEditor::trackScaleMouseDown>("trackScaleMouseDown");
    m.Add<&TsxBitmapEditor::btnFitClick>("btnFitClick");
    m.Add<&TsxBitmapEditor::btnOriginalClick>("btnOriginalClick");
    m.Add<&TsxBitmapEditor::Button3Click>("Button3Click");
    m.Add<&TsxBitmapEditor::btnResizeClick>("btnResizeClick");
    m.Add<&TsxBitmapEditor::newWidthChange>("newWidthChange");
    m.Add<&TsxBitmapEditor::newHeightChange>("newHeightChange");
    m.Add<&TsxBitmapEditor::Button4Click>("Button4Click");
    m.Add<&TsxBitmapEditor::Button5Click>("Button5Click");
    m.Add<&TsxBitmapEditor::PreviewPaint>("PreviewPaint");
}

template <class T>
T* TsxBitmapEditor::Stored(T*& Field, const char* Name) {
    return StoredComponent(*this, Field, Name);
}

// After the stored form loads, each field is found by name (a missing one throws EComponentError),
// and then the crop button's glyph is drawn into cropImage.
void TsxBitmapEditor::Loaded() {
    TForm::Loaded();
    Stored(sxScene1, "sxScene1");
    Stored(Root1, "Root1");
    Stored(Button1, "Button1");
    Stored(btnSave, "btnSave");
    Stored(btnOk, "btnOk");
    Stored(Button2, "Button2");
    Stored(btnPaste, "btnPaste");
    Stored(editControl, "editControl");
    Stored(cropButton, "cropButton");
    Stored(cropImage, "cropImage");
    Stored(labelScale, "labelScale");
    Stored(trackScale, "trackScale");
    Stored(btnFit, "btnFit");
    Stored(btnOriginal, "btnOriginal");
    Stored(Button3, "Button3");
    Stored(btnResize, "btnResize");
    Stored(Rectangle1, "Rectangle1");
    Stored(ScrollBox1, "ScrollBox1");
    Stored(Preview, "Preview");
    Stored(resizeLayout, "resizeLayout");
    Stored(newWidth, "newWidth");
    Stored(newHeight, "newHeight");
    Stored(Button4, "Button4");
    Stored(Button5, "Button5");
    Stored(SaveDialog1, "SaveDialog1");
    DrawCropGlyph(*cropImage->Bitmap());
}

void TsxBitmapEditor::FormCreate(TObject* Sender) {
    // Starts from a 1×1 picture at zoom 1 with the resize panel hidden. FPreviousZoom starts at 1,
    // so the first zoom change scales a crop frame by the new zoom itself.
    resizeLayout->SetVisible(false);
    delete FWorking;
    FWorking = new TsxBitmap(1, 1);
    FPreviousZoom = 1;
    sxScene1->RealignRoot();
    PictureChanged();
}

void TsxBitmapEditor::FormDestroy(TObject* Sender) {
    // The pointer is nulled after freeing, so PictureChanged, PreviewPaint and both assign
    // methods, which all check FWorking, do nothing afterwards.
    delete FWorking;
    FWorking = nullptr;
}

// The zoom is the track bar's value itself: at 1, picture pixels show 1:1, and at 2 they are
// doubled. SetZoom only sets the track bar.
float TsxBitmapEditor::Zoom() const { return trackScale->Value(); }

void TsxBitmapEditor::SetZoom(float Value) { trackScale->SetValue(Value); }

TsxSelection* TsxBitmapEditor::CropFrame() const { return FCropFrame.Get(); }

void TsxBitmapEditor::PictureChanged() {
    if (!FWorking) return;
    // FPictureRect is the picture in its own pixels, from (0,0). The preview is that size times
    // the zoom: 300×200 at zoom 0.5 gives a 150×100 preview. The scroll box then realigns to it.
    FPictureRect = {0, 0, static_cast<float>(FWorking->Width()), static_cast<float>(FWorking->Height())};
    Preview->SetWidth(FPictureRect.Right * Zoom());
    Preview->SetHeight(FPictureRect.Bottom * Zoom());
    ScrollBox1->Realign();
    Preview->Repaint();
}

void TsxBitmapEditor::AssignFromBitmap(TsxBitmap* Bitmap) {
    if (!Bitmap || !FWorking) return;
    // Clears the file name, so Save proposes none for a picture that came from elsewhere; ResizeTo
    // restores the name around this call. A bitmap only 1 pixel wide leaves the enabled state of
    // editing and OK as it was.
    FFileName.clear();
    FWorking->Assign(Bitmap);
    PictureChanged();
    if (Bitmap->Width() > 1) {
        editControl->SetEnabled(true);
        btnOk->SetEnabled(true);
    }
}

void TsxBitmapEditor::AssignToBitmap(TsxBitmap* Bitmap) {
    if (!Bitmap || !FWorking) return;
    TsxSelection* frame = CropFrame();
    const float zoom = Zoom();
    // With a crop frame, the part of the picture under it is copied row by row. Without a frame,
    // or when the frame covers no picture pixels, the whole picture is copied.
    if (frame && frame->Width() > 0 && frame->Height() > 0 && zoom > 0) {
        const float x = frame->Position()->X(), y = frame->Position()->Y();
        // Dividing the frame's preview pixels by the zoom gives picture pixels: a frame at (40,
        // 20) sized 320×160 at zoom 2 gives r = (20, 10, 180, 90).
        TsxRect r{x / zoom, y / zoom, (x + frame->Width()) / zoom, (y + frame->Height()) / zoom};
        // A frame left from a larger picture, or one rounding carried past
        // the edge, gives only what lies on the picture.
        const std::int64_t fromX = Trunc(r.Left), fromY = Trunc(r.Top);
        // Example on a 100-wide picture: with r.Left -5 and width 50, left becomes 0 and width
        // becomes clamp(45, 0, 100) - 0 = 45.
        const int left = static_cast<int>(std::clamp<std::int64_t>(fromX, 0, FWorking->Width()));
        const int top = static_cast<int>(std::clamp<std::int64_t>(fromY, 0, FWorking->Height()));
        const int width = static_cast<int>(
            std::clamp<std::int64_t>(fromX + Trunc(sxRectWidth(r)), left, FWorking->Width()) - left);
        const int height = static_cast<int>(
            std::clamp<std::int64_t>(fromY + Trunc(sxRectHeight(r)), top, FWorking->Height()) - top);
        if (width > 0 && height > 0) {
            Bitmap->SetSize(width, height);
            // Each row copies width 32-bit pixels, starting at column left of source row top +
            // row.
            for (int row = 0; row < height; ++row)
                std::memcpy(Bitmap->GetScanline(row), FWorking->GetScanline(top + row) + left,
                            static_cast<std::size_t>(width) * sizeof(std::uint32_t));
            Bitmap->BitmapChanged();
            return;
        }
    }
    Bitmap->Assign(FWorking);
}

bool TsxBitmapEditor::LoadPicture(const std::string& FileName) {
    // Decoded aside: a file the codec cannot read leaves the picture alone.
    TsxBitmap loaded(1, 1);
    std::string why;
    if (!loaded.LoadFromFile(FileName, 0, why)) {
        TellUser(PictureNotReadMessage(FileName, why));
        return false;
    }
    // Only a successful load sets the file name and enables editing and OK.
    FFileName = FileName;
    FWorking->Assign(&loaded);
    PictureChanged();
    editControl->SetEnabled(true);
    btnOk->SetEnabled(true);
    return true;
}

void TsxBitmapEditor::Button1Click(TObject* Sender) {
    TOwned<TOpenDialog> dialog(new TOpenDialog(Application()));
    // The filter offers the default codec class's file types, or "*" when there is no such class.
    const std::string types = DefaultFilterClass ? DefaultFilterClass->GetFileTypes() : std::string("*");
    dialog->SetFilter("Images|" + types);
    if (dialog->Execute()) LoadPicture(dialog->FileName());
}

bool TsxBitmapEditor::SavePicture(const std::string& FileName) {
    const std::string extension = ExtractFileExt(FileName);
    // The format is the extension without its dot, in lower case: "photo.JPG" gives "jpg". No
    // extension gives an empty format, which is refused below.
    const std::string format = extension.empty() ? std::string() : LowerCase(extension.substr(1));
    TMemoryStream encoded;
    TOwned<TsxFilter> codec(DefaultFilterClass ? DefaultFilterClass->Create() : nullptr);
    // The codec falls back to PNG for a format it does not know: that would
    // write a PNG under another name.
    if (format.empty() || ImageTypeForName(format) == itUnknown || !codec ||
        !codec->SaveToStream(encoded, *FWorking, format, {})) {
        TellNotSaved(FileName, "the format of its extension is not written.");
        return false;
    }
    // The encoded bytes are copied out of the stream and handed to WriteFileAtomically; its error
    // text is shown when it fails.
    const auto* bytes = static_cast<const std::uint8_t*>(encoded.Memory());
    const std::vector<std::uint8_t> data(bytes, bytes + encoded.Size());
    std::string error;
    if (!WriteFileAtomically(FileName, data, error)) {
        TellNotSaved(FileName, error);
        return false;
    }
    return true;
}

void TsxBitmapEditor::btnSaveClick(TObject* Sender) {
    // Proposes the last loaded file name, which is empty after AssignFromBitmap.
    SaveDialog1->SetFileName(FFileName);
    if (SaveDialog1->Execute()) SavePicture(SaveDialog1->FileName());
}

void TsxBitmapEditor::btnOkClick(TObject* Sender) { SetModalResult(mrOk); }

void TsxBitmapEditor::Button2Click(TObject* Sender) { SetModalResult(mrCancel); }

void TsxBitmapEditor::btnPasteClick(TObject* Sender) {
    TBitmap picture;
    // Pastes only when the clipboard gives a picture; otherwise the working bitmap stays as it
    // was.
    if (Clipboard().GetPicture(picture)) FWorking->Assign(&picture);
}

void TsxBitmapEditor::RemoveCropFrame() {
    if (TsxSelection* frame = CropFrame()) {
        // The weak reference is reset before the frame is freed, so CropFrame answers nullptr from
        // then on. The button caption returns to Crop.
        FCropFrame.Reset();
        frame->Free();
    }
    Preview->Repaint();
    cropButton->SetText(u"Crop");
}

void TsxBitmapEditor::cropButtonClick(TObject* Sender) {
    // The button toggles. With a frame it removes the frame; without one it first fits the picture
    // to the view, then places a frame sized from the fitted zoom.
    if (CropFrame()) {
        RemoveCropFrame();
        return;
    }
    btnFitClick(Sender);
    auto* frame = new TsxSelection(this);
    frame->SetParentBounds(true);
    Preview->AddObject(frame);
    FCropFrame.Reset(frame);
    cropButton->SetText(u"Full");
    const float zoom = Zoom();
    const float w = static_cast<float>(FWorking->Width()), h = static_cast<float>(FWorking->Height());
    frame->SetBounds(static_cast<float>(Trunc32(w * CropMargin * zoom)),
                     static_cast<float>(Trunc32(h * CropMargin * zoom)), w * CropPart * zoom,
                     static_cast<float>(Trunc32(h * CropPart * zoom)));
}

void TsxBitmapEditor::trackScaleChange(TObject* Sender) {
    const float zoom = Zoom();
    PictureChanged();
    // Rescales the crop frame by new zoom / old zoom so it covers the same picture pixels: a frame
    // at x 40 at zoom 2 moves to x 80 at zoom 4. FPreviousZoom must be above 0 because it is the
    // divisor.
    if (TsxSelection* frame = CropFrame(); frame && FPreviousZoom > 0) {
        const float k = zoom / FPreviousZoom;
        frame->SetBounds(frame->Position()->X() * k, frame->Position()->Y() * k, frame->Width() * k,
                         frame->Height() * k);
    }
    FPreviousZoom = zoom;
    // The label shows the zoom as a rounded percentage: zoom 1.25 shows "Scale: 125%".
    labelScale->SetText(u"Scale: " + UTF8ToUTF16(IntToStr(Round(100 * zoom))) + u"%");
}

void TsxBitmapEditor::trackScaleMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, float X,
                                          float Y) {
    // A double click on the track bar resets the zoom to 1.
    if (Shift.Contains(ssDouble)) SetZoom(1);
}

void TsxBitmapEditor::btnOriginalClick(TObject* Sender) { SetZoom(1); }

void TsxBitmapEditor::btnFitClick(TObject* Sender) {
    TsxRect picture = FPictureRect;
    // sxFitRect fits a copy of the picture rectangle into the scroll box and answers a ratio; the
    // zoom becomes 1/ratio. A zero, negative or infinite ratio leaves the zoom alone.
    const float ratio = sxFitRect(picture, ScrollBox1->GetLocalRect());
    if (ratio > 0 && std::isfinite(ratio)) SetZoom(1 / ratio);
}

void TsxBitmapEditor::Button3Click(TObject* Sender) {
    // Clears to a 1×1 picture at zoom 1, dropping any crop frame, and disables editing.
    editControl->SetEnabled(false);
    btnOk->SetEnabled(true);
    if (CropFrame()) RemoveCropFrame();
    SetZoom(1);
    FWorking->SetSize(1, 1);
    FWorking->Clear(0);
    FWorking->BitmapChanged();
    PictureChanged();
}

void TsxBitmapEditor::btnResizeClick(TObject* Sender) {
    // The boxes start at the current size. The panel is placed one panel height above position 0
    // and slides down to 0.
    newWidth->SetValue(static_cast<float>(FWorking->Width()));
    newHeight->SetValue(static_cast<float>(FWorking->Height()));
    resizeLayout->SetVisible(true);
    resizeLayout->BringToFront();
    resizeLayout->Position()->SetY(-resizeLayout->Height());
    resizeLayout->AnimateFloat("Position.Y", 0, ResizeSlideSeconds);
}

void TsxBitmapEditor::newWidthChange(TObject* Sender) {
    // Keeps the aspect ratio: for a 400×300 picture, a width of 200 sets the height to Round(300 /
    // 400 × 200) = 150.
    newHeight->SetValue(static_cast<float>(
        Round(static_cast<double>(FWorking->Height()) / FWorking->Width() * newWidth->Value())));
}

void TsxBitmapEditor::newHeightChange(TObject* Sender) {
    newWidth->SetValue(static_cast<float>(
        Round(static_cast<double>(FWorking->Width()) / FWorking->Height() * newHeight->Value())));
}

void TsxBitmapEditor::ResizeTo(int Width, int Height) {
    // Draws the whole picture scaled into a new bitmap of at least 1×1 (a size of 0 or less
    // becomes 1), then takes it in through AssignFromBitmap. The file name is saved and restored
    // because AssignFromBitmap clears it.
    const std::string keep = FFileName;
    TsxBitmap resized(std::max(Width, 1), std::max(Height, 1));
    if (TsxCanvas* canvas = resized.GetCanvas(); canvas && canvas->BeginScene()) {
        canvas->DrawBitmap(FWorking, FPictureRect,
                           {0, 0, static_cast<float>(resized.Width()), static_cast<float>(resized.Height())}, 1,
                           false);
        canvas->EndScene();
    }
    resized.BitmapChanged();
    AssignFromBitmap(&resized);
    FFileName = keep;
}

void TsxBitmapEditor::CloseResizePanel() {
    // AnimateFloatWait waits for the slide to finish, so the window may be freed in the meantime;
    // the weak reference stops the panel from being touched then.
    TWeakRef<TsxBitmapEditor> alive(this);
    resizeLayout->AnimateFloatWait("Position.Y", -resizeLayout->Height(), ResizeSlideSeconds);
    if (alive) resizeLayout->SetVisible(false);
}

void TsxBitmapEditor::Button4Click(TObject* Sender) {
    // The box values are truncated: 150.7 becomes 150.
    ResizeTo(Trunc32(newWidth->Value()), Trunc32(newHeight->Value()));
    CloseResizePanel();
}

void TsxBitmapEditor::Button5Click(TObject* Sender) { CloseResizePanel(); }

void TsxBitmapEditor::PreviewPaint(TObject* Sender, TsxCanvas* Canvas) {
    if (!Canvas || !FWorking) return;
    // Draws the whole picture scaled to the zoomed rectangle, the same size PictureChanged gave
    // the preview.
    const float zoom = Zoom();
    Canvas->DrawBitmap(FWorking, FPictureRect, {0, 0, FPictureRect.Right * zoom, FPictureRect.Bottom * zoom}, 1,
                       false);
}

void RegisterBitmapEditorUnit() {
    // Registers the unit by name, together with the scene, controls and textbox units it lists.
    RegisterUnit("sx_dsgn_bmp", {"sx_scene", "sx_controls", "sx_textbox"}, nullptr, nullptr);
}
