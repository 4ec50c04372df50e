#include "platform/codec/xbm_extent.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "platform/codec/sequential_bytes.h"

namespace {

// The reader reads into a buffer of 300 bytes, a line at a time: at most 299
// characters and the zero that ends them.
constexpr std::size_t PieceLength = 299;
// It looks for the size no further than this into the file.
constexpr std::size_t SizeReach = 4096;
constexpr unsigned LargestSide = 32767;

// A file's lines as the reader gets them, a line longer than a piece in
// pieces, each byte looked at once. The piece before is kept.
class TXbmPieces {
public:
    explicit TXbmPieces(const TBytesAt& File) : FBytes(File) {}

    // False at the end of the file; a piece is never empty.
    bool Next() {
        FBefore.swap(FPiece);
        FPiece.clear();
        while (FPiece.size() < PieceLength) {
            const std::span<const std::uint8_t> ahead = FBytes.Ahead();
            if (ahead.empty()) break;
            const std::size_t room = std::min(PieceLength - FPiece.size(), ahead.size());
            const auto* newline = static_cast<const std::uint8_t*>(std::memchr(ahead.data(), '\n', room));
            const std::size_t taken = newline ? static_cast<std::size_t>(newline - ahead.data()) + 1 : room;
            FPiece.append(reinterpret_cast<const char*>(ahead.data()), taken);
            FBytes.Consume(taken);
            if (newline) break;
        }
        return !FPiece.empty();
    }
    std::string_view Piece() const { return FPiece; }
    std::string_view Before() const { return FBefore; }

private:
    TSequentialBytes FBytes;
    std::string FPiece, FBefore;
};

bool IsBlank(char C) { return C == ' ' || C == '\t'; }
bool IsSpace(char C) { return IsBlank(C) || C == '\n' || C == '\v' || C == '\f' || C == '\r'; }
bool IsNameCharacter(char C) {
    return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_' || C == '.';
}
bool IsHexDigit(char C) { return (C >= '0' && C <= '9') || (C >= 'a' && C <= 'f') || (C >= 'A' && C <= 'F'); }

std::size_t SkipWhile(std::string_view Text, std::size_t At, bool (*Skipped)(char)) {
    while (At < Text.size() && Skipped(Text[At])) ++At;
    return At;
}

// A side written in decimal as the toolkit's conversion reads it: spaces
// around it, a sign before it, and whatever follows a zero byte are allowed.
// 0 for anything else, and for a side the reader refuses.
unsigned SideNumber(std::string_view Text) {
    std::size_t at = SkipWhile(Text, 0, &IsSpace);
    const bool negative = at < Text.size() && Text[at] == '-';
    if (at < Text.size() && (Text[at] == '-' || Text[at] == '+')) ++at;
    unsigned side = 0;
    const auto [digitsEnd, error] = std::from_chars(Text.data() + at, Text.data() + Text.size(), side);
    if (error != std::errc() || negative || side > LargestSide) return 0;
    at = SkipWhile(Text, static_cast<std::size_t>(digitsEnd - Text.data()), &IsSpace);
    return at == Text.size() || Text[at] == '\0' ? side : 0;
}

// The side a "#define NAME NUMBER" line gives.
unsigned DefinedSide(std::string_view Piece) {
    // The reader takes the piece's last character for the line's end.
    const std::string_view line = Piece.substr(0, Piece.size() - 1);
    constexpr std::string_view define = "#define";
    if (!line.starts_with(define)) return 0;
    std::size_t at = SkipWhile(line, define.size(), &IsBlank);
    at = SkipWhile(line, at, &IsNameCharacter);
    return SideNumber(line.substr(SkipWhile(line, at, &IsBlank)));
}

// The width and height as the reader finds them, the pieces then at the line
// after the height's; false where it finds none.
bool ReadSize(TXbmPieces& Pieces, unsigned& Width, unsigned& Height) {
    std::size_t read = 0;
    do {
        // A line that fills the reader's buffer tells it the file is no C source.
        if (!Pieces.Next() || Pieces.Piece().size() >= PieceLength) return false;
        read += Pieces.Piece().size();
        if (read >= SizeReach) return false;
    } while (Pieces.Piece()[0] != '#');
    Width = DefinedSide(Pieces.Piece());
    Height = Pieces.Next() ? DefinedSide(Pieces.Piece()) : 0;
    return Width > 0 && Height > 0;
}

// Where the reader finds the next number in Piece from From on: a "0x" before
// any zero byte, which ends the text for it.
std::size_t NextNumber(std::string_view Piece, std::size_t From) {
    return Piece.substr(0, Piece.find('\0')).find("0x", From);
}

// A number the reader takes needs its two hex digits in the same piece.
bool NumberTaken(std::string_view Piece, std::size_t At) {
    return At != std::string_view::npos && At + 3 < Piece.size();
}

bool IsShortWord(std::string_view Piece, std::size_t At) {
    return At + 5 < Piece.size() && IsHexDigit(Piece[At + 4]) && IsHexDigit(Piece[At + 5]);
}

// Whether the reader, having looked for numbers in Before from From on
// (npos: not at all), loses one split between Before and After, the next
// piece: a "0x" that starts in Before and the two hex digits after it, which
// a reader of whole lines would take. (A piece that ends its line ends with
// its end, no hex digit.)
bool NumberSplit(std::string_view Before, std::size_t From, std::string_view After) {
    if (Before.size() < PieceLength || From >= Before.size() || Before.find('\0') != std::string_view::npos)
        return false;
    const std::size_t start = std::max(From, Before.size() - 3);
    const std::string across = std::string(Before.substr(start)) + std::string(After.substr(0, 3));
    const std::size_t at = across.find("0x");
    return at < Before.size() - start && at + 3 < across.size() && IsHexDigit(across[at + 2]) &&
           IsHexDigit(across[at + 3]);
}

}  // namespace

TXbmBits XbmBitsHeld(const TBytesAt& File) {
    TXbmPieces pieces(File);
    unsigned width = 0, height = 0;
    if (!ReadSize(pieces, width, height)) return xbWhole;
    const std::uint64_t needed = std::uint64_t{(width + 7) / 8} * height;
    std::uint64_t taken = 0, split = 0;
    std::string_view piece;
    // Where the reader looks for the next number, and from where it looked.
    std::size_t at = std::string_view::npos, from = std::string_view::npos;
    for (;;) {
        if (!NumberTaken(piece, at)) {
            // The file holds what the reader would have taken but for the split numbers.
            if (!pieces.Next()) return taken + split >= needed ? xbSplitNumbers : xbCutShort;
            piece = pieces.Piece();
            if (NumberSplit(pieces.Before(), from, piece)) ++split;
            from = 0;
            at = NextNumber(piece, from);
            continue;
        }
        // A "0x" without two hex digits makes the reader give up.
        if (!IsHexDigit(piece[at + 2]) || !IsHexDigit(piece[at + 3])) return xbWhole;
        if (taken == 0 && IsShortWord(piece, at)) return xbWords;
        if (++taken == needed) return split > 0 ? xbSplitNumbers : xbWhole;
        from = at + 2;
        at = NextNumber(piece, from);
    }
}
