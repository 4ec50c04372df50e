// The grey dashed outline that shows an image or a path in the design view,
// where it may otherwise be invisible.
#pragma once

class TsxCanvas;
class TsxVisualObject;

// The scene is in design mode, and Object is neither a style part (locked)
// nor being rendered through PaintTo.
bool sxShowsDesignOutline(TsxVisualObject& Object);
// Strokes Object's local rectangle inset by half a unit, dashed, 1 unit of
// $A0909090 at the object's absolute opacity; the dash is solid again
// afterwards, the stroke brush is left changed.
void sxDrawDesignOutline(TsxVisualObject& Object, TsxCanvas& Canvas);
