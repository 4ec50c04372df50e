// Inside platform/ only: drawing contexts over a Qt painter, and the painter
// of a context for the layers that draw through Qt themselves (text).
#pragma once

#include <memory>

#include <QColor>
#include <QPainter>

#include "platform/gfx/context.h"

// A window context over Painter, whose current world transform and clip become
// the device space of Width x Height (origin bottom-left, y up) and its
// drawable area. The user space starts flipped: origin at the top-left, y
// downwards. The painter's state is saved now and restored when the context is
// destroyed, which must happen before the painter ends.
std::unique_ptr<TDrawContext> CreatePainterContext(QPainter& Painter, int Width, int Height);

// The painter set up with the context's clip, alpha, antialiasing and
// interpolation, its world transform mapping the current user space to the
// surface. Valid until the context's next call.
QPainter& GfxBeginPainting(TDrawContext& Context);
// The fill and stroke colours as that painter takes them: a bitmap context
// shows its R, G, B, A buffer to Qt as native 32-bit pixels, so red and blue
// are exchanged there. Paint only with these.
QColor GfxFillColor(const TDrawContext& Context);
QColor GfxStrokeColor(const TDrawContext& Context);
