/*
 * Implements buttons that show a glyph beside their caption: a bitmap button, a path button with
 * its own fill and stroke, their tool-bar forms, and a button with adjustable corners. Each button
 * keeps its glyph settings in its own fields and copies them into named style parts in ApplyStyle.
 * Changes to the owned bitmap, path or brushes call Repaint and then ApplyStyle, so the parts
 * follow at once. LayoutGlyph, shared by the bitmap and path buttons, docks the glyph holder
 * against the "text" part.
 */
#include "controls/sx_controls_glyph_buttons.h"

#include "controls/sx_actions.h"
#include "platform/ui/actions.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_objects_shapes.h"

namespace {
// Places the glyph holder against the caption: an empty glyph is left
// unaligned; otherwise the holder is aligned to the layout's side with the
// glyph size across it and the spacing towards the caption.
void LayoutGlyph(TsxVisualObject& Holder, TsxObject* Caption, bool Empty, TsxButtonLayout Layout, float Size,
                 float Padding, float Spacing) {
    // Every side gets Padding first; the layout case then overwrites the side facing the caption,
    // e.g. left layout with Padding 2 and Spacing 4 gives left, top and bottom 2, right 4.
    Holder.Padding()->SetRect({Padding, Padding, Padding, Padding});
    if (Empty) {
        // Unaligned, the empty holder is docked to no side; the caption's padding is also left
        // unchanged, since this returns before it.
        Holder.SetAlign(vaNone);
        return;
    }
    TsxBounds& padding = *Holder.Padding();
    switch (Layout) {
        case sxGlyphLeft:
            Holder.SetAlign(vaLeft);
            Holder.SetWidth(Size);
            padding.SetRight(Spacing);
            break;
        case sxGlyphRight:
            Holder.SetAlign(vaRight);
            Holder.SetWidth(Size);
            padding.SetLeft(Spacing);
            break;
        case sxGlyphTop:
            Holder.SetAlign(vaTop);
            Holder.SetHeight(Size);
            padding.SetBottom(Spacing);
            break;
        case sxGlyphBottom:
            Holder.SetAlign(vaBottom);
            Holder.SetHeight(Size);
            padding.SetTop(Spacing);
            break;
        // Centred: sized in both directions, and Spacing replaces Padding on all four sides.
        case sxGlyphCenter:
            Holder.SetAlign(vaCenter);
            Holder.SetWidth(Size);
            Holder.SetHeight(Size);
            padding.SetRect({Spacing, Spacing, Spacing, Spacing});
            break;
    }
    // The caption gets Padding on every side, but only when the "text" part is a visual object.
    if (TsxVisualObject* caption = Caption ? Caption->AsVisual() : nullptr)
        caption->Padding()->SetRect({Padding, Padding, Padding, Padding});
}
}  // namespace

// TsxBitmapButton -------------------------------------------------------------------

TsxBitmapButton::TsxBitmapButton(TComponent* AOwner) : TsxCustomButton(AOwner), FBitmap(new TsxBitmap(1, 1)) {
    // The bitmap starts as a 1 x 1 placeholder, and its changes re-apply the style so the image
    // part shows the new picture.
    FBitmap->OnChange = Method<&TsxBitmapButton::BitmapChanged>(this);
    SetWidth(50);
    SetHeight(60);
}

TsxBitmapButton::~TsxBitmapButton() = default;

void TsxBitmapButton::DeclareProperties(TPropertyList& p) {
    using T = TsxBitmapButton;
    p.Object("Bitmap", &T::Bitmap, &T::SetBitmap);
    p.Enum("BitmapLayout", &T::BitmapLayout, &T::SetBitmapLayout).Default(sxGlyphLeft);
    p.Float("BitmapSpacing", &T::BitmapSpacing, &T::SetBitmapSpacing).NoDefault();
    p.Float("BitmapSize", &T::BitmapSize, &T::SetBitmapSize).NoDefault();
    p.Float("BitmapPadding", &T::BitmapPadding, &T::SetBitmapPadding).NoDefault();
}

void TsxBitmapButton::BitmapChanged(TObject* Sender) {
    Repaint();
    ApplyStyle();
}

void TsxBitmapButton::SetBitmapLayout(TsxButtonLayout Value) { ChangeStyled(FBitmapLayout, Value, true); }
void TsxBitmapButton::SetBitmapSpacing(float Value) { ChangeStyled(FBitmapSpacing, Value, false); }
void TsxBitmapButton::SetBitmapSize(float Value) { ChangeStyled(FBitmapSize, Value, false); }
void TsxBitmapButton::SetBitmapPadding(float Value) { ChangeStyled(FBitmapPadding, Value, false); }

