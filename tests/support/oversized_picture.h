// A real picture larger than the codec reads, made cheaply: 20000 x 20000
// pixels of one bit, 50 MB as the toolkit decodes them and about 60 KB as a
// PNG file, but 1.6 GB as the codec's pixels.
#pragma once

#include <QImage>
#include <QString>

#include <string>

inline constexpr int OversizedPictureSide = 20000;

inline bool WriteOversizedPng(const std::string& FileName) {
    QImage bits(OversizedPictureSide, OversizedPictureSide, QImage::Format_Mono);
    if (bits.isNull()) return false;
    bits.fill(0);
    return bits.save(QString::fromStdString(FileName), "PNG");
}
