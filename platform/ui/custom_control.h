// TCustomControl: a windowed control that paints itself. Each paint event
// hands Paint a drawing context over the window, valid for that call only,
// and the dirty region as rectangles; drawing outside the region has no
// effect.
#pragma once

#include <vector>

#include "platform/rtl/types.h"
#include "platform/ui/controls.h"

class TDrawContext;

struct TPaintInfo {
    // A window context (top-left origin, y downwards, client pixels); it is
    // destroyed when Paint returns.
    TDrawContext* Context = nullptr;
    // The region to paint, in client coordinates.
    std::vector<TRect> Rects;
};

using TPaintEvent = TEvent<void(TObject* Sender, const TPaintInfo& Info)>;

class TCustomControl : public TWinControl {
    SX_CLASS(TCustomControl, TWinControl)
public:
    explicit TCustomControl(TComponent* AOwner);

    // Paint covers every pixel of its region, so nothing is drawn under it
    // first. Off: the parent's background shows where Paint draws nothing.
    bool OpaquePaint() const { return FOpaquePaint; }
    void SetOpaquePaint(bool Value);

    TPaintEvent OnPaint;

protected:
    friend class TWidgetHandle;

    // The base fires OnPaint.
    virtual void Paint(const TPaintInfo& Info);
    void CreateHandle() override;

private:
    bool FOpaquePaint = false;
};
