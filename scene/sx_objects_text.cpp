/*
 * Implements a shape that paints a text string in its rectangle with its own font and fill colour,
 * either laid out normally or stretched by a scale matrix to fill the object. The setters for
 * text, font and stretch run their changes inside ChangeUpdateRect and mark effects stale, and the
 * owned font's OnChanged leads to FontChanged, which does the same. With AutoSize on, AdjustSize
 * measures the text on the canvas and resizes the object under an align lock, then asks the parent
 * to realign. Painting and GetPaintArea both use LayOutStretched, so the drawn area and the
 * reported area come from the same layout.
 */
#include "scene/sx_objects_text.h"

#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"

namespace {
// The solid fill colour every new text starts with.
constexpr TsxColor TextColor = 0xFF000000;
// Measuring happens in a rectangle this large wherever the object's own size
// does not bound it.
constexpr float MeasureExtent = 1000;
}  // namespace

TsxText::TsxText(TComponent* AOwner) : TsxShape(AOwner), FFont(new TsxFont()) {
    RemakeFill(sxBrushSolid, TextColor);
    RemakeStroke(sxBrushNone, Stroke()->DefaultColor());
    // Edits to the owned font call back into FontChanged, so a font change remeasures and repaints
    // like a text change.
    FFont->OnChanged = Method<&TsxText::FontChanged>(this);
}

TsxText::~TsxText() = default;

void TsxText::DeclareProperties(TPropertyList& p) {
    using T = TsxText;
    p.Bool("AutoSize", &T::AutoSize, &T::SetAutoSize).Default(false);
    DeclareFill(p);
    p.Object("Font", &T::Font, &T::SetFont);
    p.Enum("HorzTextAlign", &T::HorzTextAlign, &T::SetHorzTextAlign).Default(sxTextAlignCenter);
    p.Enum("VertTextAlign", &T::VertTextAlign, &T::SetVertTextAlign).Default(sxTextAlignCenter);
    p.WideString("Text", &T::Text, &T::SetText);
    p.Bool("Stretch", &T::Stretch, &T::SetStretch).Default(false);
    p.Bool("WordWrap", &T::WordWrap, &T::SetWordWrap).Default(true);
}

Variant TsxText::GetData() { return Variant(FText); }

void TsxText::SetData(const Variant& Value) { SetText(Value.AsWideString()); }

void TsxText::SetText(const std::u16string& Value) {
    if (FText == Value) return;
    // Stretched, the text's measure decides how far it reaches.
    ChangeUpdateRect([&] {
        FText = Value;
        SetEffectsStale(true);
        // AutoSize remeasures right after the text is stored, so AdjustSize sees the new string.
        if (FAutoSize) AdjustSize();
    });
}

void TsxText::SetFont(TsxFont* Value) {
    // The owned font copies Value's settings; the pointer Value itself is not kept.
    FFont->Assign(Value);
    if (FAutoSize) AdjustSize();
}

void TsxText::FontChanged(TObject* Sender) {
    ChangeUpdateRect([&] {
        SetEffectsStale(true);
        if (FAutoSize) AdjustSize();
    });
}

void TsxText::SetAutoSize(bool Value) {
    if (!UpdateField(FAutoSize, Value)) return;
    // Runs on both switches; switched off, AdjustSize measures nothing and leaves the parent
    // alone.
    AdjustSize();
}

void TsxText::SetStretch(bool Value) {
    if (FStretch == Value) return;
    ChangeUpdateRect([&] {
        SetEffectsStale(true);
        FStretch = Value;
        // A stretched text takes its size from the object, so AutoSize is turned off with it.
        if (Value) SetAutoSize(false);
    });
}

void TsxText::Realign() {
    TsxShape::Realign();
    if (FAutoSize) AdjustSize();
}

