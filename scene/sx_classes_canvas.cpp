// The canvas state, its creation, the buffer block and the operations that
// need no drawing of their own.
#include "scene/sx_classes_canvas.h"

#include <algorithm>

#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_matrix.h"

TsxCanvasClass DefaultCanvasClass = nullptr;

namespace {
// Frees the new canvas when its creation operation raises.
template <class Creation>
TsxCanvas* Created(const TsxCanvasClassOps* Ops, Creation Create) {
    // Ops must be the operation block of a TsxCanvasMetaclass, as it is when called through a
    // canvas class such as DefaultCanvasClass. release passes ownership to the caller only after
    // the creation operation has returned.
    TOwned<TsxCanvas> owned(static_cast<const TsxCanvasMetaclass*>(Ops)->Create());
    Create(*owned);
    return owned.release();
}
}  // namespace

TsxCanvas* TsxCanvasClassOps::CreateWithSize(int AWidth, int AHeight) const {
    return Created(this, [&](TsxCanvas& c) { c.CreateWithSize(AWidth, AHeight); });
}

TsxCanvas* TsxCanvasClassOps::CreateFromBitmap(TsxBitmap* ABitmap) const {
    return Created(this, [&](TsxCanvas& c) { c.CreateFromBitmap(ABitmap); });
}

TsxCanvas* TsxCanvasClassOps::CreateFromPrinter(TsxPrinterHandle APrinter, int AWidth, int AHeight) const {
    return Created(this, [&](TsxCanvas& c) { c.CreateFromPrinter(APrinter, AWidth, AHeight); });
}

TsxCanvas::TsxCanvas()
    : FFill(new TsxBrush(sxBrushSolid, 0xFFFFFFFF)),
      FStroke(new TsxBrush(sxBrushSolid, 0xFF000000)),
      FFont(new TsxFont()) {
    // A concrete canvas that overrides FontChanged hears every edit of Font.
    FFont->OnChanged = Method<&TsxCanvas::FontChanged>(this);
}

void TsxCanvas::BeforeDestruction() {
    FreeBuffer();
    TPersistent::BeforeDestruction();
}

void TsxCanvas::CreateWithSize(int AWidth, int AHeight) { ResizeBuffer(AWidth, AHeight); }

// A null bitmap leaves the size at 0 x 0.
void TsxCanvas::CreateFromBitmap(TsxBitmap* ABitmap) {
    if (!ABitmap) return;
    FWidth = ABitmap->Width();
    FHeight = ABitmap->Height();
}

void TsxCanvas::CreateFromPrinter(TsxPrinterHandle APrinter, int AWidth, int AHeight) {
    FPrinter = APrinter;
    FWidth = AWidth;
    FHeight = AHeight;
}

void TsxCanvas::FreeBuffer() { FBuffer = {}; }

void TsxCanvas::ResizeBuffer(int AWidth, int AHeight) {
    // Equal sizes return at once and keep the buffer. A new canvas (0 x 0) asked for 0 x 0
    // therefore stays without a buffer block, while 0 x 5 becomes 1 x 5.
    if (AWidth == FWidth && AHeight == FHeight) return;
    FreeBuffer();
    FWidth = std::max(AWidth, 1);
    FHeight = std::max(AHeight, 1);
    // The block holds one pixel whatever the size, for example 800 x 600. HasBuffer, and so
    // ClearRect, depend only on the block being non-empty.
    FBuffer.assign(1, 0);
}

void TsxCanvas::SetStrokeDash(TsxStrokeDash Value) {
    // The early return means choosing the present style again keeps a DashArray that a painter
    // changed afterwards.
    if (Value == FStrokeDash) return;
    FStrokeDash = Value;
    // A custom pattern is the painter's own, offset included.
    if (Value == sxDashCustom) return;
    FDashOffset = 0;
    switch (Value) {
        case sxDashDash:
            // With StrokeThickness 2, {3, 1} draws dashes 6 units long and gaps 2 units long.
            FDashArray = {3, 1};
            break;
        case sxDashDot:
            FDashArray = {1, 1};
            break;
        case sxDashDashDot:
            FDashArray = {3, 1, 1, 1};
            break;
        case sxDashDashDotDot:
            FDashArray = {3, 1, 1, 1, 1, 1};
            break;
        default:
            // An empty array, for solid and any other style, draws a continuous line.
            FDashArray.clear();
            break;
    }
}

