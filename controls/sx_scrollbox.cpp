// TsxScrollBox: its content object, the parts bound from the style, and the
// layout of the bars around the content.
#include "controls/sx_scrollbox.h"

#include "controls/sx_controls_scrollbar.h"
#include "platform/rtl/filer_scopes.h"
#include "platform/rtl/units.h"
#include "platform/rtl/update_field.h"
#include "scene/isx_animation.h"
#include "scene/isx_effect.h"
#include "scene/sx_ani_float.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_layouts.h"

namespace {
// A bar that ShowScrollBars hides lies this far beyond the box's edge.
constexpr float HiddenBarDistance = 100;
// A bar's step is this part of the viewport.
constexpr float SmallChangeDivisor = 5;

// The style part named Name as a visual object; nullptr when the style has no such part or the
// part is not visual.
TsxVisualObject* VisualPart(TsxControl& Control, const char* Name) {
    TsxObject* part = Control.FindResource(Name);
    return part ? part->AsVisual() : nullptr;
}

// What ShowBar may change of a bar's place in the style's layout.
struct TBarLook {
    bool Enabled = false;
    bool Visible = false;
    TsxAlign Align = vaNone;
    TsxPoint At;
    float PaddingRight = 0;
    bool operator==(const TBarLook&) const = default;
};

// A missing bar yields the default look, so a bar that stays missing never counts as a change when
// UpdateScrollBars compares looks.
TBarLook LookOf(TsxScrollBar* Bar) {
    if (!Bar) return {};
    return {Bar->Enabled(), Bar->Visible(), Bar->Align(), Bar->Position()->Point(), Bar->Padding()->Right()};
}

// Both bars' looks, taken before and after the first pass of ShowBar to decide whether the style's
// host must be realigned.
struct TBarsLook {
    TBarLook Vertical;
    TBarLook Horizontal;
    bool operator==(const TBarsLook&) const = default;
};
}  // namespace

// The content is made here and marked not stored, so it is not streamed with the box. It is locked
// and takes no hits itself, leaving presses to its children. It is added through
// TsxObject::AddObject, bypassing this class's own AddObject, before FContent links it; from then
// on it receives every other child.
TsxScrollBox::TsxScrollBox(TComponent* AOwner) : TsxControl(AOwner) {
    SetAutoCapture(true);
    auto* content = new TsxScrollContent(this);
    content->SetStored(false);
    content->SetLocked(true);
    content->SetHitTest(false);
    TsxObject::AddObject(content);
    FContent.Set(content);
}

TsxScrollBox::~TsxScrollBox() = default;

// The defaults match the field initializers in the header.
void TsxScrollBox::DeclareProperties(TPropertyList& p) {
    using T = TsxScrollBox;
    p.Bool("AutoHide", &T::AutoHide, &T::SetAutoHide).Default(true);
    p.Bool("Animated", &T::Animated, &T::SetAnimated).Default(true);
    p.Bool("DisableMouseWheel", &T::DisableMouseWheel, &T::SetDisableMouseWheel).Default(false);
    p.Bool("MouseTracking", &T::MouseTracking, &T::SetMouseTracking).Default(false);
    p.Bool("ShowScrollBars", &T::ShowScrollBars, &T::SetShowScrollBars).Default(true);
    p.Bool("ShowSizeGrip", &T::ShowSizeGrip, &T::SetShowSizeGrip).Default(false);
    p.Bool("UseSmallScrollBars", &T::UseSmallScrollBars, &T::SetUseSmallScrollBars).Default(false);
}

// Only whether the bars show changes, which a realignment settles through ShowBar; the style's
// parts stay bound.
void TsxScrollBox::SetShowScrollBars(bool Value) {
    if (UpdateField(FShowScrollBars, Value)) Realign();
}

// Setting the same resource again runs the style anew, so ApplyStyle shows or hides the grip by
// the new value.
void TsxScrollBox::SetShowSizeGrip(bool Value) {
    if (UpdateField(FShowSizeGrip, Value)) SetResource(Resource());
}

// Reapplying the style rebinds the bars, since ApplyStyle picks the small or the normal pair by
// this flag.
void TsxScrollBox::SetUseSmallScrollBars(bool Value) {
    if (UpdateField(FUseSmallScrollBars, Value)) SetResource(Resource());
}