void TsxBitmapButton::ApplyStyle() {
    TsxCustomButton::ApplyStyle();
    auto* image = dynamic_cast<TsxImage*>(FindResource("image"));
    if (!image) return;
    image->Bitmap()->Assign(FBitmap.get());
    // The 1 x 1 placeholder counts as no picture.
    const bool empty = FBitmap->Width() <= 1 || FBitmap->Height() <= 1;
    LayoutGlyph(*image, FindResource("text"), empty, FBitmapLayout, FBitmapSize, FBitmapPadding, FBitmapSpacing);
}

void TsxBitmapButton::ActionChange(TObject* Sender, bool CheckDefaults) {
    TWeakRef<TsxBitmapButton> alive(this);
    TsxCustomButton::ActionChange(Sender, CheckDefaults);
    auto* action = dynamic_cast<TCustomAction*>(Sender);
    // Only a button still holding a bitmap at most 1 wide takes the action's picture, so a bitmap
    // the user set is kept.
    if (!alive || !action || FBitmap->Width() > 1) return;
    TCustomActionList* list = action->ActionList();
    // The picture comes from the action list's images at the action's ImageIndex. A list whose
    // images are not a TsxImageList leaves the button unchanged. So do a missing list and an index
    // without a bitmap.
    auto* images = list ? dynamic_cast<TsxImageList*>(list->Images()) : nullptr;
    TsxBitmap* picture = images ? images->GetBitmap(action->ImageIndex()) : nullptr;
    if (!picture) return;
    // The glyph size follows the list's image width, e.g. 16 for a list of 16-wide images.
    SetBitmapSize(static_cast<float>(images->Width()));
    FBitmap->Assign(picture);
}

TsxToolButton::TsxToolButton(TComponent* AOwner) : TsxBitmapButton(AOwner) {
    // Tool buttons are unfocusable with the glyph above the caption; DeclareProperties declares
    // these same values as defaults.
    SetCanFocused(false);
    SetBitmapLayout(sxGlyphTop);
}

void TsxToolButton::DeclareProperties(TPropertyList& p) {
    using T = TsxToolButton;
    p.Bool("CanFocused", &T::CanFocused, &T::SetCanFocused).Default(false);
    p.Enum("BitmapLayout", &T::BitmapLayout, &T::SetBitmapLayout).Default(sxGlyphTop);
}

// TsxPathButton ---------------------------------------------------------------------

TsxPathButton::TsxPathButton(TComponent* AOwner)
    : TsxCustomButton(AOwner),
      FPath(new TsxPathData()),
      FPathFill(new TsxBrush(sxBrushSolid, 0xFFFFFFFF)),
      FPathStroke(new TsxBrush(sxBrushSolid, 0xFF000000)) {
    // Path, fill and stroke all report to GlyphChanged, so editing any of them re-applies the
    // style.
    FPath->OnChanged = Method<&TsxPathButton::GlyphChanged>(this);
    FPathFill->OnChanged = Method<&TsxPathButton::GlyphChanged>(this);
    FPathStroke->OnChanged = Method<&TsxPathButton::GlyphChanged>(this);
    SetWidth(50);
    SetHeight(60);
}

TsxPathButton::~TsxPathButton() = default;

void TsxPathButton::DeclareProperties(TPropertyList& p) {
    using T = TsxPathButton;
    p.Object("Path", &T::Path, &T::SetPath);
    p.Enum("PathLayout", &T::PathLayout, &T::SetPathLayout).Default(sxGlyphLeft);
    p.Float("PathSpacing", &T::PathSpacing, &T::SetPathSpacing).NoDefault();
    p.Float("PathSize", &T::PathSize, &T::SetPathSize).NoDefault();
    p.Float("PathPadding", &T::PathPadding, &T::SetPathPadding).NoDefault();
    p.Object("PathFill", &T::PathFill, &T::SetPathFill);
    p.Object("PathStroke", &T::PathStroke, &T::SetPathStroke);
    p.Float("PathStrokeThickness", &T::PathStrokeThickness, &T::SetPathStrokeThickness)
        .Stored(&T::IsPathStrokeThicknessStored);
    p.Enum("PathStrokeCap", &T::PathStrokeCap, &T::SetPathStrokeCap).Default(sxCapFlat);
    p.Enum("PathStrokeDash", &T::PathStrokeDash, &T::SetPathStrokeDash).Default(sxDashSolid);
    p.Enum("PathStrokeJoin", &T::PathStrokeJoin, &T::SetPathStrokeJoin).Default(sxJoinMiter);
}

