// Inside the graphics layer only: reducing a picture by averaging, for images
// drawn at a small fraction of their size, where sampling would drop whole
// rows and columns and show moire.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// The pixels Part (in the reduced picture's pixel grid, inside (0, 0, Size))
// of Image reduced to Size, which is nowhere larger than Image: each reduced
// pixel is the mean of the source area it covers, pixels on its edges weighted
// by the share they give. Image holds premultiplied 32-bit pixels with alpha
// in the fourth byte (the result has its format); the null image otherwise.
QImage AreaAveragedPart(const QImage& Image, QSize Size, QRect Part);