void TsxCanvas::ClearRect(const TsxRect& ARect, TsxColor AColor) {
    if (!HasBuffer()) return;
    // The whole-pixel area the buffered mode would fill with AColor; here only
    // its position decides whether anything is cleared.
    const int left = std::max(Trunc32(ARect.Left), 0);
    const int top = std::max(Trunc32(ARect.Top), 0);
    // A rectangle starting at x 900 on a canvas 800 wide clears nothing. One starting at -20 is
    // clamped to 0 for this test and goes on. A left edge exactly at FWidth still passes.
    if (left > FWidth || top > FHeight) return;
    // The platform call receives the full ARect, not the clamped area.
    ClearContextRect(CGRectFromRect(ARect));
}

TsxRect TsxCanvas::ClipBounds() {
    // A copy is inverted so FMatrix stays as it is. All four corners are mapped because, under
    // rotation, any of them can be the extreme. A matrix scaling by 2 on a 100 x 50 canvas gives
    // {0, 0, 50, 25}.
    TsxMatrix toLocal = FMatrix;
    sxInvertMatrix(toLocal);
    const auto w = static_cast<float>(FWidth), h = static_cast<float>(FHeight);
    const TsxVector first = sxVectorTransform({0, 0, 1}, toLocal);
    TsxRect bounds{first.X, first.Y, first.X, first.Y};
    for (const TsxVector& corner : {TsxVector{w, 0, 1}, TsxVector{0, h, 1}, TsxVector{w, h, 1}}) {
        const TsxVector local = sxVectorTransform(corner, toLocal);
        bounds = {std::min(bounds.Left, local.X), std::min(bounds.Top, local.Y), std::max(bounds.Right, local.X),
                  std::max(bounds.Bottom, local.Y)};
    }
    return bounds;
}

float TsxCanvas::TextWidth(const std::u16string& AText) {
    // A box this wide holds one line of any usual length. The separate layout copy is needed
    // because MeasureText rewrites r, which it takes by reference. An empty text answers width 0.
    TsxRect r{0, 0, 10000, 20};
    const TsxRect layout = r;
    MeasureText(r, layout, AText, false, sxTextAlignNear, sxTextAlignCenter);
    return sxRectWidth(r);
}

namespace {
// Every caret position measured beforehand.
class TsxMeasuredLine : public TsxTextLine {
public:
    explicit TsxMeasuredLine(std::vector<float> Offsets) : FOffsets(std::move(Offsets)) {}
    float CaretX(int Pos) override {
        // Pos -3 reads offset 0, and a Pos past the end reads the full width. The vector always
        // holds at least the leading 0, so size() - 1 is never negative.
        return FOffsets[static_cast<size_t>(std::clamp(Pos, 0, static_cast<int>(FOffsets.size()) - 1))];
    }

private:
    std::vector<float> FOffsets;
};
}  // namespace

std::unique_ptr<TsxTextLine> TsxCanvas::LayOutLine(const std::u16string& AText) {
    std::vector<float> offsets{0};
    // One MeasureText runs for each prefix, so "ab" gives {0, width of "a", width of "ab"}.
    // Positions count UTF-16 code units, so a surrogate pair gets a position between its two
    // halves.
    for (size_t i = 1; i <= AText.size(); ++i) offsets.push_back(TextWidth(AText.substr(0, i)));
    return std::make_unique<TsxMeasuredLine>(std::move(offsets));
}

void TsxCanvas::AssignTo(TPersistent* Dest) {
    auto* bitmap = dynamic_cast<TsxBitmap*>(Dest);
    if (!bitmap) return TPersistent::AssignTo(Dest);
    // An unbuffered surface has no pixels to copy: the bitmap only takes its size.
    bitmap->SetSize(FWidth, FHeight);
}
