// The style layers applied to a placed crop, in the order composition runs
// them: texture, mask, style underlay, top overlay. Texture and mask pixels
// are read at the target's own coordinates; where a layer is smaller than the
// target, the pixels beyond it stay as they are.
#pragma once

#include "app/icon_style.h"

class TsxBitmap;

// Changes each pixel's lightness by t and keeps its hue, saturation and
// alpha. Thumbnail pass: t = (texture green - 128) / 128. Icon pass: t =
// (texture red - b) / b, where b is the red byte of the texture's top-left
// pixel; b = 0 gives no reference, and the step does nothing. Where t is 0 a
// pixel keeps its exact bytes; otherwise its colour is taken out of alpha,
// changed and premultiplied once.
void ApplyTexture(TsxBitmap& Target, const TsxBitmap& Texture, TComposePass Pass);

// Scales all four bytes of each pixel by the mask's blue byte / 255: 255
// keeps the pixel, 0 clears it.
void ApplyMask(TsxBitmap& Target, const TsxBitmap& Mask);

// Target becomes a copy of Style (its size too) with Target's former pixels
// drawn over it at (0, 0), unscaled.
void LayOverStyle(TsxBitmap& Target, const TsxBitmap& Style);

// Top's region (0, 0, width, height of Target) is drawn over Target.
void LayTopOver(TsxBitmap& Target, TsxBitmap& Top);
