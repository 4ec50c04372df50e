/*
 * Tests the stream classes. It covers an in-memory stream's integer and string writes, reads,
 * seeking and resizing, and a file stream's creation and the errors it raises for each mode. It
 * also checks that a file stream still works when its file lands on descriptor 0, and that copying
 * with a count of zero copies the whole source. Temporary files come from mkstemp and are unlinked
 * once each check has read them back.
 */
#include "platform/rtl/streams.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "platform/rtl/sysutils.h"

namespace {
TEST(MemoryStream, ReadWriteSeek) {
    TMemoryStream m;
    m.WriteInt32LE(-2);
    m.WriteString("abc");
    // The four bytes of the 32-bit integer plus the three bytes of "abc" give 7, so the string is
    // written with no length prefix and no terminator.
    EXPECT_EQ(m.Size(), 7);
    m.SetPosition(0);
    EXPECT_EQ(m.ReadInt32LE(), -2);
    EXPECT_EQ(m.ReadByte(), 'a');
    // Five of the seven bytes have been read, leaving "bc".
    EXPECT_EQ(m.Remaining(), 2);
    char buf[4];
    EXPECT_EQ(m.Read(buf, 4), 2);  // short read reports what it got
    // Unlike Read, ReadBuffer wants the whole count and raises EReadError when the stream is
    // already at its end.
    EXPECT_THROW(m.ReadBuffer(buf, 1), EReadError);
    // Seeking -1 from the end lands on the last byte, 'c'.
    m.Seek(-1, soEnd);
    EXPECT_EQ(m.ReadByte(), 'c');
    // Shrinking to 2 bytes while the position sits at 7 pulls the position back to the new end.
    m.SetSize(2);
    EXPECT_EQ(m.Position(), 2);
}

TEST(FileStream, CreateWriteReadAndErrors) {
    char path[] = "/tmp/glyphary_streamXXXXXX";
    // mkstemp fills in the XXXXXX in place and creates the file. Only the name is needed, so the
    // descriptor is closed at once.
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        // The inner scope destroys the stream before LoadFromFile reads the file back.
        TFileStream f(path, fmCreate);
        f.WriteString("hello");
    }
    TMemoryStream m;
    m.LoadFromFile(path);
    EXPECT_EQ(m.DataString(), "hello");
    unlink(path);
    // For a missing directory, opening for read raises EFOpenError and creating raises
    // EFCreateError.
    EXPECT_THROW(TFileStream("/nonexistent/dir/x", fmOpenRead), EFOpenError);
    EXPECT_THROW(TFileStream("/nonexistent/dir/x", fmCreate), EFCreateError);
    EXPECT_THROW(TFileStream("/tmp", fmOpenRead), EFOpenError);  // a folder is not a file
}

// Closes standard input for its life, so that the next file opened gets
// descriptor 0, as in a program started with its input closed.
class TStandardInputClosed {
public:
    // dup keeps a copy of the real standard input before descriptor 0 is closed. The destructor
    // puts that copy back on 0 with dup2 and then drops it, and copying is deleted so that this
    // happens only once.
    TStandardInputClosed() : FSaved(dup(0)) { close(0); }
    ~TStandardInputClosed() {
        dup2(FSaved, 0);
        close(FSaved);
    }
    TStandardInputClosed(const TStandardInputClosed&) = delete;
    TStandardInputClosed& operator=(const TStandardInputClosed&) = delete;

private:
    int FSaved;
};

TEST(FileStream, OpensInEveryModeOnDescriptorZero) {
    struct TCase {
        const char* Name;
        std::uint16_t Mode;
        const char* Written;  // nullptr: the stream reads instead
        const char* Contents;  // of the file afterwards
    };
    // Every file starts as "before". fmCreate empties it, leaving "new". The write modes overwrite
    // from the start without truncating, so "AB" gives "ABfore" and "xyz" gives "xyzore".
    const TCase cases[] = {
        {"create", fmCreate, "new", "new"},
        {"read", fmOpenRead, nullptr, "before"},
        {"write", fmOpenWrite, "AB", "ABfore"},
        {"read and write", fmOpenReadWrite, "xyz", "xyzore"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        char path[] = "/tmp/glyphary_streamXXXXXX";
        const int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, "before", 6), 6);
        close(fd);
        std::string read;
        {
            // With 0 closed, the stream's own open gets descriptor 0, and each mode must still
            // read or write through it.
            TStandardInputClosed closed;
            try {
                TFileStream f(path, c.Mode);
                if (c.Written) {
                    f.WriteString(c.Written);
                } else {
                    read.resize(6);
                    // The string is cut to the count that Read reports, so a short read shows up
                    // as a mismatch with "before".
                    read.resize(static_cast<std::size_t>(f.Read(read.data(), 6)));
                }
            } catch (const Exception& e) {
                ADD_FAILURE() << e.Message();
            }
        }
        if (!c.Written) {
            EXPECT_EQ(read, c.Contents);
        }
        TMemoryStream m;
        m.LoadFromFile(path);
        EXPECT_EQ(m.DataString(), c.Contents);
        unlink(path);
    }
}

TEST(Stream, CopyFromWholeSource) {
    TStringStream src("0123456789");
    // The position of 5 shows that a count of 0 ignores the current position and copies from the
    // start.
    src.SetPosition(5);
    TMemoryStream dst;
    EXPECT_EQ(dst.CopyFrom(src, 0), 10);  // 0 copies everything from the start
    EXPECT_EQ(dst.DataString(), "0123456789");
}
}  // namespace
