#include "app/icns_pack.h"

#include <algorithm>

namespace {

constexpr std::size_t MaxLiteral = 128;
constexpr std::size_t MaxRun = 130;
constexpr std::size_t MinRun = 3;
// A literal group breaks before a stretch of this many equal bytes.
constexpr std::size_t LiteralBreakRun = 4;

std::size_t EqualBytesAt(std::span<const std::uint8_t> rest) {
    std::size_t r = 1;
    while (r < rest.size() && rest[r] == rest[0]) ++r;
    return r;
}

// Offset of the first stretch of four equal bytes in rest, or rest.size() when
// there is none. Offsets past MaxLiteral + 1 all give the same literal count,
// so the search stops there.
std::size_t FirstLongRunAt(std::span<const std::uint8_t> rest) {
    if (rest.size() < LiteralBreakRun) return rest.size();
    const std::size_t last = std::min(rest.size() - LiteralBreakRun, MaxLiteral + 1);
    for (std::size_t q = 0; q <= last; ++q) {
        if (rest[q] == rest[q + 1] && rest[q] == rest[q + 2] && rest[q] == rest[q + 3]) return q;
    }
    return rest.size();
}

// Bytes to write as one literal group at the start of rest; 0 or less when a
// long run starts right there or one byte later.
std::ptrdiff_t LiteralCountAt(std::span<const std::uint8_t> rest) {
    if (rest.size() == 1) return 1;
    return static_cast<std::ptrdiff_t>(FirstLongRunAt(rest)) - 1;
}

}  // namespace

std::vector<std::uint8_t> PackIconChannel(std::span<const std::uint8_t> Src) {
    std::vector<std::uint8_t> out;
    out.reserve(Src.size() + Src.size() / MaxLiteral + 2);
    std::size_t p = 0;
    while (p < Src.size()) {
        const auto rest = Src.subspan(p);
        const std::size_t run = std::min(EqualBytesAt(rest), MaxRun);
        const std::ptrdiff_t literal = std::min<std::ptrdiff_t>(LiteralCountAt(rest), MaxLiteral);
        if (run >= MinRun) {
            out.push_back(static_cast<std::uint8_t>(run + 125));
            out.push_back(rest[0]);
            p += run;
            continue;
        }
        const std::size_t take = literal < 1 ? run : static_cast<std::size_t>(literal);
        out.push_back(static_cast<std::uint8_t>(take - 1));
        out.insert(out.end(), rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(take));
        p += take;
    }
    return out;
}