// The csLoading flag is raised only when it is not already set, and dropped only then, so a call
// made while the box really loads leaves loading on.
void TsxScrollBox::PresetResource(const std::string& Name) {
    const bool loading = InState(csLoading);
    if (!loading) SetComponentStateFlag(csLoading, true);
    SetResource(Name);
    if (!loading) SetComponentStateFlag(csLoading, false);
}

void TsxScrollBox::SetScrollOffsets(float H, float V) {
    FHScrollOffset = H;
    FVScrollOffset = V;
}

TsxRect TsxScrollBox::ViewportRect() {
    TsxVisualObject* part = FContentPart.Get();
    if (!part) return {};
    // The part may sit in a frame of the style: measured from the box.
    const TsxPoint origin = AbsoluteToLocal(part->LocalToAbsolute({0, 0}));
    // Example: a viewport inset by a frame at (4, 4), 300 wide and 200 high, gives (4, 4, 304,
    // 204).
    return {origin.X, origin.Y, origin.X + part->Width(), origin.Y + part->Height()};
}

// Children --------------------------------------------------------------------------------

void TsxScrollBox::AddObject(TsxObject* Child) {
    // Before the content exists, every child stays on the box; afterwards only the content, the
    // style object, effects and animations do, and all else goes into the content.
    TsxScrollContent* content = FContent.Get();
    const bool own = !content || Child == content || Child == StyleObject() ||
                     dynamic_cast<IsxEffect*>(Child) || dynamic_cast<IsxAnimation*>(Child);
    if (own) {
        TsxControl::AddObject(Child);
        return;
    }
    content->AddObject(Child);
    // A child added while loading or between BeginUpdate and EndUpdate is measured later, when
    // loading ends or by the last EndUpdate.
    if (!InState(csLoading) && !IsUpdating()) Realign();
}

void TsxScrollBox::BeginUpdate() { ++FUpdateCount; }

// An EndUpdate without a matching BeginUpdate is ignored, so the counter never goes below zero.
void TsxScrollBox::EndUpdate() {
    if (FUpdateCount == 0) return;
    if (--FUpdateCount == 0) Realign();
}

// Shares the counter with EndUpdate, so either may close a bracket; only this one leaves out the
// box's own alignment.
void TsxScrollBox::EndContentUpdate() {
    if (FUpdateCount == 0) return;
    if (--FUpdateCount == 0) RealignContent();
}

// Style ------------------------------------------------------------------------------------

void TsxScrollBox::BindBar(const char* Name, TsxLink<TsxScrollBar>& Bar, TNotifyEvent Change) {
    // A missing part, or one that is not a scroll bar, leaves Bar as it was and binds nothing.
    auto* bar = dynamic_cast<TsxScrollBar*>(FindResource(Name));
    if (!bar) return;
    Bar.Set(bar);
    bar->OnChange = Change;
    bar->SetLocked(true);
    // The alignment the style gave the bar, to put it back after
    // ShowScrollBars took it out.
    if (bar->Tag() == 0) bar->SetTag(static_cast<std::intptr_t>(bar->Align()));
}

void TsxScrollBox::HideBar(const char* Name) {
    if (TsxVisualObject* part = VisualPart(*this, Name)) part->SetVisible(false);
}

void TsxScrollBox::ApplyStyle() {
    TsxControl::ApplyStyle();
    if (TsxVisualObject* grip = VisualPart(*this, "sizegrip")) grip->SetVisible(FShowSizeGrip);
    const TNotifyEvent vChange = Method<&TsxScrollBox::VScrollChange>(this);
    const TNotifyEvent hChange = Method<&TsxScrollBox::HScrollChange>(this);
    // Small bars are bound first when asked for; the normal pair follows whenever either small bar
    // is missing, so a style with only normal bars still scrolls. The pair not used is hidden.
    if (FUseSmallScrollBars) {
        BindBar("vsmallscrollbar", FVScrollBar, vChange);
        BindBar("hsmallscrollbar", FHScrollBar, hChange);
        HideBar("vscrollbar");
        HideBar("hscrollbar");
    }
    if (!FUseSmallScrollBars || !FVScrollBar || !FHScrollBar) {
        BindBar("vscrollbar", FVScrollBar, vChange);
        BindBar("hscrollbar", FHScrollBar, hChange);
        HideBar("vsmallscrollbar");
        HideBar("hsmallscrollbar");
    }
    // Bound before Realign, since RealignContent does nothing without a viewport.
    FContentPart.Set(VisualPart(*this, "content"));
    Realign();
    // These animations belonged to the bars of the previous style; ScrollAnimation makes new ones
    // on the bars just bound, on first use.
    FHScrollAnimation.Set(nullptr);
    FVScrollAnimation.Set(nullptr);
}

