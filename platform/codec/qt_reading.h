// Inside the codec: decoding through the toolkit's image readers under the
// codec's pixel limit, refusing what a reader makes up for damaged data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <QImage>
#include <QImageReader>
#include <QSize>

// Longest side MaxPixelSize at most, the other in proportion.
QSize FitInto(QSize Size, int MaxPixelSize);
// Image reduced to FitInto, smoothly and in colour whatever its format;
// itself when it fits or MaxPixelSize < 1.
QImage ScaledToFit(const QImage& Image, int MaxPixelSize);

// Has the reader apply a picture's orientation tag (a camera's JPEG or TIFF
// shows turned or mirrored as stored) and lets it allocate what any picture
// within the pixel limit needs at the depth it decodes at.
void PrepareReader(QImageReader& Reader);
// The size of a prepared reader's picture as it shows, its orientation tag
// applied, read from its header; invalid when the reader cannot tell, or its
// decoder reports the header damaged.
QSize ShownSize(QImageReader& Reader);
// The picture of a prepared reader, reduced to FitInto(MaxPixelSize) (0 for
// full size). Null when it cannot be read, its decoder reports damage, or it
// has more pixels than the limit (found before decoding where the reader
// tells the size). Failure, when given, receives why it cannot be read (see
// read_failure.h), with the decoder's words, which are then kept off the
// terminal; nothing for a picture over the limit. EndToldByDecoder: only the
// decoder can tell whether the data holds the whole picture
// (whole_picture.h); a decoder silenced before it could (decode_damage.h)
// leaves it damaged, without its words.
QImage ReadPicture(QImageReader& Reader, int MaxPixelSize, std::string* Failure = nullptr,
                   bool EndToldByDecoder = false);
// The picture of a prepared reader decoded into one made here of Size and
// Format, every byte zero, which a reader that decodes at that size and
// format keeps (the toolkit's BMP reader); then reduced to
// FitInto(MaxPixelSize). Null with Failure set as ReadPicture sets it when
// the reader cannot read it or memory runs short for the picture, and as
// damaged when the reader gives a picture of its own: none of that
// picture's pixels shows.
QImage ReadPictureInto(QImageReader& Reader, QSize Size, QImage::Format Format, int MaxPixelSize,
                       std::string& Failure);
// The full picture at Index of a multi-picture file held in Data, through
// our PNG reader or whichever of the toolkit's readers recognises it.
QImage ReadPictureFromBytes(const std::uint8_t* Data, std::size_t Size, int Index = 0);
