// The toolkit keeps its per-session files in XDG_RUNTIME_DIR and warns on
// every start where it is not set (a root shell, a service, a container); its
// fallback is a folder of a predictable name under /tmp that another user
// could make first.
#pragma once

#include <string>

// Where XDG_RUNTIME_DIR is unset or empty: makes a folder of a fresh name in
// TMPDIR (else /tmp), the process id in it, owned by the user and open to
// nobody else (mode 0700), and names it there; first removes those of the
// user's processes that have ended without removing theirs (killed). Answers
// the folder made; an empty string when the variable named one already or no
// folder could be made.
std::string ProvidePrivateRuntimeFolder();
// Removes, with whatever they hold, the folders ProvidePrivateRuntimeFolder
// made in this process (a forked child leaves them); runs when the process
// exits.
void RemovePrivateRuntimeFolders();
