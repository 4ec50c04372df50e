// Scroll boxes: a styled container that shows its children through a
// viewport, the style part "content", and moves them when the scroll bars of
// its style ("vscrollbar" and "hscrollbar", or "vsmallscrollbar" and
// "hsmallscrollbar") change. The bars follow the extent of the children: a
// bar is enabled only while the content outgrows the viewport on its axis,
// and with AutoHide shown only then. The content also scrolls by the wheel
// and, with MouseTracking, by dragging it; a drag released while moving runs
// on as a flick.
//
//   TsxScrollContent        the object the children live in, clipped to the
//                           viewport; made by the box, never stored.
//   TsxScrollBox            the container ("scrollboxstyle").
//   TsxVertScrollBox        keeps the content as wide as the viewport, so
//                           only vertical scrolling arises.
//   TsxFramedScrollBox, TsxFramedVertScrollBox: the same in a frame
//                           ("framedscrollboxstyle").
//
// Descendants (list box, tree view, memo, image viewer) lay out and paint
// their items through GetContentBounds and PaintContent.
#pragma once

#include <optional>
#include <string>

#include "scene/sx_classes_geometry.h"
#include "scene/sx_scene_content.h"
#include "scene/sx_scene_control.h"
#include "scene/sx_scene_link.h"

class TsxCanvas;
class TsxFloatAnimation;
class TsxScrollBar;
class TsxScrollBox;

// Whether A and B overlap (edges that only touch do not), compared as they
// are: the content coordinates of a long list lie beyond what the grid of
// sxIntersectRect holds.
inline bool ContentRectsMeet(const TsxRect& A, const TsxRect& B) {
    return A.Left < B.Right && A.Right > B.Left && A.Top < B.Bottom && A.Bottom > B.Top;
}

class TsxScrollContent : public TsxContent {
    SX_CLASS(TsxScrollContent, TsxContent)
public:
    // Clips its children.
    explicit TsxScrollContent(TComponent* AOwner);

    // The viewport in the content's own coordinates, while the parent is a
    // scroll box with a viewport; else the whole content.
    TsxRect GetClipRect() override;
    // Hits only inside the viewport.
    TsxVisualObject* ObjectAtPoint(float X, float Y) override;
    // The box's PaintContent, under the children, clipped to the viewport.
    void Paint() override;
    // Limited to the viewport, so children out of sight are never painted
    // or invalidated beyond the box.
    TsxRect GetUpdateRect() override;
    // Layouts inside hold their realignment while the box is being updated.
    bool LayoutUpdateLocked() const override;
    // A child that goes changes the extent.
    void RemoveObject(TsxObject* Child) override;
    // While the box lays out its bars and sizes the content, the content
    // aligns its own children only: the box's own layout stays as it is.
    void Realign() override;
    // In a box that styles only what it shows, the children out of the
    // viewport are left to their first paint.
    void ApplyResource() override;

protected:
    ~TsxScrollContent() override = default;
    // A child's new size changes the extent, except while the box itself
    // or the content's own alignment lays the children out.
    bool RealignsOnChildResize() const override;

private:
    // The parent when it is a scroll box with a viewport.
    TsxScrollBox* ViewingBox() const;
};

