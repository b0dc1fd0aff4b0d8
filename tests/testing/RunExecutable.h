// Runs the built game executable through the shell and collects what it printed, for the tests that
// check the program from the outside (flags, exit codes, the automation driver, the bots).
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace app::testing {

struct ExecutableRun {
    int status = -1;  // the exit code; -1 when the program did not exit by itself (a signal)
    std::string out;  // standard output, and standard error unless it was dropped
};

enum class StandardError { Kept, Dropped };  // kept: it joins the output

// Runs the game with `args` (shell words), `env` put before it (e.g. "env -u DISPLAY") and `input`
// as its standard input (nothing by default).
inline ExecutableRun runExecutable(const std::string& args, const std::string& env = "",
                                   StandardError errors = StandardError::Kept, const std::string& input = "") {
    std::string command = env + " '" BREACHPOINT_EXE "' " + args;
    command += errors == StandardError::Kept ? " 2>&1" : " 2>/dev/null";
    command += input.empty() ? " </dev/null" : " <<'EOF'\n" + input + "EOF\n";
    ExecutableRun run;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return run;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) run.out.append(buf, n);
    const int status = pclose(p);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace app::testing
