// Inside the graphics layer only: scaling a picture by averaging, for images
// drawn at a small fraction of their size, where sampling would drop whole
// rows and columns and show moire (ScaleImageByArea is its public face).
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// The pixels Part (in the new picture's pixel grid, inside (0, 0, Size)) of
// Image scaled to Size: each new pixel is the mean of the source area it
// covers, pixels on its edges weighted by the share they give. Along an axis
// that grows, that repeats source pixels and blends only where two meet.
// Image holds premultiplied 32-bit pixels with alpha in the fourth byte (the
// result has its format); the null image otherwise.
QImage AreaAveragedPart(const QImage& Image, QSize Size, QRect Part);
