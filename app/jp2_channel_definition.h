// Adding a channel-definition box to the header of a finished JP2 file.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// One entry of the box: which component, what it holds and what it belongs to.
struct TJp2Channel {
    std::uint16_t Index;        // component number in the codestream
    std::uint16_t Type;         // 0 colour, 1 opacity, 2 premultiplied opacity
    std::uint16_t Association;  // 1-based colour it stands for, 0 for the whole image
};

enum : std::uint16_t { jp2ChannelColour = 0, jp2ChannelOpacity = 1 };
enum : std::uint16_t { jp2AssocWholeImage = 0, jp2AssocRed = 1, jp2AssocGreen = 2, jp2AssocBlue = 3 };

// Appends a "cdef" box listing Channels at the end of the file's "jp2h" box and
// grows that box's length to cover it. False, leaving Jp2File unchanged, when
// the top-level boxes are not well formed or there is no header box.
bool AddChannelDefinition(std::vector<std::uint8_t>& Jp2File, std::span<const TJp2Channel> Channels);
