// TsxGradientEdit: a self-painted bar that edits the stops of the gradient it
// owns. The gradient shows over a checkerboard, 10 units in from either side
// so that the end stops' discs fit; every stop is a disc in the 10 units
// under the bar. A press on a disc selects its stop and starts dragging it
// along the bar (it trades places with a neighbour it passes); a press in the
// bar adds a stop there in the colour the gradient has at that point; a stop
// between the ends released more than 10 units below the control is removed
// (while dragged more than 10 units off it, it is hidden). A linked colour
// picker always shows the colour of the current stop.
#pragma once

#include "controls/sx_colors.h"
#include "scene/sx_classes_gradient.h"

class TsxGradientEdit : public TsxControl {
    SX_CLASS(TsxGradientEdit, TsxControl)
public:
    // 200 x 20, black to white, the first stop current.
    explicit TsxGradientEdit(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    // Owned: assign into it, its change handler stays the editor's.
    TsxGradient* Gradient() const { return FGradient.get(); }

    int CurrentPoint() const { return FCurrentPoint; }
    // Nothing when unchanged; otherwise fires OnSelectPoint and shows the
    // stop's colour in the picker.
    void SetCurrentPoint(int Index);
    TsxColorPicker* ColorPicker() const { return FColorPicker.Get(); }
    // Links the picker and shows the current stop's colour in it at once.
    void SetColorPicker(TsxColorPicker* Value);
    // Shows the current stop's colour in the picker, when there are both;
    // for code that changed the stop's colour itself.
    void UpdateColorPicker();

    // The disc of stop Index: 10 x 10 under the bar, centred where its offset
    // lies; (0, 0, 0, 0) for an index outside the stops.
    TsxRect GetPointRect(int Index) const;
    // A stop being dragged off the control is hidden, to be removed.
    bool RemovalMarked() const { return FRemovalMark; }

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void Paint() override;

    // After every change of the gradient.
    TNotifyEvent OnChange;
    // When a stop is selected (twice when a press selects another stop).
    TNotifyEvent OnSelectPoint;

protected:
    ~TsxGradientEdit() override;

private:
    // The gradient's change handler, also called after each edit here: keeps
    // the current stop among the stops, fires OnChange, updates the picker
    // and repaints.
    void GradientChanged(TObject* Sender);
    TsxGradientPoint* Stop(int Index) const;
    TsxRect BarRect() const;
    // The bar leaves room for an offset: wider than its two margins.
    bool BarHasWidth() const;
    // The offset a pointer position stands for, clamped to 0..1; the bar
    // must have width.
    float OffsetAt(float X) const;
    bool SelectStopAt(float X, float Y);
    void AddStopAt(float X);
    void DragCurrentTo(float X, float Y);
    void RemoveCurrent();
    // The columns First .. Last - 1 of the gradient's picture across the bar,
    // which has Columns columns in all.
    void MakeStrip(int Columns, int First, int Last);
    void PaintStrip(TsxCanvas& Canvas, const TsxRect& Bar, float Opacity);

    TOwned<TsxGradient> FGradient;
    int FCurrentPoint = 0;
    TsxLink<TsxColorPicker> FColorPicker;
    bool FRemovalMark = false;
    bool FMoving = false;
    TOwned<TsxBitmap> FStrip;
};
