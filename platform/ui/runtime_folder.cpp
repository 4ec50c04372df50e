#include "platform/ui/runtime_folder.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {
constexpr const char* RuntimeVariable = "XDG_RUNTIME_DIR";
constexpr const char* FolderPrefix = "glyphary-runtime-";

struct TMadeFolder {
    std::string Path;
    pid_t Maker;
};

// Never freed: the exit handler reads it after static objects may be gone.
std::vector<TMadeFolder>& MadeFolders() {
    static auto* folders = new std::vector<TMadeFolder>;
    return *folders;
}

// Whether Entry is a folder of this user's that a process which has ended
// made (its id follows the prefix): one killed before it could remove it.
bool LeftByAnEndedProcess(const std::filesystem::directory_entry& Entry) {
    const std::string name = Entry.path().filename().string();
    if (name.rfind(FolderPrefix, 0) != 0) return false;
    const long maker = std::strtol(name.c_str() + std::char_traits<char>::length(FolderPrefix), nullptr, 10);
    struct stat info {};
    if (maker <= 0 || lstat(Entry.path().c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid()) return false;
    return kill(static_cast<pid_t>(maker), 0) == -1 && errno == ESRCH;
}

void RemoveFoldersOfEndedProcesses(const std::string& Parent) {
    std::error_code error;
    std::filesystem::directory_iterator it(Parent, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        if (LeftByAnEndedProcess(*it)) std::filesystem::remove_all(it->path(), ignored);
    }
}
}  // namespace

std::string ProvidePrivateRuntimeFolder() {
    const char* named = std::getenv(RuntimeVariable);
    if (named && *named) return {};
    const char* temp = std::getenv("TMPDIR");
    const std::string parent = temp && *temp ? temp : "/tmp";
    RemoveFoldersOfEndedProcesses(parent);
    // A name no one could have prepared, made 0700 or not at all.
    std::string path = parent + "/" + FolderPrefix + std::to_string(getpid()) + "-XXXXXX";
    if (!mkdtemp(path.data())) return {};
    // Once, whatever the number of folders made.
    static const int removedAtExit = std::atexit(&RemovePrivateRuntimeFolders);
    (void)removedAtExit;
    MadeFolders().push_back({path, getpid()});
    setenv(RuntimeVariable, path.c_str(), 1);
    return path;
}

void RemovePrivateRuntimeFolders() {
    std::vector<TMadeFolder>& folders = MadeFolders();
    const pid_t self = getpid();
    for (auto it = folders.begin(); it != folders.end();) {
        if (it->Maker != self) {
            ++it;
            continue;
        }
        std::error_code ignored;
        std::filesystem::remove_all(it->Path, ignored);
        it = folders.erase(it);
    }
}