class TsxScrollBox : public TsxControl {
    SX_CLASS(TsxScrollBox, TsxControl)
public:
    // Animated, AutoHide and ShowScrollBars on; captures the pointer while a
    // button is held.
    explicit TsxScrollBox(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    bool AutoHide() const { return FAutoHide; }
    void SetAutoHide(bool Value) { FAutoHide = Value; }
    bool Animated() const { return FAnimated; }
    void SetAnimated(bool Value) { FAnimated = Value; }
    bool DisableMouseWheel() const { return FDisableMouseWheel; }
    void SetDisableMouseWheel(bool Value) { FDisableMouseWheel = Value; }
    bool MouseTracking() const { return FMouseTracking; }
    void SetMouseTracking(bool Value) { FMouseTracking = Value; }
    // Off: the bars stay in place for the wheel and dragging but are
    // transparent and moved out of the box.
    bool ShowScrollBars() const { return FShowScrollBars; }
    void SetShowScrollBars(bool Value);
    bool ShowSizeGrip() const { return FShowSizeGrip; }
    void SetShowSizeGrip(bool Value);
    // Binds "vsmallscrollbar"/"hsmallscrollbar"; a style lacking either
    // falls back to the normal bars.
    bool UseSmallScrollBars() const { return FUseSmallScrollBars; }
    void SetUseSmallScrollBars(bool Value);

    // Parts and state ------------------------------------------------------------

    TsxScrollContent* Content() const { return FContent.Get(); }
    // The viewport; nullptr without one in the style.
    TsxVisualObject* ContentPart() const { return FContentPart.Get(); }
    TsxScrollBar* HScrollBar() const { return FHScrollBar.Get(); }
    TsxScrollBar* VScrollBar() const { return FVScrollBar.Get(); }
    // The last values the bars reported.
    float HScrollOffset() const { return FHScrollOffset; }
    float VScrollOffset() const { return FVScrollOffset; }
    // The stored numbers alone; the next realignment scrolls to them.
    void SetScrollOffsets(float H, float V);
    // The viewport in the box's coordinates; empty without one.
    TsxRect ViewportRect();
    // Made on first use; nullptr before and once freed with the style.
    TsxFloatAnimation* HScrollAnimation() const { return FHScrollAnimation.Get(); }
    TsxFloatAnimation* VScrollAnimation() const { return FVScrollAnimation.Get(); }
    bool Dragging() const { return FDragging; }
    // The movement of the last drag step.
    TsxPoint LastDelta() const { return FLastDelta; }

    // Hooks -------------------------------------------------------------------------

    // Wired as the bars' OnChange: move the content.
    virtual void HScrollChange(TObject* Sender);
    virtual void VScrollChange(TObject* Sender);
    // The extent of the content in content coordinates: the viewport united
    // with every visible visual child.
    virtual TsxRect GetContentBounds();
    // Painted under the content's children; R is the content's local rectangle.
    virtual void PaintContent(TsxCanvas* Canvas, const TsxRect& R) {}
    // The content's children are styled as they come into view, not all
    // with the box (a list of many items).
    virtual bool StylesOnlyWhatItShows() const { return false; }
    // The content object takes R (box coordinates).
    virtual void UpdateContentSize(const TsxRect& R);
    // Bracket changes of many children: the bars are updated once, by the
    // realignment that the last EndUpdate runs.
    virtual void BeginUpdate();
    virtual void EndUpdate();
    bool IsUpdating() const { return FUpdateCount > 0; }
    // Each visible bar in the middle of its range.
    void Center();

    // Children go into the content, except the content itself, the style
    // clone, effects and animations.
    void AddObject(TsxObject* Child) override;
    bool LayoutUpdateLocked() const override { return FUpdateCount > 0; }
    // Aligns the style, then lays out the content (RealignContent).
    void Realign() override;

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;

protected:
    ~TsxScrollBox() override;

    void ApplyStyle() override;
    void FreeStyle() override;
    // Names the style a class looks up, without applying it yet: the scene
    // the box joins later may hold that style too.
    void PresetResource(const std::string& Name);
    // The box is laying out its bars and content.
    bool BarsUpdating() const { return FBarsGuard; }
    // Ends an update in which only the content's children changed: the last
    // one lays out the content and the bars and leaves the box's own
    // layout, which no update holds back, as it is.
    void EndContentUpdate();
    // Measures the content and updates the bars (twice when the bars changed
    // the viewport); nothing while updating or loading.
    void RealignContent();

private:
    friend class TsxScrollContent;

    void BindBar(const char* Name, TsxLink<TsxScrollBar>& Bar, TNotifyEvent Change);
    // The content follows the bar's value on its axis; Offset remembers it.
    void ScrollContent(TsxScrollBar* Bar, bool Vertical, float& Offset);
    void HideBar(const char* Name);
    void UpdateScrollBars();
    // Enabled, Visible, Opacity and Align of a bar for an extent of
    // ContentExtent shown in Viewport; the final pass also moves a bar that
    // ShowScrollBars hides off the box, past its right (Vertical) or bottom
    // edge, and a bar shown again returns to the place it left (which a bar
    // the style does not align keeps).
    void ShowBar(TsxScrollBar& Bar, bool Vertical, float Viewport, float ContentExtent, bool FinalPass);
    // Value, range and step of a bar after the viewport settled.
    void SetBarRange(TsxScrollBar& Bar, float Extent, float Viewport, float Offset);
    // The bar's scroll animation, made when missing and stopped where it is
    // when running.
    TsxFloatAnimation* ScrollAnimation(TsxLink<TsxFloatAnimation>& Animation, TsxScrollBar& Bar);
    // To Target, through the animation when Animated.
    void ScrollTo(TsxLink<TsxFloatAnimation>& Animation, TsxScrollBar& Bar, float Target);
    void StopScrollAnimations();

    bool FAutoHide = true;
    bool FAnimated = true;
    bool FDisableMouseWheel = false;
    bool FMouseTracking = false;
    bool FShowScrollBars = true;
    bool FShowSizeGrip = false;
    bool FUseSmallScrollBars = false;

    TsxLink<TsxScrollContent> FContent;
    TsxLink<TsxVisualObject> FContentPart;
    TsxLink<TsxScrollBar> FHScrollBar;
    TsxLink<TsxScrollBar> FVScrollBar;
    TsxLink<TsxFloatAnimation> FHScrollAnimation;
    TsxLink<TsxFloatAnimation> FVScrollAnimation;
    // Where a bar was before ShowScrollBars moved it off the box.
    std::optional<TsxPoint> FHBarHome;
    std::optional<TsxPoint> FVBarHome;
    float FHScrollOffset = 0;
    float FVScrollOffset = 0;
    int FUpdateCount = 0;
    bool FBarsGuard = false;
    bool FDragging = false;
    TsxPoint FLastPoint{};
    TsxPoint FLastDelta{};
};

// Keeps its content as wide as the viewport ("scrollboxstyle").
class TsxVertScrollBox : public TsxScrollBox {
    SX_CLASS(TsxVertScrollBox, TsxScrollBox)
public:
    explicit TsxVertScrollBox(TComponent* AOwner);

    // The content takes the viewport's width first.
    TsxRect GetContentBounds() override;

protected:
    ~TsxVertScrollBox() override = default;
};

class TsxFramedScrollBox : public TsxScrollBox {
    SX_CLASS(TsxFramedScrollBox, TsxScrollBox)
public:
    using TsxScrollBox::TsxScrollBox;

protected:
    ~TsxFramedScrollBox() override = default;
};

class TsxFramedVertScrollBox : public TsxVertScrollBox {
    SX_CLASS(TsxFramedVertScrollBox, TsxVertScrollBox)
public:
    explicit TsxFramedVertScrollBox(TComponent* AOwner);

protected:
    ~TsxFramedVertScrollBox() override = default;
};

// Hands the scroll-box classes to the layouts unit, which registers them.
void sxRegisterScrollBoxes();
