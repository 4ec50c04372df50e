// Inside the codec: whether an X bitmap file (XBM, a piece of C source) holds
// all its bits as the toolkit's reader takes them. That reader shows one cut
// short without a word, the missing rows white.
#pragma once

#include <cstddef>
#include <cstdint>

// False when the toolkit's reader takes fewer numbers from the file in Data
// than its size needs: a row takes whole bytes, or whole 16-bit words in the
// older form whose numbers have four hex digits (0x1234, of which the reader
// keeps the first two). The file is read as that reader reads it: in lines of
// at most 299 characters, a longer line in pieces that lose a number split
// between them; the width from the first line that starts with "#", the
// height from the next. True for a file whose size or numbers that reader
// refuses.
bool XbmBitsComplete(const std::uint8_t* Data, std::size_t Size);
