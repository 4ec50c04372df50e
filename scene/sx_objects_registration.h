// The drawables' place in the palette and in the streaming class registry.
#pragma once

// Registers the shapes, text, path, image and paint box under "Shapes" and
// the selection frame, point and design frame under "Design".
void sxRegisterDrawables();