void TsxScrollBox::FreeStyle() {
    TsxControl::FreeStyle();
    FContentPart.Set(nullptr);
    FHScrollBar.Set(nullptr);
    FVScrollBar.Set(nullptr);
    // Saved homes are positions in the freed style and mean nothing to the next one.
    FHBarHome.reset();
    FVBarHome.reset();
    // They are children of the bars and go with them.
    FHScrollAnimation.Set(nullptr);
    FVScrollAnimation.Set(nullptr);
}

// Layout ----------------------------------------------------------------------------------

void TsxScrollBox::Realign() {
    // No layout while the box is torn down: the content and bars may already be gone.
    if (InState(csDestroying)) return;
    TsxControl::Realign();
    RealignContent();
}

void TsxScrollBox::RealignContent() {
    // FBarsGuard stops reentry from layout that the bars' changes set off; loading and updating
    // defer the work to the end of the load or the last EndUpdate.
    if (InState(csDestroying) || InState(csLoading) || !FContentPart || FBarsGuard || IsUpdating()) return;
    TScopedValue<bool> guard(FBarsGuard, true);
    // UpdateScrollBars can fire bar change handlers and realign the style, either of which may
    // free the box or its viewport part.
    TWeakRef<TsxScrollBox> alive(this);
    const TsxRect before = ViewportRect();
    UpdateScrollBars();
    if (!alive || !FContentPart) return;
    const TsxRect after = ViewportRect();
    // Bars that came or went changed the viewport: measured once more.
    if (sxRectWidth(after) != sxRectWidth(before) || sxRectHeight(after) != sxRectHeight(before))
        UpdateScrollBars();
}

TsxRect TsxScrollBox::GetContentBounds() {
    TsxScrollContent* content = FContent.Get();
    TsxVisualObject* part = FContentPart.Get();
    // Without content or a viewport, the whole box is the extent.
    if (!content || !part) return {0, 0, Width(), Height()};
    // Starting from the viewport's size means the extent is never smaller than the viewport;
    // hidden children do not count. Example: a 300 by 200 viewport and a child at (0, 450, 280,
    // 480) give (0, 0, 300, 480).
    TsxRect r{0, 0, part->Width(), part->Height()};
    for (TsxObject* child : content->ChildObjects()) {
        TsxVisualObject* visual = child->AsVisual();
        if (visual && visual->Visible()) r = sxUnionRect(r, visual->GetParentedRect());
    }
    return r;
}

void TsxScrollBox::UpdateContentSize(const TsxRect& R) {
    TsxScrollContent* content = FContent.Get();
    if (!content || !FContentPart) return;
    const TsxPoint at = content->Position()->Point();
    // Compared before SetBounds, since afterwards position and size would always match R.
    const bool moves = at.X != R.Left || at.Y != R.Top || content->Width() != sxRectWidth(R) ||
                       content->Height() != sxRectHeight(R);
    content->SetBounds(R.Left, R.Top, sxRectWidth(R), sxRectHeight(R));
    // A content that moved or took another size has had its children's
    // areas marked stale; one that stays may still show another viewport.
    if (!moves || content->InState(csLoading)) content->RecalcUpdateRect();
}

