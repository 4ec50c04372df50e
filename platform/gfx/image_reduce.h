// Inside the graphics layer and the codec: scaling a picture by averaging, for images
// drawn at a small fraction of their size, where sampling would drop whole
// rows and columns and show moire (ScaleImageByArea is its public face), and
// for thumbnails of pictures decoded a row at a time.
#pragma once

#include <memory>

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

// AreaAveragedPart of a picture handed over a row at a time, top row first,
// as a decoder gives them: it keeps the new pixels and the sums of one new
// row, never the picture.
class TAreaReduction {
public:
    // A picture of SourceSize scaled to Size, the pixels Part; its rows in
    // Format, which must be one AreaAveragedPart takes.
    TAreaReduction(QSize SourceSize, QSize Size, QRect Part, QImage::Format Format);
    ~TAreaReduction();
    TAreaReduction(const TAreaReduction&) = delete;
    TAreaReduction& operator=(const TAreaReduction&) = delete;

    // The picture's next row, SourceSize.width() pixels; rows the part does
    // not need cost nothing.
    void AddRow(const uchar* Pixels);
    // Every row the part needs has come.
    bool Complete() const;
    // The part once complete; the null image before, or when the sizes or
    // Format give none.
    QImage Result() const;

private:
    struct TState;
    std::unique_ptr<TState> FState;
};
