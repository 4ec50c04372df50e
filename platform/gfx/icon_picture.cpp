#include "platform/gfx/icon_picture.h"

#include <vector>

#include "platform/gfx/icns_reader.h"
#include "platform/gfx/ico_reader.h"
#include "platform/gfx/jp2_codec.h"
#include "platform/gfx/png_header.h"
#include "platform/gfx/qt_reading.h"

namespace {

// A PNG or JPEG 2000 file inside an icon file; anything else is not read.
QImage DecodeEmbeddedPicture(const std::uint8_t* Data, std::size_t Size) {
    if (IsJp2Data(Data, Size)) return DecodeJp2Image(Data, Size, 0);
    return IsPngData(Data, Size) ? ReadPictureFromBytes(Data, Size) : QImage();
}

QImage DecodeIcnsFile(const std::uint8_t* Data, std::size_t Size) {
    std::vector<TIcnsElement> elements;
    if (!RankIcnsElements(Data, Size, elements)) return {};
    // Only older kinds of element: the toolkit's reader takes the first.
    if (elements.empty()) return ReadPictureFromBytes(Data, Size);
    for (const TIcnsElement& element : elements) {
        QImage image = element.Kind == TIcnsElement::ekPackedPlanes ? DecodeIcnsPlanes(element)
                                                                    : DecodeEmbeddedPicture(element.Data, element.Size);
        if (!image.isNull()) return image;
    }
    return {};
}

QImage DecodeIcoFile(const std::uint8_t* Data, std::size_t Size) {
    std::vector<TIcoEntry> entries;
    if (!RankIcoEntries(Data, Size, entries)) return {};
    for (const TIcoEntry& entry : entries) {
        if (entry.Png) {
            QImage image = ReadPictureFromBytes(entry.Data, entry.Size);
            if (!image.isNull()) return image;
            continue;
        }
        // The toolkit's reader only for the kinds ours does not read: it
        // ignores the mask of 24- and 32-bit rows and trusts the directory's
        // size over the header's.
        QImage image =
            IsPlainIcoBitmap(entry) ? DecodeIcoBitmap(entry) : ReadPictureFromBytes(Data, Size, entry.Index);
        if (!image.isNull()) return image;
    }
    return {};
}

}  // namespace

bool IsIconFileData(const std::uint8_t* Data, std::size_t Size) {
    return IsIcnsData(Data, Size) || IsIcoData(Data, Size);
}

QImage DecodeIconFile(const std::uint8_t* Data, std::size_t Size) {
    return IsIcnsData(Data, Size) ? DecodeIcnsFile(Data, Size) : DecodeIcoFile(Data, Size);
}
