// Keeping the libraries under SDL from talking to the player: the sound libraries print their own
// complaints on standard error while SDL tries each sound system in turn, and the desktop libraries
// complain when the session's runtime folder is not set. The game says in one line of its own what
// the player needs to know (no sound device), so their lines are kept from the terminal.
#pragma once

namespace frontend {

// Gives the process a private runtime folder when the session has none (XDG_RUNTIME_DIR unset), so
// the libraries that look for it stay quiet. Call before SDL starts a subsystem.
void prepareRuntimeFolder();

// While alive, what is written to standard error goes nowhere.
class StderrMuted {
public:
    StderrMuted();
    ~StderrMuted();
    StderrMuted(const StderrMuted&) = delete;
    StderrMuted& operator=(const StderrMuted&) = delete;

private:
    int saved_ = -1;
};

}  // namespace frontend
