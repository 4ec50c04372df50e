// Saving a whole file at once: replacing, links, permission bits, long names
// and failures.
#include "platform/rtl/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/file_modes_bind.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> NewBytes{'n', 'e', 'w'};

// Reads the whole file as bytes; a file that cannot be opened reads as an empty string.
std::string Content(const std::string& FileName) {
    std::ifstream in(FileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Returns whether saving NewBytes worked and leaves the reason in Error.
bool Save(const std::string& FileName, std::string& Error) { return WriteFileAtomically(FileName, NewBytes, Error); }

// A new file is made, and an older, longer one is replaced whole so no tail of its old bytes
// survives. Afterwards only the two named files remain.
TEST(WriteFileAtomically, MakesOrReplacesTheFileAndLeavesNothingElse) {
    TTempDir dir;
    std::string error;
    ASSERT_TRUE(Save(dir.File("made"), error)) << error;
    std::ofstream(dir.File("old")) << "older and longer";
    ASSERT_TRUE(Save(dir.File("old"), error)) << error;
    EXPECT_EQ(Content(dir.File("made")), "new");
    EXPECT_EQ(Content(dir.File("old")), "new");
    EXPECT_EQ(dir.Names().size(), 2u);
}

TEST(WriteFileAtomically, ANameAsLongAsAFileNameMayBeSaves) {
    TTempDir dir;
    // 255 characters is the longest single name common file systems take.
    for (std::size_t length : {250u, 255u}) {
        const std::string name = dir.File(std::string(length, 'n'));
        std::string error;
        EXPECT_TRUE(Save(name, error)) << length << ": " << error;
        EXPECT_EQ(Content(name), "new") << length;
    }
    EXPECT_EQ(dir.Names().size(), 2u) << "no temporary file is left";
}

// Each link keeps its stored text while the bytes go where it leads. A relative target is taken
// from the link's folder, a chain is followed to its end, and a dangling link creates the file it
// names.
TEST(WriteFileAtomically, SavingOverALinkWritesWhereItLeadsAndKeepsTheLink) {
    TTempDir dir;
    fs::create_directory(dir.File("real"));
    struct TCase {
        std::string Link;
        std::string LinksTo;  // as stored in the link
        std::string Written;  // the file that gets the bytes
    };
    const TCase cases[] = {
        {"absolute", dir.File("real/a"), dir.File("real/a")},
        {"relative", "real/b", dir.File("real/b")},
        {"chain", "relative", dir.File("real/b")},
        {"dangling", "real/c", dir.File("real/c")},
    };
    std::ofstream(dir.File("real/a")) << "old";
    std::ofstream(dir.File("real/b")) << "old";
    for (const TCase& c : cases) fs::create_symlink(c.LinksTo, dir.File(c.Link));
    for (const TCase& c : cases) {
        // The chain case writes real/b again, so the old content is put back first. real/c does
        // not exist until the dangling case makes it.
        if (fs::exists(c.Written)) std::ofstream(c.Written) << "old";
        std::string error;
        ASSERT_TRUE(Save(dir.File(c.Link), error)) << c.Link << ": " << error;
        EXPECT_TRUE(fs::is_symlink(dir.File(c.Link))) << c.Link;
        EXPECT_EQ(fs::read_symlink(dir.File(c.Link)), c.LinksTo) << c.Link;
        EXPECT_EQ(Content(c.Written), "new") << c.Link;
    }
    std::vector<std::string> real;
    for (const auto& e : fs::directory_iterator(dir.File("real"))) real.push_back(e.path().filename());
    std::sort(real.begin(), real.end());
    EXPECT_EQ(real, (std::vector<std::string>{"a", "b", "c"})) << "no temporary file is left";
}

// The mode found after saving, read-only 0444 included, equals the mode set before. Each round
// then sets 0600 so the next round can write the file.
TEST(WriteFileAtomically, AnExistingFileKeepsItsPermissionBits) {
    TTempDir dir;
    for (mode_t mode : {0600u, 0640u, 0664u, 0755u, 0444u}) {
        const std::string name = dir.File("file");
        std::ofstream(name) << "old";
        ASSERT_EQ(::chmod(name.c_str(), mode), 0);
        std::string error;
        ASSERT_TRUE(Save(name, error)) << error;
        struct stat info;
        ASSERT_EQ(::stat(name.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(Content(name), "new");
        ::chmod(name.c_str(), 0600);
    }
}

// A 64 KiB write under a 4096-byte limit must fail, report the system's reason and leave the old
// file untouched.
TEST(WriteFileAtomically, AWriteThatFailsPartWayIsReportedAndLeavesTheOldFile) {
    TTempDir dir;
    const std::string name = dir.File("file");
    std::ofstream(name) << "old";
    const std::vector<std::uint8_t> bytes(64 * 1024, 'n');
    std::string error;
    bool saved = true;
    {
        // The limit holds only inside this block, so the checks below run without it.
        TFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Set());
        saved = WriteFileAtomically(name, bytes, error);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, "File too large.") << "the system's reason";
    EXPECT_EQ(Content(name), "old");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"file"}) << "no temporary file is left";
}

// The reason is a sentence that follows one naming the file: the system's,
// and for a path through a file, the part that is one.
TEST(WriteFileAtomically, AFileThatCannotBeMadeIsReportedWithTheSystemsReasonAndLeavesNothing) {
    TTempDir dir;
    fs::create_directory(dir.File("folder"));
    fs::create_directory(dir.File("locked"));
    ::chmod(dir.File("locked").c_str(), 0555);
    std::ofstream(dir.File("plain")) << "a file";
    fs::create_symlink("loop-b", dir.File("loop-a"));
    fs::create_symlink("loop-a", dir.File("loop-b"));
    fs::create_symlink("plain/file", dir.File("through"));
    // The expected reason for any path that passes through the file plain, quoting its full path.
    const std::string plainIsAFile = "\"" + dir.File("plain") + "\" is a file, not a folder.";
    struct TCase {
        std::string Name, Reason;
        bool Denied = false;  // refused by a folder's mode
    };
    // An empty name fails with the same reason as a missing folder.
    const TCase cases[] = {
        {dir.File("missing/file"), "No such file or directory."},
        {dir.File("plain/file"), plainIsAFile},
        {dir.File("plain/deeper/file"), plainIsAFile},
        {dir.File("through"), plainIsAFile},
        {dir.File("folder"), "Is a directory."},
        {dir.File("loop-a"), "Too many levels of symbolic links."},
        {std::string(), "No such file or directory."},
        {dir.File("locked/file"), "Permission denied.", true},
    };
    // Cleared when the permission row cannot be checked, so the test ends skipped instead of
    // passed.
    bool modesBind = true;
    for (const TCase& c : cases) {
        std::string error;
        bool saved = true;
        {
            // Made per case and held only around the save. A denied case is skipped when Binds
            // reports that a folder's mode would not refuse this process.
            const TFileModesBind modes;
            if (c.Denied && !modes.Binds()) {
                modesBind = false;
                continue;
            }
            saved = Save(c.Name, error);
        }
        EXPECT_FALSE(saved) << c.Name;
        EXPECT_EQ(error, c.Reason) << c.Name;
    }
    // No failed save may leave a file: the directory holds exactly what the test made, and both
    // folders stay empty.
    std::vector<std::string> names = dir.Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"folder", "locked", "loop-a", "loop-b", "plain", "through"}));
    EXPECT_TRUE(fs::is_empty(dir.File("folder")));
    EXPECT_TRUE(fs::is_empty(dir.File("locked")));
    ::chmod(dir.File("locked").c_str(), 0755);
    if (!modesBind) GTEST_SKIP() << "a folder's mode cannot refuse this process: the permission row was left out";
}

}  // namespace
