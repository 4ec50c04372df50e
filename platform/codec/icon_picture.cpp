#include "platform/codec/icon_picture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <set>
#include <utility>
#include <vector>

#include "platform/codec/codec.h"
#include "platform/codec/icns_reader.h"
#include "platform/codec/ico_reader.h"
#include "platform/codec/jp2_codec.h"
#include "platform/codec/pixel_limit.h"
#include "platform/codec/png_header.h"
#include "platform/codec/qt_reading.h"

namespace {

thread_local std::uint64_t ElementDecodes = 0;

// In pixels decoded: what a try costs however small its element (a reader,
// its header, its tables), and the failed work of a size class that never
// stops a try.
constexpr std::uint64_t DecoderSetupCharge = 64 * 64;
constexpr std::uint64_t FloorOfWork = 1024 * 1024;

// Bounds the work of the elements that fail, however many a file lists: a
// span of bytes that failed is not tried again (directory entries may share
// one), and each failure is charged its pixels, or a decoder's setup when that
// is more. Tries fall in size classes by powers of two of their own pixels,
// not of their charge: else every element up to a setup's size would share
// one class, and damaged 64 x 64 ones would shut out a sound 32 x 32. A
// class is tried while its failures have cost less than the floor of work,
// or while this try keeps them within about twice the class's largest
// picture. The floor lets a file whose first depths of one size are damaged
// open at that size; the share stops the failures of large elements after a
// few of them. Each class has its own, so a small sound element is still
// reached after many damaged large ones. The shares together come to a few
// times the largest element; the floor adds at most about eighteen decodes
// of a 1024 x 1024 picture (the classes below 2^18 pixels it raises, each
// failure of them charged a setup at least).
class TTryBudget {
public:
    // Decode() for the element in Data, which its header says has Pixels
    // pixels (0: refused from the header); null when it fails or is not tried.
    template <class TDecode>
    QImage Try(const std::uint8_t* Data, std::size_t Size, std::uint64_t Pixels, TDecode Decode) {
        if (Pixels == 0 || Pixels > std::uint64_t(MaxDecodedPixels) || FFailed.count({Data, Size})) return {};
        const std::uint64_t charge = std::max(Pixels, DecoderSetupCharge);
        const auto sizeClass = static_cast<std::size_t>(std::bit_width(Pixels) - 1);
        const std::uint64_t classTop = std::uint64_t(2) << sizeClass;
        std::uint64_t& spent = FSpent[sizeClass];
        if (spent >= FloorOfWork && spent + charge > 2 * classTop) return {};
        ++ElementDecodes;
        QImage image = Decode();
        if (image.isNull()) {
            FFailed.insert({Data, Size});
            spent += charge;
        }
        return image;
    }

private:
    std::set<std::pair<const std::uint8_t*, std::size_t>> FFailed;
    std::array<std::uint64_t, 64> FSpent{};
};

// A PNG or JPEG 2000 file inside an icon file, of the pixels its header tells;
// 0 for anything else, or one its decoder refuses from the header.
std::uint64_t EmbeddedPicturePixels(const std::uint8_t* Data, std::size_t Size) {
    std::uint32_t pngWidth = 0, pngHeight = 0;
    if (ReadPngSize(Data, Size, pngWidth, pngHeight)) return std::uint64_t(pngWidth) * pngHeight;
    int width = 0, height = 0;
    if (IsJp2Data(Data, Size) && ReadDecodableJp2Size(Data, Size, width, height))
        return std::uint64_t(width) * std::uint64_t(height);
    return 0;
}

QImage DecodeEmbeddedPicture(const std::uint8_t* Data, std::size_t Size) {
    if (IsJp2Data(Data, Size)) return DecodeJp2Image(Data, Size, 0);
    return IsPngData(Data, Size) ? ReadPictureFromBytes(Data, Size) : QImage();
}

QImage DecodeIcnsFile(const std::uint8_t* Data, std::size_t Size) {
    std::vector<TIcnsElement> elements;
    if (!RankIcnsElements(Data, Size, elements)) return {};
    // Only older kinds of element: the toolkit's reader takes the first.
    if (elements.empty()) return ReadPictureFromBytes(Data, Size);
    TTryBudget budget;
    for (const TIcnsElement& element : elements) {
        const bool planes = element.Kind == TIcnsElement::ekPackedPlanes;
        const std::uint64_t pixels =
            planes ? std::uint64_t(element.Side) * element.Side : EmbeddedPicturePixels(element.Data, element.Size);
        QImage image = budget.Try(element.Data, element.Size, pixels, [&] {
            return planes ? DecodeIcnsPlanes(element) : DecodeEmbeddedPicture(element.Data, element.Size);
        });
        if (!image.isNull()) return image;
    }
    return {};
}

// The toolkit's reader only for the kinds ours does not read: it ignores the
// mask of 24- and 32-bit rows and trusts the directory's size over the header's.
QImage DecodeIcoBitmapEntry(const std::uint8_t* Data, std::size_t Size, const TIcoEntry& Entry) {
    return IsPlainIcoBitmap(Entry) ? DecodeIcoBitmap(Entry) : ReadPictureFromBytes(Data, Size, Entry.Index);
}

QImage DecodeIcoFile(const std::uint8_t* Data, std::size_t Size) {
    std::vector<TIcoEntry> entries;
    if (!RankIcoEntries(Data, Size, entries)) return {};
    TTryBudget budget;
    for (const TIcoEntry& entry : entries) {
        QImage image = budget.Try(entry.Data, entry.Size, entry.Pixels, [&] {
            return entry.Png ? ReadPictureFromBytes(entry.Data, entry.Size) : DecodeIcoBitmapEntry(Data, Size, entry);
        });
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

std::uint64_t IconElementDecodes() { return ElementDecodes; }
