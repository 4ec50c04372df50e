// A private runtime folder for a session that names none: made safely where
// the variable is missing or empty, left alone where it names one, gone when
// the process that made it ends, and, where that process was killed, when
// the next one starts.
#include "platform/ui/runtime_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

constexpr const char* RuntimeVariable = "XDG_RUNTIME_DIR";

// Sets (or, given nullptr, removes) the runtime variable and TMPDIR for one
// test and puts them back.
class TEnvironmentScope {
public:
    TEnvironmentScope(const char* Runtime, const std::string& Temp)
        : FRuntime(Saved(RuntimeVariable)), FTemp(Saved("TMPDIR")) {
        Runtime ? setenv(RuntimeVariable, Runtime, 1) : unsetenv(RuntimeVariable);
        setenv("TMPDIR", Temp.c_str(), 1);
    }
    ~TEnvironmentScope() {
        Restore(RuntimeVariable, FRuntime);
        Restore("TMPDIR", FTemp);
    }

private:
    static std::optional<std::string> Saved(const char* Name) {
        const char* value = std::getenv(Name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* Name, const std::optional<std::string>& Value) {
        Value ? setenv(Name, Value->c_str(), 1) : unsetenv(Name);
    }
    std::optional<std::string> FRuntime;
    std::optional<std::string> FTemp;
};

std::string RuntimeNamed() {
    const char* value = std::getenv(RuntimeVariable);
    return value ? value : "(unset)";
}

TEST(RuntimeFolder, IsMadeOnlyWhereNoneIsNamedAndThenOpenToTheUserAlone) {
    struct TCase {
        const char* Name;
        const char* Runtime;
        bool Made;
    };
    const TCase cases[] = {
        {"unset", nullptr, true},
        {"empty", "", true},
        {"a folder named", "/run/user/4242", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempDir temp;
        ASSERT_FALSE(temp.Path().empty());
        const TEnvironmentScope scope(c.Runtime, temp.Path());
        const std::string made = ProvidePrivateRuntimeFolder();
        if (!c.Made) {
            EXPECT_EQ(made, "");
            EXPECT_EQ(RuntimeNamed(), c.Runtime);
            EXPECT_TRUE(temp.Names().empty()) << "a folder made in TMPDIR";
            continue;
        }
        ASSERT_NE(made, "");
        EXPECT_EQ(RuntimeNamed(), made);
        const std::filesystem::path path(made);
        EXPECT_EQ(path.parent_path(), std::filesystem::path(temp.Path()));
        const std::string prefix = "glyphary-runtime-" + std::to_string(getpid()) + "-";
        EXPECT_EQ(path.filename().string().rfind(prefix, 0), 0u) << made;
        struct stat info {};
        ASSERT_EQ(stat(made.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, 0700u);
        EXPECT_EQ(info.st_uid, geteuid());

        // Named now: a second call makes nothing.
        EXPECT_EQ(ProvidePrivateRuntimeFolder(), "");
        EXPECT_EQ(temp.Names().size(), 1u);
        // Another session without one gets a name of its own.
        unsetenv(RuntimeVariable);
        const std::string again = ProvidePrivateRuntimeFolder();
        EXPECT_NE(again, "");
        EXPECT_NE(again, made);
    }
}

// Where TMPDIR cannot hold a folder the variable stays unset, as the toolkit
// would have found it.
TEST(RuntimeFolder, ANamelessSessionWhoseTemporaryFolderIsGoneStaysAsItWas) {
    TTempDir temp;
    const TEnvironmentScope scope(nullptr, temp.File("gone"));
    EXPECT_EQ(ProvidePrivateRuntimeFolder(), "");
    EXPECT_EQ(RuntimeNamed(), "(unset)");
}

// Runs Body in a forked child that ends with _exit, running no exit handler
// of this copy of a process whose threads it lacks; answers Body's result,
// or -1 when the child did not end that way.
int InForkedChild(const std::function<int()>& Body) {
    const pid_t child = fork();
    if (child == 0) _exit(Body());
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The folders a process made are removed with whatever they hold (as it
// exits; the demos' test sees that), but not by a child forked from it.
TEST(RuntimeFolder, GoesWithTheProcessThatMadeItAndNotWithItsChild) {
    TTempDir temp;
    ASSERT_FALSE(temp.Path().empty());
    enum TEnd { Removed, NoneMade, RemovedByTheChild, LeftBehind };
    const int end = InForkedChild([&] {
        const TEnvironmentScope scope(nullptr, temp.Path());
        const std::string made = ProvidePrivateRuntimeFolder();
        if (made.empty()) return static_cast<int>(NoneMade);
        std::ofstream(made + "/socket") << "in use";
        // As the child's exit would.
        InForkedChild([] {
            RemovePrivateRuntimeFolders();
            return 0;
        });
        if (!std::filesystem::exists(made + "/socket")) return static_cast<int>(RemovedByTheChild);
        RemovePrivateRuntimeFolders();
        return static_cast<int>(std::filesystem::exists(made) ? LeftBehind : Removed);
    });
    EXPECT_EQ(end, Removed);
    EXPECT_TRUE(temp.Names().empty()) << "left behind in TMPDIR";
}

// A folder a killed process left is removed as the next one starts; one whose
// maker lives on, a link, a file and others' names stay.
TEST(RuntimeFolder, AFolderAKilledProcessLeftGoesAtTheNextStart) {
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    int status = 0;
    ASSERT_EQ(waitpid(ended, &status, 0), ended);
    const std::string endedPrefix = "glyphary-runtime-" + std::to_string(ended) + "-";
    TTempDir target;
    struct TCase {
        const char* Name;
        std::string Entry;
        // Makes the entry at Path.
        std::function<void(const std::string& Path)> Make;
        bool Stays;
    };
    const auto folder = [](const std::string& Path) { std::filesystem::create_directory(Path); };
    const auto folderHolding = [](const std::string& Path) {
        std::filesystem::create_directory(Path);
        std::ofstream(Path + "/socket") << "left";
    };
    const TCase cases[] = {
        {"an ended process's folder", endedPrefix + "aB3dE9", folderHolding, false},
        {"an ended process's empty folder", endedPrefix + "Zz0000", folder, false},
        {"a living process's folder", "glyphary-runtime-" + std::to_string(getpid()) + "-kEpt01", folder, true},
        {"a name without a process", "glyphary-runtime-abcdef", folder, true},
        {"another program's folder", std::to_string(ended) + "-aB3dE9", folder, true},
        {"a file", endedPrefix + "file00", [](const std::string& Path) { std::ofstream(Path) << "x"; }, true},
        {"another user's folder", endedPrefix + "other0",
         [](const std::string& Path) {
             std::filesystem::create_directory(Path);
             // Only the superuser hands a folder to another user.
             if (geteuid() == 0) {
                 EXPECT_EQ(chown(Path.c_str(), 65534, 65534), 0);
             }
         },
         geteuid() == 0},
        {"a link to a folder", endedPrefix + "link00",
         [&](const std::string& Path) { std::filesystem::create_directory_symlink(target.Path(), Path); }, true},
    };
    TTempDir temp;
    for (const TCase& c : cases) c.Make(temp.File(c.Entry));
    std::ofstream(target.File("kept")) << "x";

    const TEnvironmentScope scope(nullptr, temp.Path());
    // As an earlier call may have left it, which a living process's folder
    // must survive.
    errno = ESRCH;
    const std::string made = ProvidePrivateRuntimeFolder();
    ASSERT_NE(made, "");
    for (const TCase& c : cases) {
        EXPECT_EQ(std::filesystem::symlink_status(temp.File(c.Entry)).type() != std::filesystem::file_type::not_found,
                  c.Stays)
            << c.Name;
    }
    EXPECT_TRUE(std::filesystem::exists(target.File("kept"))) << "followed the link";
    EXPECT_TRUE(std::filesystem::is_directory(made));
}

}  // namespace
