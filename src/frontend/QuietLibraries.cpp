// Quiet libraries.
#include "frontend/QuietLibraries.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace frontend {

// Keeps library messages off the terminal in two independent ways: a per-user folder published
// through XDG_RUNTIME_DIR, and a scope object that points descriptor 2 at /dev/null until its
// destructor puts the saved copy back.
void prepareRuntimeFolder() {
    if (const char* set = std::getenv("XDG_RUNTIME_DIR"); set && *set) return;
    // One folder per user, only theirs, as the session's own would be.
    const std::string folder = "/tmp/breachpoint-runtime-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700);
    struct stat st{};
    // lstat does not follow a symbolic link, so a link, or a folder owned by another user, leaves
    // the variable unset.
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) return;
    chmod(folder.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 0);
}

StderrMuted::StderrMuted() {
    std::fflush(stderr);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    // When the copy fails, saved_ stays -1, standard error is left as it was and the destructor
    // does nothing.
    if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

StderrMuted::~StderrMuted() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

}  // namespace frontend
