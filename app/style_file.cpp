#include "app/style_file.h"

#include <bit>
#include <cstdint>

#include "platform/codec/codec.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_bitmap.h"

namespace {

constexpr int RecordCount = 8;
constexpr int BuiltRecord = 6;  // the seventh
constexpr std::int64_t HeaderEntrySize = 12;

// A count or length read from the file, refused when the stream holds fewer
// than Count x Unit bytes after it.
std::int64_t ReadCount(TStream& Stream, std::int64_t Unit) {
    const std::int64_t count = Stream.ReadInt32LE();
    if (count < 0 || count > Stream.Remaining() / Unit) throw EReadError("Style file length out of range");
    return count * Unit;
}

float ReadSingle(TStream& Stream) { return std::bit_cast<float>(Stream.ReadInt32LE()); }

// A layer picture larger than this on a side is refused before it is
// decoded: the icon shows 256 x 256 of it, and a far larger one costs seconds
// and hundreds of megabytes at every recompute.
constexpr int LargestLayerSide = 1024;

// Consumes one layer; with Build, answers its decoded picture, or nullptr when
// the layer is absent. With Build, EReadError for a picture that is larger
// than LargestLayerSide on a side or does not decode: the style is damaged.
TOwned<TsxBitmap> LoadLayer(TStream& Stream, bool Build) {
    if (Stream.ReadInt32LE() == 0) return nullptr;
    std::string name;
    ReadStreamString(name, Stream);
    const std::int64_t size = ReadCount(Stream, 1);
    if (!Build) {
        Stream.Seek(size, soCurrent);
        return nullptr;
    }
    TMemoryStream picture;
    picture.CopyFrom(Stream, size);
    int width = 0, height = 0;
    if (!TImageSource::FromData(picture.Bytes()).GetImageSize(width, height) || width > LargestLayerSide ||
        height > LargestLayerSide)
        throw EReadError("Style layer picture unreadable or too large");
    picture.SetPosition(0);
    TOwned<TsxBitmap> image(new TsxBitmap(1, 1));
    if (!image->LoadFromStream(picture)) throw EReadError("Style layer picture unreadable");
    return image;
}

}  // namespace

void ReadStreamString(std::string& S, TStream& Stream) {
    const std::int64_t size = ReadCount(Stream, 1);
    std::string text(static_cast<std::size_t>(size), '\0');
    Stream.ReadBuffer(text.data(), size);
    S = std::move(text);
}

std::unique_ptr<TIconStyle> LoadStyleRecord(TStream& Stream, bool Build) {
    auto style = Build ? std::make_unique<TIconStyle>() : nullptr;
    Stream.ReadInt32LE();
    for (int layer = 0; layer < StyleLayerCount; ++layer) {
        TOwned<TsxBitmap> image = LoadLayer(Stream, Build);
        if (style && image) style->SetLayer(static_cast<TStyleLayer>(layer), std::move(image));
    }
    TIconPlacement placement;
    placement.Kind = static_cast<std::uint8_t>(Stream.ReadInt32LE() & 0xFF);
    for (float& value : placement.Quad) value = ReadSingle(Stream);
    placement.ShiftX = ReadSingle(Stream);
    placement.ShiftY = ReadSingle(Stream);
    placement.Angle = ReadSingle(Stream);
    if (style) style->Placement = placement;
    return style;
}

std::unique_ptr<TIconStyle> LoadStyleFile(TStream& Stream) {
    try {
        std::string signature;
        ReadStreamString(signature, Stream);
        if (signature != StyleFileSignature) return nullptr;
        for (int i = 0; i < 4; ++i) Stream.ReadInt32LE();
        Stream.Seek(ReadCount(Stream, HeaderEntrySize), soCurrent);
        std::unique_ptr<TIconStyle> style;
        for (int record = 0; record < RecordCount; ++record) {
            auto built = LoadStyleRecord(Stream, record == BuiltRecord);
            if (built) style = std::move(built);
        }
        return style;
    } catch (const EReadError&) {
        return nullptr;
    }
}