void TsxScrollBox::ShowBar(TsxScrollBar& Bar, bool Vertical, float Viewport, float ContentExtent, bool FinalPass) {
    // Example: a viewport of 200 against an extent of 480 enables the bar; 480 against 480 does
    // not, as the content then fits.
    Bar.SetEnabled(Viewport < ContentExtent);
    if (FAutoHide) Bar.SetVisible(Bar.Enabled());
    std::optional<TsxPoint>& home = Vertical ? FVBarHome : FHBarHome;
    if (FShowScrollBars) {
        if (home) Bar.Position()->SetPoint(*home);
        // Cleared after use, so the next time the bar is hidden its place is recorded anew.
        home.reset();
        Bar.SetOpacity(1);
        // Presses reach the bar only once the final pass has placed it.
        if (FinalPass) Bar.SetHitTest(true);
        // The tag holds the alignment the style gave the bar, recorded by BindBar.
        Bar.SetAlign(static_cast<TsxAlign>(Bar.Tag()));
        return;
    }
    Bar.SetOpacity(0);
    // With no alignment, the host's layout no longer places the bar.
    Bar.SetAlign(vaNone);
    if (!FinalPass) return;
    // Only the first hiding records the home, so a bar already moved off the box is not taken for
    // its own place.
    if (!home) home = Bar.Position()->Point();
    // Out of the box, where no press reaches it.
    if (Vertical)
        Bar.Position()->SetX(Width() + HiddenBarDistance);
    else
        Bar.Position()->SetY(Height() + HiddenBarDistance);
}

void TsxScrollBox::SetBarRange(TsxScrollBar& Bar, float Extent, float Viewport, float Offset) {
    // SetMax and the later setters may run the bar's change handler, which can free the bar, so
    // each later step checks that the bar still lives.
    TWeakRef<TsxScrollBar> alive(&Bar);
    // A hidden bar, or a box without a viewport, keeps no scroll position: its value goes back to
    // 0.
    if (!Bar.Visible() || !FContentPart) {
        Bar.SetValue(0);
        return;
    }
    Bar.SetMax(Extent);
    if (alive) Bar.SetViewportSize(Viewport);
    // Example: a viewport 300 high gives a step of 60.
    if (alive) Bar.SetSmallChange(Viewport / SmallChangeDivisor);
    if (alive) Bar.SetValue(Offset);
}

void TsxScrollBox::UpdateScrollBars() {
    TsxRect r = GetContentBounds();
    // An empty extent, with zero width or height, leaves the content and bars as they are.
    if (sxRectWidth(r) * sxRectHeight(r) == 0) return;
    TsxVisualObject* part = FContentPart.Get();
    if (!part) return;
    const TsxRect viewport = ViewportRect();
    // Content coordinates become box coordinates, then the stored offsets move the content up or
    // left, only on an axis whose bar is enabled. Example: viewport at (4, 4), extent (0, 0, 300,
    // 480) and vertical offset 120 make r (4, -116, 304, 364).
    sxOffsetRect(r, viewport.Left, viewport.Top);
    if (TsxScrollBar* h = FHScrollBar.Get(); h && h->Enabled()) sxOffsetRect(r, -FHScrollOffset, 0);
    if (TsxScrollBar* v = FVScrollBar.Get(); v && v->Enabled()) sxOffsetRect(r, 0, -FVScrollOffset);
    UpdateContentSize(r);

    // The bars first change the style's layout, which is then aligned once
    // (when they did change).
    TWeakRef<TsxVisualObject> host(part->VisualParent());
    const TBarsLook before{LookOf(FVScrollBar.Get()), LookOf(FHScrollBar.Get())};
    // The host's alignment is held while both bars change, so the style is laid out at most once
    // below.
    if (TsxVisualObject* h = host.Get()) h->DisableAlign();
    if (TsxScrollBar* v = FVScrollBar.Get()) ShowBar(*v, true, part->Height(), sxRectHeight(r), false);
    if (TsxScrollBar* h = FHScrollBar.Get()) {
        ShowBar(*h, false, part->Width(), sxRectWidth(r), false);
        TsxScrollBar* v = FVScrollBar.Get();
        // The horizontal bar stops short by the width of an enabled vertical bar, leaving the
        // corner to it.
        if (v && v->Enabled()) h->Padding()->SetRight(v->Width());
    }
    if (TsxVisualObject* h = host.Get()) {
        h->EnableAlign();
        // Realigning only on a real change keeps an unchanged style from being aligned again on
        // every pass.
        if (TBarsLook{LookOf(FVScrollBar.Get()), LookOf(FHScrollBar.Get())} != before) h->Realign();
    }

    // Against the viewport that the bars left.
    part = FContentPart.Get();
    // The style's realignment may have freed the viewport part.
    if (!part) return;
    if (TsxScrollBar* v = FVScrollBar.Get()) {
        TWeakRef<TsxScrollBar> alive(v);
        ShowBar(*v, true, part->Height(), sxRectHeight(r), true);
        // Brought to the front so the content, which scrolls beneath, does not cover the bar.
        v->BringToFront();
        if (alive) SetBarRange(*v, sxRectHeight(r), part->Height(), FVScrollOffset);
    }
    if (TsxScrollBar* h = FHScrollBar.Get(); h && FContentPart) {
        TWeakRef<TsxScrollBar> alive(h);
        h->SetEnabled(part->Width() < sxRectWidth(r));
        TsxScrollBar* v = FVScrollBar.Get();
        // The corner stays free while the vertical bar takes part.
        h->Padding()->SetRight(v && v->Enabled() ? v->Width() : 0);
        ShowBar(*h, false, part->Width(), sxRectWidth(r), true);
        h->BringToFront();
        TsxScrollContent* content = FContent.Get();
        // The horizontal value is read back from where the content sits, not from FHScrollOffset.
        // Example: viewport left 4 and content X -96 give 100; without content it is 0.
        const float offset = content ? ViewportRect().Left - content->Position()->X() : 0;
        if (alive) SetBarRange(*h, sxRectWidth(r), part->Width(), offset);
    }
}

