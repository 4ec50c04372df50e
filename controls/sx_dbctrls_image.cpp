/*
 * Ties an image to a blob field. DataChange decodes the blob into the bitmap with the bitmap's
 * change event detached. BitmapChanged pushes a new picture through the link with the link's
 * data-change event detached, and the link then calls UpdateData to encode the picture as PNG.
 */
#include "controls/sx_dbctrls_image.h"

#include "platform/rtl/streams.h"
#include "platform/rtl/utf.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_filter.h"

namespace {
constexpr TsxColor DesignTextColor = 0xFF808080;

// Puts an event back when the scope ends, also by an exception.
class TEventDetached {
public:
    // Holds a reference to the event, which must outlive the guard.
    explicit TEventDetached(TNotifyEvent& Event) : FEvent(Event), FSaved(Event) { FEvent = nullptr; }
    ~TEventDetached() { FEvent = FSaved; }
    TEventDetached(const TEventDetached&) = delete;
    TEventDetached& operator=(const TEventDetached&) = delete;

private:
    TNotifyEvent& FEvent;
    TNotifyEvent FSaved;
};

// Clear(0) on a 1 x 1 bitmap gives the transparent picture shown for no field, a null or empty
// blob, and a failed decode.
void ClearToTransparent(TsxBitmap& Bitmap) {
    Bitmap.SetSize(1, 1);
    Bitmap.Clear(0);
}
}  // namespace

TsxDBImage::TsxDBImage(TComponent* AOwner) : TsxImage(AOwner), FFieldLink(*this) {
    // DataChange follows the record; UpdateData runs when the link writes the record.
    FFieldLink.Link().OnDataChange = Method<&TsxDBImage::DataChange>(this);
    FFieldLink.Link().OnUpdateData = Method<&TsxDBImage::UpdateData>(this);
}

TsxDBImage::~TsxDBImage() = default;

void TsxDBImage::DeclareProperties(TPropertyList& p) {
    using T = TsxDBImage;
    // The picture is the field's.
    p.Object("Bitmap", &T::Bitmap, &T::SetBitmap).Stored(false);
    p.Component("DataSource", &T::DataSource, &T::SetDataSource);
    p.String("DataField", &T::DataField, &T::SetDataField);
}

void TsxDBImage::Notification(TComponent* AComponent, TOperation Operation) {
    TsxImage::Notification(AComponent, Operation);
    FFieldLink.Notification(AComponent, Operation);
}

// Field to picture ------------------------------------------------------------------------

void TsxDBImage::DataChange(TObject* Sender) {
    {
        // While detached, loading the picture does not reach BitmapChanged, which would write it
        // straight back and put the record into edit.
        TEventDetached detached(Bitmap()->OnChange);
        ShowField();
    }
    // After the guard the bitmap's handler is back, so effects are marked stale by hand, since no
    // change event fired.
    SetEffectsStale(true);
    Repaint();
}

void TsxDBImage::ShowField() {
    TsxBitmap& bitmap = *Bitmap();
    ClearToTransparent(bitmap);
    TField* field = FFieldLink.Field();
    if (!field || !field->IsBlob() || field->IsNull()) return;
    const TBlobBytes bytes = field->AsBytes();
    TMemoryStream stream;
    // Copied and rewound so the decoder reads the blob from its start.
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
    // Whatever a failed decode left in the pixels is not shown.
    if (bytes.empty() || !bitmap.LoadFromStream(stream)) ClearToTransparent(bitmap);
}

// Picture to field ------------------------------------------------------------------------

void TsxDBImage::BitmapChanged(TObject* Sender) {
    TsxImage::BitmapChanged(Sender);
    TField* field = FFieldLink.Field();
    // The base image has taken the change; loading and non-blob fields stop before the data set is
    // touched.
    if (InState(csLoading) || (field && !field->IsBlob())) return;
    TFieldDataLink& link = FFieldLink.Link();
    // Data-set events run by the three calls below may free the image.
    TWeakRef<TsxDBImage> alive(this);
    {
        // Back also when the write fails: the image goes on following the field.
        TEventDetached detached(link.OnDataChange);
        // Edit comes first, then Modified, so UpdateRecord finds the link modified and calls
        // UpdateData.
        link.Edit();
        link.Modified();
        link.UpdateRecord();
    }
    if (alive) Repaint();
}

void TsxDBImage::UpdateData(TObject* Sender) {
    TField* field = FFieldLink.Field();
    if (!field || !field->IsBlob()) return;
    // A codec is made for each write from DefaultFilterClass. With none, or a failed encode,
    // EConvertError is thrown before the field is set.
    TOwned<TsxFilter> codec(DefaultFilterClass ? DefaultFilterClass->Create() : nullptr);
    TMemoryStream png;
    // PNG whatever the pixels: the bitmap's own format would turn an opaque
    // picture into a lossy JPEG.
    if (!codec || !codec->SaveToStream(png, *Bitmap(), "png", ""))
        throw EConvertError("The picture for field \"" + field->FieldName() + "\" could not be encoded as PNG");
    field->SetAsBytes(png.Bytes());
}

// Design time ------------------------------------------------------------------------------

void TsxDBImage::Paint() {
    TsxImage::Paint();
    TsxCanvas* canvas = Canvas();
    if (!canvas || !FFieldLink.DesignTime()) return;
    const std::u16string text =
        u"[" + (DataField().empty() ? ASCIIToUTF16(ClassName()) : UTF8ToUTF16(DataField())) + u"]";
    // The solid grey fill is set only inside the saved state.
    const int state = canvas->SaveState();
    canvas->Fill()->SetStyle(sxBrushSolid);
    canvas->Fill()->SetSolidColor(DesignTextColor);
    const TsxRect r = GetLocalRect();
    canvas->FillText(r, r, text, false, GetAbsoluteOpacity(), sxTextAlignCenter, sxTextAlignCenter);
    canvas->RestoreState(state);
}
