// TsxPaintBox: a bare visual object on which application code paints from
// its OnPaint event.
#pragma once

#include "scene/sx_scene_visual.h"

class TsxCanvas;

// Canvas is set to the object's local coordinates.
using TsxPaintEvent = TEvent<void(TObject* Sender, TsxCanvas* Canvas)>;

class TsxPaintBox : public TsxVisualObject {
    SX_CLASS(TsxPaintBox, TsxVisualObject)
public:
    explicit TsxPaintBox(TComponent* AOwner) : TsxVisualObject(AOwner) {}
    static void DeclareProperties(TPropertyList& p);
    // OnPaint with the object's canvas, when assigned.
    void Paint() override;

    // Replaces the visual object's published OnPaint, which fires after the
    // children and with the local rectangle.
    TsxPaintEvent OnPaint;

protected:
    ~TsxPaintBox() override = default;
};
