#include "platform/codec/bmp_extent.h"

#include <algorithm>

#include "platform/codec/sequential_bytes.h"

namespace {

// Walks the codes as the reader does: a run (count, index), or an escape
// (0, code): 0 ends the row, 1 the bitmap, 2 moves on by (dx, dy), 3 .. 255
// are that many indices literally, padded to a whole 16-bit word. The reader
// writes a row of a byte an index, and cuts runs and literals short where
// they would pass the end of the first row it writes (only that row's end):
// it then reads only the indices it writes, and the codes go on from there.
// Moves stop at the last row and column.
bool RunsComplete(TSequentialBytes& Codes, const TBmpHeader& Header) {
    const std::int64_t width = Header.Width, height = Header.Height;
    const std::int64_t rowBytes = (width + 3) / 4 * 4;
    const std::int64_t end = (height - 1) * rowBytes + width;
    const bool fourBits = Header.Bits == 4;
    std::int64_t x = 0, y = 0, at = (height - 1) * rowBytes;
    // Past the last row, the rest of the picture is left as it is.
    bool leftTheRows = false;
    std::uint8_t count = 0, code = 0, skipped = 0;
    while (y < height) {
        if (!Codes.Next(count)) return leftTheRows;
        if (count > 0) {
            if (!Codes.Next(skipped)) return false;
            const std::int64_t n = std::min<std::int64_t>(count, end - at);
            x += n;
            at += n;
            continue;
        }
        if (!Codes.Next(code)) return leftTheRows;
        if (code == 1) return true;
        if (code == 0) {
            x = 0;
            ++y;
            at = (height - y - 1) * rowBytes;
        } else if (code == 2) {
            std::uint8_t dx = 0, dy = 0;
            if (!Codes.Next(dx) || !Codes.Next(dy)) return false;
            x = std::min(x + dx, width - 1);
            if (y + dy >= height) leftTheRows = true;
            y = std::min<std::int64_t>(y + dy, height - 1);
            at = (height - y - 1) * rowBytes + x;
        } else {
            const std::int64_t n = std::min<std::int64_t>(code, end - at);
            for (std::int64_t i = fourBits ? (n + 1) / 2 : n; i > 0; --i)
                if (!Codes.Next(skipped)) return false;
            // A missing pad byte only ends the codes.
            const bool padded = fourBits ? (n & 3) == 1 || (n & 3) == 2 : (n & 1) == 1;
            if (padded) Codes.Next(skipped);
            x += n;
            at += n;
        }
    }
    return true;
}

}  // namespace

bool BmpPixelsComplete(const TBytesAt& File, const TBmpHeader& Header) {
    const std::uint64_t size = File.Size();
    if (Header.PixelsAt > size) return false;
    if (Header.Coding == bmpRle8 || Header.Coding == bmpRle4) {
        TSequentialBytes codes(File);
        codes.Skip(Header.PixelsAt);  // no further than the file's end, as above
        return RunsComplete(codes, Header);
    }
    const std::uint64_t rowBytes = (std::uint64_t(Header.Width) * Header.Bits + 31) / 32 * 4;
    return std::uint64_t(Header.Height) <= (size - Header.PixelsAt) / rowBytes;
}