void TsxPathButton::GlyphChanged(TObject* Sender) {
    Repaint();
    ApplyStyle();
}

void TsxPathButton::SetPathLayout(TsxButtonLayout Value) { ChangeStyled(FPathLayout, Value, true); }
void TsxPathButton::SetPathSpacing(float Value) { ChangeStyled(FPathSpacing, Value, false); }
void TsxPathButton::SetPathSize(float Value) { ChangeStyled(FPathSize, Value, false); }
void TsxPathButton::SetPathPadding(float Value) { ChangeStyled(FPathPadding, Value, false); }
void TsxPathButton::SetPathStrokeThickness(float Value) { ChangeStyled(FPathStrokeThickness, Value, false); }
void TsxPathButton::SetPathStrokeCap(TsxStrokeCap Value) { ChangeStyled(FPathStrokeCap, Value, false); }
void TsxPathButton::SetPathStrokeDash(TsxStrokeDash Value) { ChangeStyled(FPathStrokeDash, Value, false); }
void TsxPathButton::SetPathStrokeJoin(TsxStrokeJoin Value) { ChangeStyled(FPathStrokeJoin, Value, false); }

void TsxPathButton::ApplyStyle() {
    TsxCustomButton::ApplyStyle();
    // A style without a TsxPath "path" part gets no glyph settings, but the layout below still
    // runs on "pathowner".
    if (auto* path = dynamic_cast<TsxPath*>(FindResource("path"))) {
        path->Data()->Assign(FPath.get());
        path->Fill()->Assign(FPathFill.get());
        path->Stroke()->Assign(FPathStroke.get());
        path->SetStrokeThickness(FPathStrokeThickness);
        path->SetStrokeCap(FPathStrokeCap);
        path->SetStrokeJoin(FPathStrokeJoin);
        path->SetStrokeDash(FPathStrokeDash);
    }
    TsxObject* owner = FindResource("pathowner");
    TsxVisualObject* holder = owner ? owner->AsVisual() : nullptr;
    if (!holder) return;
    // Emptiness comes from the path's IsEmpty rather than the bitmap button's size test, and the
    // docked holder is "pathowner" rather than "path" itself.
    LayoutGlyph(*holder, FindResource("text"), FPath->IsEmpty(), FPathLayout, FPathSize, FPathPadding, FPathSpacing);
}

TsxToolPathButton::TsxToolPathButton(TComponent* AOwner) : TsxPathButton(AOwner) {
    // Like the tool button: unfocusable with the glyph above the caption, matching the defaults in
    // DeclareProperties.
    SetCanFocused(false);
    SetPathLayout(sxGlyphTop);
}

void TsxToolPathButton::DeclareProperties(TPropertyList& p) {
    using T = TsxToolPathButton;
    p.Bool("CanFocused", &T::CanFocused, &T::SetCanFocused).Default(false);
    p.Enum("PathLayout", &T::PathLayout, &T::SetPathLayout).Default(sxGlyphTop);
}

// TsxCornerButton -------------------------------------------------------------------

TsxCornerButton::TsxCornerButton(TComponent* AOwner) : TsxCustomButton(AOwner) {}

void TsxCornerButton::DeclareProperties(TPropertyList& p) {
    using T = TsxCornerButton;
    p.Float("xRadius", &T::xRadius, &T::SetxRadius).NoDefault();
    p.Float("yRadius", &T::yRadius, &T::SetyRadius).NoDefault();
    p.Set("Corners", &T::Corners, &T::SetCorners).Stored(&T::IsCornersStored);
    p.Enum("CornerType", &T::CornerType, &T::SetCornerType).Default(sxCornerRound);
}

void TsxCornerButton::SetxRadius(float Value) { ChangeStyled(FxRadius, Value, true); }
void TsxCornerButton::SetyRadius(float Value) { ChangeStyled(FyRadius, Value, true); }
void TsxCornerButton::SetCorners(TsxCorners Value) { ChangeStyled(FCorners, Value, true); }
void TsxCornerButton::SetCornerType(TsxCornerType Value) { ChangeStyled(FCornerType, Value, true); }

void TsxCornerButton::ApplyStyle() {
    TsxCustomButton::ApplyStyle();
    // Only a TsxRectangle part named "Background" takes the corner type, corners and radii; with
    // no such part the settings stay in the fields until a style provides one.
    auto* background = dynamic_cast<TsxRectangle*>(FindResource("Background"));
    if (!background) return;
    background->SetCornerType(FCornerType);
    background->SetCorners(FCorners);
    background->SetxRadius(FxRadius);
    background->SetyRadius(FyRadius);
}
