/*
 * Checks PackIconChannel, the run-length packer for icns channel planes. A table of inputs is
 * compared with their exact packed bytes, and mixed and worst-case planes are checked by a round
 * trip through Unpack. In the packed form, a header byte below 128 is followed by header + 1
 * literal bytes, and a header of 128 or more repeats the next byte header - 125 times. A run
 * therefore covers 3 to 130 bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/icns_pack.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::uint8_t A = 'A', B = 'B', C = 'C', D = 'D';

// The reading side of the run-length scheme.
Bytes Unpack(const Bytes& packed) {
    Bytes out;
    for (std::size_t i = 0; i < packed.size();) {
        const std::uint8_t c = packed[i++];
        // Example: header 1 copies the two literal bytes that follow it.
        if (c < 128) {
            out.insert(out.end(), packed.begin() + static_cast<std::ptrdiff_t>(i),
                       packed.begin() + static_cast<std::ptrdiff_t>(i + c + 1));
            i += c + 1u;
        } else {
            // Header 128 gives a run of 3 and 255 gives a run of 130. at() throws if the count
            // byte is missing.
            out.insert(out.end(), c - 125u, packed.at(i++));
        }
    }
    return out;
}

Bytes Repeat(std::size_t n, std::uint8_t v) { return Bytes(n, v); }

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// 0, 1, ..., 255, 0, 1, ...: no two neighbours alike.
Bytes Counting(std::size_t n, std::size_t from = 0) {
    Bytes out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(from + i);
    return out;
}

struct PackCase {
    std::string Name;
    Bytes Plane;
    Bytes Packed;
};

class PackIconChannelTest : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackIconChannelTest, PacksAsTheSchemeSays) {
    const PackCase& c = GetParam();
    EXPECT_EQ(PackIconChannel(c.Plane), c.Packed);
}

// Worked numbers: 131 A is a run of 130 (255) plus a literal of one (0). 256 zeros are 130 plus
// 126, giving headers 255 and 251. 300 counting bytes go out as literals of 128, 128 and 43 bytes,
// then the last byte alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackIconChannelTest,
    ::testing::Values(
        PackCase{"Empty", {}, {}},
        PackCase{"SingleByte", {A}, {0, A}},
        PackCase{"ThreeEqualAreARun", {A, A, A}, {128, A}},
        PackCase{"TwoEqualThenOtherStayLiteral", {A, A, B}, {1, A, A, 0, B}},
        PackCase{"TwoEqualEndingThePlane", {A, A}, {0, A, 0, A}},
        PackCase{"LiteralStopsOneShortOfFourEqual", {A, B, C, D, D, D, D}, {1, A, B, 0, C, 129, D}},
        PackCase{"ThreeEqualInsideALiteralStayInIt", {A, B, B, B, C}, {3, A, B, B, B, 0, C}},
        PackCase{"RunsSplitAt130", Repeat(131, A), {255, A, 0, A}},
        PackCase{"RunRemainderOfThreeIsARun", Repeat(133, A), {255, A, 128, A}},
        PackCase{"TransparentSixteenPixelPlane", Repeat(256, 0), {255, 0, 251, 0}},
        PackCase{"NoRepeatsGoOutIn128ByteLiteralsThenTheLastByteAlone", Counting(300),
                 Concat({{127}, Counting(128), {127}, Counting(128, 128), {42}, Counting(43), {0, 43}})}),
    [](const auto& info) { return info.param.Name; });

// The round trip must give back the plane exactly, and the packed form may be no longer than twice
// the plane.
TEST(PackIconChannel, UnpacksToTheInputAndAtMostDoubles) {
    // Mixed stretches: runs of every length up to past 130, with literals between.
    Bytes plane;
    // Lengths run 1, 4, ..., 139. Each run's value len differs from the separating byte len + 1,
    // and that byte differs from the next run's value len + 3, so neighbouring stretches never
    // merge.
    for (std::size_t len = 1; len <= 140; len += 3) {
        Bytes run = Repeat(len, static_cast<std::uint8_t>(len));
        plane.insert(plane.end(), run.begin(), run.end());
        plane.push_back(static_cast<std::uint8_t>(len + 1));
    }
    const Bytes packed = PackIconChannel(plane);
    EXPECT_EQ(Unpack(packed), plane);
    EXPECT_LE(packed.size(), 2 * plane.size());
    // The worst case for the stretch rule: one lone byte before each run of four.
    const Bytes worst = Concat({{A}, Repeat(4, B), {C}, Repeat(4, D), {A}, Repeat(4, B)});
    EXPECT_EQ(Unpack(PackIconChannel(worst)), worst);
}

}  // namespace
