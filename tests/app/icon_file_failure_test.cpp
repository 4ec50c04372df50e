// What both icon writers do when a file cannot be written whole: an error for
// the user, no new file, and an existing file left as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/icns_writer.h"
#include "app/ico_writer.h"
#include "icon_test_support.h"

namespace {

using namespace icontest;

// Builds the four fixed sizes and a largest picture of LargestSize, so a case can pass a largest
// of the wrong size. Encode defaults to EncodeJpeg2000 and lets a case put a stub encoder in its
// place.
bool WriteIcns(int LargestSize, const std::string& FileName, std::string& Error,
               TJpeg2000Encoder Encode = EncodeJpeg2000) {
    const TTestIcon i16 = PatternIcon(16), i32 = PatternIcon(32), i48 = PatternIcon(48), i128 = PatternIcon(128),
                    largest = PatternIcon(LargestSize);
    return WriteIcnsFile(i16.View(), i32.View(), i48.View(), i128.View(), largest.View(), FileName, Error, Encode);
}

// The ICO writer takes six pictures and no encoder, so the only ways these cases make it fail are
// the folder and the largest size.
bool WriteIco(int LargestSize, const std::string& FileName, std::string& Error) {
    const TTestIcon i16 = PatternIcon(16), i32 = PatternIcon(32), i48 = PatternIcon(48), i64 = PatternIcon(64),
                    i128 = PatternIcon(128), largest = PatternIcon(LargestSize);
    return WriteIcoFile(i16.View(), i32.View(), i48.View(), i64.View(), i128.View(), largest.View(), FileName, Error);
}

// Stub encoder that fails with its own text. The case expects "encoder broke" inside the reported
// error, so the writer has to pass the encoder's message on.
bool FailingEncoder(const TIconPixels&, TStream&, std::string& Error) {
    Error = "encoder broke";
    return false;
}

// Reports success but writes no bytes. The case still expects an error naming "JPEG 2000", so the
// writer must check what the encoder produced rather than trust its return value.
bool EmptyEncoder(const TIconPixels&, TStream&, std::string&) { return true; }

using Writer = std::function<bool(int LargestSize, const std::string& FileName, std::string& Error)>;

// One row of the suite. Name becomes the test's name through the instantiation's lambda, so each
// must be unique and usable as an identifier. ErrorPart is a substring looked for in the error,
// not the whole message.
struct FailureCase {
    std::string Name;
    Writer Write;
    int LargestSize;
    bool FolderExists;  // then an older file stands at the target
    std::string ErrorPart;
};

class IconFileFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(IconFileFailureTest, ReportsAnErrorAndLeavesNoNewFile) {
    const FailureCase& c = GetParam();
    TTempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    // When FolderExists is false, the target lies inside a "missing" subfolder that nothing
    // creates, so opening the file for writing fails.
    const std::string target = dir.File(c.FolderExists ? "icon" : "missing/icon");
    // The temporary stream closes at the end of this statement, so "old" is on disk before the
    // writer runs.
    if (c.FolderExists) std::ofstream(target) << "old";
    std::string error;
    EXPECT_FALSE(c.Write(c.LargestSize, target, error));
    EXPECT_NE(error.find(c.ErrorPart), std::string::npos) << error;
    if (c.FolderExists) {
        std::ifstream in(target);
        // The older file must keep its bytes exactly, so the writer may not truncate it before the
        // new content is known to be whole.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
        // Only "icon" may remain: a temporary file left beside it after the failure would fail
        // this check.
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"icon"});
    } else {
        // Nothing may appear at all, not even the "missing" folder.
        EXPECT_TRUE(dir.Names().empty());
    }
}

// Adapts WriteIcns with a fixed encoder to the Writer signature; the inner lambda captures Encode
// by value, so it outlives this call.
const auto IcnsWith = [](TJpeg2000Encoder Encode) {
    return [Encode](int s, const std::string& f, std::string& e) { return WriteIcns(s, f, e, Encode); };
};

// The two "LargestOfAnotherSize" rows pass 128 and 1 where 256 is wanted, and expect the error to
// name the "256-pixel" size.
INSTANTIATE_TEST_SUITE_P(
    Cases, IconFileFailureTest,
    ::testing::Values(
        FailureCase{"IcnsIntoMissingFolder", IcnsWith(EncodeJpeg2000), 256, false, "No such file or directory."},
        FailureCase{"IcoIntoMissingFolder", WriteIco, 256, false, "No such file or directory."},
        FailureCase{"IcnsEncoderFails", IcnsWith(FailingEncoder), 256, true, "encoder broke"},
        FailureCase{"IcnsEncoderWritesNothing", IcnsWith(EmptyEncoder), 256, true, "JPEG 2000"},
        FailureCase{"IcnsLargestOfAnotherSize", IcnsWith(EncodeJpeg2000), 128, true, "256-pixel"},
        FailureCase{"IcoLargestOfAnotherSize", WriteIco, 1, true, "256-pixel"}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
