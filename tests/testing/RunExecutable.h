// Runs the built game executable through the shell and collects what it printed, for the tests that
// check the program from the outside (flags, exit codes, the automation driver, the bots).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace app::testing {

struct ExecutableRun {
    int status = -1;  // the exit code; -1 when the program did not exit by itself (a signal)
    std::string out;  // standard output and standard error, as asked
};

// Kept: it joins the output; Dropped: only the output is collected; Alone: only standard error is.
enum class StandardError { Kept, Dropped, Alone };

// Runs the game with `args` (shell words), `env` put before it (e.g. "env -u DISPLAY", or
// "timeout 20" for a run that might hang) and `input` as its standard input (nothing by default;
// any size, as it goes through a file). Each run has fresh cache and data folders of its own, so no
// run reads what an earlier one baked, and none touches the player's own save.
inline ExecutableRun runExecutable(const std::string& args, const std::string& env = "",
                                   StandardError errors = StandardError::Kept, const std::string& input = "") {
    ExecutableRun run;
    std::string inputFile = "/dev/null";
    if (!input.empty()) {
        char name[] = "/tmp/breachpoint-input-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) return run;
        FILE* f = fdopen(fd, "w");
        const bool written = f && std::fwrite(input.data(), 1, input.size(), f) == input.size();
        if (f) std::fclose(f);
        if (!written) return run;
        inputFile = name;
    }
    char cache[] = "/tmp/breachpoint-cache-XXXXXX";
    if (!mkdtemp(cache)) return run;
    std::string command = "XDG_CACHE_HOME='" + std::string(cache) + "' XDG_DATA_HOME='" + std::string(cache) +
                          "/data' " + env + " '" BREACHPOINT_EXE "' " + args;
    command += errors == StandardError::Kept      ? " 2>&1"
               : errors == StandardError::Dropped ? " 2>/dev/null"
                                                  : " 2>&1 >/dev/null";
    command += " <'" + inputFile + "'";
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) run.out.append(buf, n);
        const int status = pclose(p);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (!input.empty()) std::remove(inputFile.c_str());
    std::error_code ec;
    std::filesystem::remove_all(cache, ec);
    return run;
}

}  // namespace app::testing
