/*
 * Passes each drawable's class to sxRegisterObjects under one of two category names. A new
 * drawable needs its header included here and its StaticClass added to one of the lists.
 */
#include "scene/sx_objects_registration.h"

#include "scene/sx_objects_blur.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_paintbox.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_objects_selection.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_objects_text.h"
#include "scene/sx_scene_registry.h"

void sxRegisterDrawables() {
    sxRegisterObjects("Shapes", {TsxLine::StaticClass(), TsxRectangle::StaticClass(),
                                 TsxSidesRectangle::StaticClass(), TsxBlurRectangle::StaticClass(),
                                 TsxRoundRect::StaticClass(), TsxBlurRoundRect::StaticClass(),
                                 TsxEllipse::StaticClass(), TsxCircle::StaticClass(), TsxArc::StaticClass(),
                                 TsxPie::StaticClass(), TsxText::StaticClass(), TsxPath::StaticClass(),
                                 TsxImage::StaticClass(), TsxPaintBox::StaticClass()});
    sxRegisterObjects("Design", {TsxSelection::StaticClass(), TsxSelectionPoint::StaticClass(),
                                 TsxDesignFrame::StaticClass()});
}