void TsxText::AdjustSize() {
    // Returns at once while an align lock is held, so a Realign reached during the sizing below
    // does not measure again.
    if (AlignLock()) return;
    TsxCanvas* canvas = Canvas();
    const bool measures = FAutoSize && canvas && !FText.empty();
    {
        // The object's realignment stays off while it sizes itself.
        TsxAlignLockScope lock(*this);
        if (measures) {
            canvas->Font()->Assign(FFont.get());
            // A wrapped text is measured at the object's current width so its lines break as
            // drawn; an unwrapped one gets 1000 units both ways.
            TsxRect r{0, 0, FWordWrap ? Width() : MeasureExtent, MeasureExtent};
            canvas->MeasureText(r, r, FText, FWordWrap, sxTextAlignNear, sxTextAlignNear);
            // Example: an unwrapped text measuring 80 wide in a font of size 12 gets width 80 + 6
            // = 86.
            if (!FWordWrap) SetWidth(r.Right + FFont->Size() / 2);
            // A vertically centred text keeps its height.
            if (FVertTextAlign != sxTextAlignCenter) SetHeight(r.Bottom);
        }
    }
    // Without a measurement nothing was resized, so the parent is not realigned; with one, the
    // parent realigns only after the lock is released.
    if (!measures) return;
    if (TsxVisualObject* parent = VisualParent()) parent->Realign();
}

void TsxText::Paint() {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    // The canvas font is set before either path, so both draw in this object's font.
    canvas->Font()->Assign(FFont.get());
    const float opacity = GetAbsoluteOpacity();
    if (FStretch) {
        PaintStretched(*canvas, opacity);
        return;
    }
    const TsxRect local = GetLocalRect();
    canvas->FillText(local, local, FText, FWordWrap, opacity, FHorzTextAlign, FVertTextAlign);
}

TsxPaintArea TsxText::GetPaintArea() {
    TsxRect laidOut = GetLocalRect();
    TsxMatrix scale = IdentityMatrix;
    if (TsxCanvas* canvas = Canvas(); canvas && FStretch) {
        const TStretchedLayout layout = LayOutStretched(*canvas);
        laidOut = layout.Rect;
        scale = layout.Scale;
    }
    // Each edge is widened by the overhang and then multiplied by the scale's diagonal;
    // unstretched, the scale is identity and only the overhang counts.
    return {{(laidOut.Left - sxTextOverhang.Left) * scale.m11, (laidOut.Top - sxTextOverhang.Top) * scale.m22,
             (laidOut.Right + sxTextOverhang.Right) * scale.m11, (laidOut.Bottom + sxTextOverhang.Bottom) * scale.m22}};
}

TsxText::TStretchedLayout TsxText::LayOutStretched(TsxCanvas& Canvas) {
    Canvas.Font()->Assign(FFont.get());
    TsxRect r{0, 0, MeasureExtent, MeasureExtent};
    Canvas.MeasureText(r, r, FText, false, FHorzTextAlign, FVertTextAlign);
    // Moves the measured text to the origin, so the scale accounts for its size alone.
    sxOffsetRect(r, -r.Left, -r.Top);
    // The measured text scaled to the object's rectangle, each axis on its own;
    // a text that measures empty is drawn unscaled.
    TsxMatrix scale = IdentityMatrix;
    if (!sxIsRectEmpty(r)) {
        // Example: a 200 by 50 object and a text measuring 100 by 25 give a scale of 2 on both
        // axes.
        scale.m11 = Width() / sxRectWidth(r);
        scale.m22 = Height() / sxRectHeight(r);
    }
    // Room for glyphs that reach past their advances.
    const float room = FFont->Size() / 3;
    // The room is added after the scale is fixed, so it widens the layout without changing the
    // scale; a font of size 12 adds 4 on each side.
    sxInflateRect(r, room, room);
    return {r, scale};
}

void TsxText::PaintStretched(TsxCanvas& Canvas, float Opacity) {
    const TStretchedLayout layout = LayOutStretched(Canvas);
    // The canvas matrix is multiplied before drawing, so FillText works in the unscaled layout
    // rectangle.
    Canvas.MultiplyMatrix(layout.Scale);
    Canvas.FillText(layout.Rect, layout.Rect, FText, false, Opacity, FHorzTextAlign, FVertTextAlign);
}
