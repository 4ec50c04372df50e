// Inside the codec: the picture an icon file (ICNS, ICO) opens at. The file
// holds one picture at several sizes; it opens at its largest element that
// decodes, falling back element by element to the smaller ones, so that a
// damaged or unreadable element costs only its own size. An element its
// header refuses is not decoded, elements that share their bytes are decoded
// once, and the failed decodes of one open come to a few times the largest
// element's pixels whatever the file lists. Failures that together cost
// little never stop a try: a sound element listed after damaged ones of its
// size (other depths of it) is still reached. Its size, its thumbnails and its
// full picture all come from the element it opens at.
#pragma once

#include <cstddef>
#include <cstdint>

#include <QImage>

// Data is an icon file of either kind.
bool IsIconFileData(const std::uint8_t* Data, std::size_t Size);
// The decoded element; null when none decodes or the element list does not
// fit the file.
QImage DecodeIconFile(const std::uint8_t* Data, std::size_t Size);
