/*
 * Inserts a JP2 "cdef" box into the header box of an encoded file, in place. AddChannelDefinition
 * walks the top-level boxes, taking each length from the 32-bit field, the 64-bit extended field,
 * or the rest of the file. It stops at the first "jp2h" box, appends the built box at that box's
 * end and rewrites its 32-bit length. A malformed length, or the lack of a header box, returns
 * false before any byte changes.
 */
#include "app/jp2_channel_definition.h"

#include <cstring>
#include <limits>

namespace {

constexpr std::size_t BoxHeaderSize = 8;
constexpr std::size_t ExtendedBoxHeaderSize = 16;
constexpr std::uint32_t ExtendedLengthMark = 1;
constexpr std::uint32_t LengthToEndMark = 0;

std::uint64_t ReadBE(const std::uint8_t* p, int bytes) {
    std::uint64_t v = 0;
    // bytes is at most 8, so the value fits in 64 bits.
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

void WriteBE(std::uint8_t* p, std::uint64_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i, v >>= 8) p[i] = static_cast<std::uint8_t>(v);
}

void AppendBE(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
    out.resize(out.size() + static_cast<std::size_t>(bytes));
    WriteBE(out.data() + out.size() - static_cast<std::size_t>(bytes), v, bytes);
}

std::vector<std::uint8_t> ChannelDefinitionBox(std::span<const TJp2Channel> Channels) {
    std::vector<std::uint8_t> box;
    // Length is the 8-byte header, a 2-byte count and 6 bytes per channel: four channels give 34.
    AppendBE(box, BoxHeaderSize + 2 + Channels.size() * 6, 4);
    box.insert(box.end(), {'c', 'd', 'e', 'f'});
    AppendBE(box, Channels.size(), 2);
    for (const TJp2Channel& c : Channels) {
        AppendBE(box, c.Index, 2);
        AppendBE(box, c.Type, 2);
        AppendBE(box, c.Association, 2);
    }
    return box;
}

}  // namespace

bool AddChannelDefinition(std::vector<std::uint8_t>& Jp2File, std::span<const TJp2Channel> Channels) {
    // The channel count is written in 2 bytes, so more than 65535 cannot be stored.
    if (Channels.size() > std::numeric_limits<std::uint16_t>::max()) return false;
    std::size_t pos = 0;
    // The walk stops when fewer than 8 bytes remain; if no header box was found, the result is
    // false.
    while (Jp2File.size() - pos >= BoxHeaderSize) {
        std::uint8_t* head = Jp2File.data() + pos;
        const std::uint32_t mark = static_cast<std::uint32_t>(ReadBE(head, 4));
        const bool extended = mark == ExtendedLengthMark;
        if (extended && Jp2File.size() - pos < ExtendedBoxHeaderSize) return false;
        // Mark 0 means the box runs to the end of the file.
        const std::uint64_t length = mark == LengthToEndMark ? Jp2File.size() - pos
                                     : extended              ? ReadBE(head + BoxHeaderSize, 8)
                                                             : mark;
        const std::size_t headerSize = extended ? ExtendedBoxHeaderSize : BoxHeaderSize;
        // A length below the header size, including an extended length of 0, would stall or
        // misalign the walk; a length past the end would read outside the file.
        if (length < headerSize || length > Jp2File.size() - pos) return false;
        if (std::memcmp(head + 4, "jp2h", 4) == 0) {
            // Encoders write the header box with a plain 32-bit length.
            const std::vector<std::uint8_t> box = ChannelDefinitionBox(Channels);
            const std::uint64_t grown = length + box.size();
            // mark != length rejects extended and run-to-end header boxes, whose 32-bit field is
            // not the real length; the grown length must still fit that field.
            if (mark != length || grown > std::numeric_limits<std::uint32_t>::max()) return false;
            // The length is rewritten through head before the insert, because the insert can
            // reallocate the vector and leave head dangling.
            WriteBE(head, grown, 4);
            // The box goes right after the header box's last byte, so it becomes that box's last
            // child.
            Jp2File.insert(Jp2File.begin() + static_cast<std::ptrdiff_t>(pos + length), box.begin(), box.end());
            return true;
        }
        pos += static_cast<std::size_t>(length);
    }
    return false;
}
