// Layouts: invisible visual objects whose only job is to hold and place other
// objects. The plain layout groups parts aligned together (styles are mostly
// made of them); the split layout is the same container under its own class
// name; the scaled layout stretches its content with its own size; the grid
// layout places its children in fixed cells; the native-control layout keeps a
// platform control over its area.
#pragma once

#include <vector>

#include "platform/rtl/object.h"
#include "scene/sx_scene_visual.h"

class TControl;
class TsxTimer;

class TsxLayout : public TsxVisualObject {
    SX_CLASS(TsxLayout, TsxVisualObject)
public:
    // Takes no pointer hits itself: its children do.
    explicit TsxLayout(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    // At design time a dashed frame, so the container can be seen.
    void Paint() override;

protected:
    ~TsxLayout() override = default;
};

class TsxSplitLayout : public TsxVisualObject {
    SX_CLASS(TsxSplitLayout, TsxVisualObject)
public:
    explicit TsxSplitLayout(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

protected:
    ~TsxSplitLayout() override = default;
};

// The children are laid out in the design size (OriginalWidth x
// OriginalHeight); at run time they are stretched by Width / OriginalWidth and
// Height / OriginalHeight, text, strokes and effects included. At design time
// the design size follows the layout's size, so the designer always sees the
// children at scale 1.
class TsxScaledLayout : public TsxVisualObject {
    SX_CLASS(TsxScaledLayout, TsxVisualObject)
public:
    explicit TsxScaledLayout(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    float OriginalWidth() const { return FOriginalWidth; }
    float OriginalHeight() const { return FOriginalHeight; }
    // Never below 1, so the children's matrix never divides by zero.
    void SetOriginalWidth(float Value);
    void SetOriginalHeight(float Value);

    void SetWidth(float Value) override;
    void SetHeight(float Value) override;
    TsxMatrix GetChildrenMatrix() override;
    void Paint() override;
    // Held while the parent (a scroll box) is inside its update bracket.
    void Realign() override;

protected:
    ~TsxScaledLayout() override = default;

private:
    float FOriginalWidth;
    float FOriginalHeight;
};

// Every visual child, visible or not and whatever its Align, takes the next
// cell of ItemWidth x ItemHeight (less its Padding), row by row
// (sxHorizontal) or column by column (sxVertical), starting at the top-left
// margins. A new row starts once the far edge of the next cell, measured from
// the layout's edge, would pass the layout's size less both margins.
class TsxGridLayout : public TsxVisualObject {
    SX_CLASS(TsxGridLayout, TsxVisualObject)
public:
    explicit TsxGridLayout(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    float ItemWidth() const { return FItemWidth; }
    float ItemHeight() const { return FItemHeight; }
    TsxOrientation Orientation() const { return FOrientation; }
    void SetItemWidth(float Value);
    void SetItemHeight(float Value);
    void SetOrientation(TsxOrientation Value);

    void Realign() override;

protected:
    ~TsxGridLayout() override = default;

private:
    float FItemWidth = 0;
    float FItemHeight = 0;
    TsxOrientation FOrientation = sxHorizontal;
};

// Keeps a native platform control over the layout's area: placed there on
// every realignment, and shown or hidden with the layout and its ancestors.
// While the control shows, a timer checks ten times a second whether an
// ancestor was hidden. The control is not owned; a control freed elsewhere is
// forgotten, never touched.
class TsxNonSXLayout : public TsxLayout {
    SX_CLASS(TsxNonSXLayout, TsxLayout)
public:
    explicit TsxNonSXLayout(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    TControl* NonSXControl() const;
    void SetNonSXControl(TControl* Value);
    TsxTimer* VisibilityTimer() const { return FVisibilityTimer; }

    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Shows or hides the control with the answer.
    bool CheckParentVisible() override;
    // Places the visible control over the layout's absolute rectangle.
    void Realign() override;
    // The layout or an ancestor moved: the control follows.
    void RecalcAbsolute() override;

protected:
    ~TsxNonSXLayout() override;
    bool RealignsWhenResized() const override { return true; }

private:
    void VisibilityTimerFired(TObject* Sender);
    void PlaceControl();
    // The timer runs while the control shows.
    void WatchControl();

    TWeakRef<TControl> FNonSXControl;
    TsxTimer* FVisibilityTimer = nullptr;
};

// The dashed grey frame that makes an invisible container visible in the
// designer; drawn only in design mode, not for locked style parts and not
// while the object is rendered into another canvas. The canvas is left as it
// was found.
void sxPaintLayoutDesignFrame(TsxVisualObject& Layout);

// The scroll-box classes live with the controls, which build on the scene
// core and so cannot be named here. The controls library hands them over
// (TsxScrollBox, TsxVertScrollBox, TsxFramedScrollBox, TsxFramedVertScrollBox),
// and the layouts unit registers them under "Controls" after its own classes;
// handed over once the unit has initialised, they are registered at once.
void sxSetScrollBoxClasses(const std::vector<TClass>& Classes);

// The layouts unit: the layout classes under the palette category "Layout",
// then the scroll boxes under "Controls".
void sxRegisterLayouts();