// Example: Max 480 and ViewportSize 200 give a value of 140, which moves the content through the
// bar's OnChange.
void TsxScrollBox::Center() {
    for (TsxScrollBar* bar : {FVScrollBar.Get(), FHScrollBar.Get()})
        if (bar && bar->Visible()) bar->SetValue((bar->Max() - bar->ViewportSize()) / 2);
}

// Bars ---------------------------------------------------------------------------------------

void TsxScrollBox::HScrollChange(TObject* Sender) { ScrollContent(FHScrollBar.Get(), false, FHScrollOffset); }

// Each handler passes ScrollContent its own bar, axis and stored offset.
void TsxScrollBox::VScrollChange(TObject* Sender) { ScrollContent(FVScrollBar.Get(), true, FVScrollOffset); }

void TsxScrollBox::ScrollContent(TsxScrollBar* Bar, bool Vertical, float& Offset) {
    TsxScrollContent* content = FContent.Get();
    if (!FContentPart || !content || !Bar) return;
    const TsxRect viewport = ViewportRect();
    // Example: viewport top 4 and value 120 put the content at Y -116; a hidden bar leaves the
    // content at the viewport's edge.
    const float edge = Vertical ? viewport.Top : viewport.Left;
    const float at = Bar->Visible() ? edge - Bar->Value() : edge;
    if (Vertical)
        content->Position()->SetY(at);
    else
        content->Position()->SetX(at);
    // Recorded so that UpdateScrollBars, which rebuilds the content's rectangle, keeps this
    // position.
    Offset = Bar->Value();
}

// Classes ----------------------------------------------------------------------------------

TsxVertScrollBox::TsxVertScrollBox(TComponent* AOwner) : TsxScrollBox(AOwner) { PresetResource("scrollboxstyle"); }

TsxRect TsxVertScrollBox::GetContentBounds() {
    TsxScrollContent* content = Content();
    TsxVisualObject* part = ContentPart();
    // The width is set only when it differs, which spares a realignment on each measure.
    if (content && part && content->Width() != part->Width()) {
        content->SetWidth(part->Width());
        // Children aligned to the width follow before they are measured,
        // also while the content has not yet met its scene.
        content->Realign();
    }
    return TsxScrollBox::GetContentBounds();
}

TsxFramedVertScrollBox::TsxFramedVertScrollBox(TComponent* AOwner) : TsxVertScrollBox(AOwner) {
    PresetResource("framedscrollboxstyle");
}

void sxRegisterScrollBoxes() {
    sxSetScrollBoxClasses({TsxScrollBox::StaticClass(), TsxVertScrollBox::StaticClass(),
                           TsxFramedScrollBox::StaticClass(), TsxFramedVertScrollBox::StaticClass()});
}
