// The built game executable run under the automation driver and talked to one line at a time: a
// test sends a command, reads its answer and decides the next command from it, as a script would.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace app::testing {

class DrivenExecutable {
public:
    // Starts `breachpoint --headless --drive` with `args` added (shell words); standard error is
    // dropped, as it only carries the logs. A game still running after ten minutes is ended, so a
    // hung game fails the test instead of holding it.
    explicit DrivenExecutable(const std::string& args) {
        signal(SIGPIPE, SIG_IGN);  // a game that ended early makes send() answer nothing instead
        int in[2], out[2];
        if (pipe(in) != 0) return;
        if (pipe(out) != 0) {
            close(in[0]);
            close(in[1]);
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            close(in[0]);
            close(in[1]);
            close(out[0]);
            close(out[1]);
            const std::string command = "exec timeout 600 '" BREACHPOINT_EXE "' --headless --drive " + args + " 2>/dev/null";
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toGame_ = fdopen(in[1], "w");
        fromGame_ = fdopen(out[0], "r");
    }
    DrivenExecutable(const DrivenExecutable&) = delete;
    DrivenExecutable& operator=(const DrivenExecutable&) = delete;
    ~DrivenExecutable() {
        if (pid_ > 0 && status_ < -1) {
            kill(pid_, SIGKILL);
            finish();
        }
    }

    bool running() const { return toGame_ && fromGame_ && pid_ > 0; }
    // The process started (the time limit, which runs the game as its one child).
    pid_t pid() const { return pid_; }

    // Sends one line and returns the answer line without its newline; empty once the game is gone.
    std::string send(const std::string& line) {
        if (!running()) return "";
        std::fputs((line + "\n").c_str(), toGame_);
        std::fflush(toGame_);
        std::string answer;
        for (int c; (c = std::fgetc(fromGame_)) != EOF && c != '\n';) answer += static_cast<char>(c);
        return answer;
    }

    // Ends the input and returns the exit code (-1 when the game did not exit by itself).
    int finish() {
        if (toGame_) std::fclose(toGame_);
        if (fromGame_) std::fclose(fromGame_);
        toGame_ = fromGame_ = nullptr;
        if (pid_ > 0 && status_ < -1) {
            int status = 0;
            waitpid(pid_, &status, 0);
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    FILE* toGame_ = nullptr;
    FILE* fromGame_ = nullptr;
    int status_ = -2;  // -2: not finished yet
};

}  // namespace app::testing
