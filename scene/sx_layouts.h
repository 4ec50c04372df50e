// Layouts: invisible visual objects whose only job is to hold and place other
// objects. The plain layout groups parts aligned together; styles are mostly
// made of them.
#pragma once

#include "scene/sx_scene_visual.h"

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

// The dashed grey frame that makes an invisible container visible in the
// designer; drawn only in design mode, not for locked style parts and not
// while the object is rendered into another canvas.
void sxPaintLayoutDesignFrame(TsxVisualObject& Layout);

// Registers the layout classes for streaming under the palette category "Layout".
void sxRegisterLayouts();
