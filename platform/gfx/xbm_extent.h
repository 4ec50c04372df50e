// Inside the codec: whether an X bitmap file (XBM, a piece of C source) holds
// all its bits. The toolkit's reader shows one cut short without a word, the
// missing rows white.
#pragma once

#include <cstddef>
#include <cstdint>

// False when the file in Data holds fewer bytes, written "0x" and two hex
// digits, than its size needs. Its width and height are the numbers that end
// its first two "#define" lines, and the bytes follow them, as the toolkit's
// reader takes them; a row takes whole bytes. True for a file whose size it
// cannot read: the toolkit's reader refuses that.
bool XbmBitsComplete(const std::uint8_t* Data, std::size_t Size);
