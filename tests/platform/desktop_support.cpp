/*
 * Gives the window tests an X display and queues SDL key events. The first haveDisplay call spawns
 * Xvfb, blocks until its display number arrives over a pipe and puts that in DISPLAY, so it must
 * come before SDL opens its video. One process-wide Server keeps the outcome for later calls, and
 * the pid for the shutdown at the end.
 */
#include "desktop_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern char** environ;

namespace desktoptest {
namespace {

struct Server {
    pid_t pid = -1;
    bool tried = false;
    bool ok = false;
    std::string why;
};

Server& server() {
    static Server s;
    return s;
}

// Stops the private server when the test program ends.
class StopServer : public ::testing::Environment {
public:
    void TearDown() override {
        if (server().pid > 0) {
            ::kill(server().pid, SIGTERM);
            ::waitpid(server().pid, nullptr, 0);
            server().pid = -1;
        }
    }
};
// Registered during static initialisation, ahead of RUN_ALL_TESTS; googletest then owns the object
// and deletes it.
[[maybe_unused]] ::testing::Environment* const kStop = ::testing::AddGlobalTestEnvironment(new StopServer);

bool startXvfb(std::string* why) {
    int fds[2];
    if (::pipe(fds) != 0) {
        *why = "no pipe for Xvfb";
        return false;
    }
    // pipe() sets no close-on-exec flag, so the child inherits the write end under this same
    // number.
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                          "1920x1080x24", "-nolisten",  "tcp",      nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        *why = "Xvfb is not installed (scripts/setup installs it)";
        return false;
    }
    // Xvfb writes the display number it took once it is ready.
    std::string number;
    // Reading stops at the newline, or at end of file if Xvfb exits first, which shows only
    // because the parent closed its own write end. "99\n" gives DISPLAY ":99".
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (number.empty()) {
        ::waitpid(pid, nullptr, 0);
        *why = "Xvfb did not start";
        return false;
    }
    server().pid = pid;
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

}  // namespace

bool haveDisplay(std::string* why) {
    Server& s = server();
    if (!s.tried) {
        s.tried = true;
        // A private server keeps the tests away from a person's desktop; DISPLAY is the fallback.
        std::string reason;
        const char* existing = std::getenv("DISPLAY");
        // The getenv pointer is read only after startXvfb failed, and its failures return before
        // setenv could replace the value.
        s.ok = startXvfb(&reason) || (existing && *existing);
        if (!s.ok) s.why = reason + "; no DISPLAY either";
    }
    if (!s.ok && why) *why = s.why;
    return s.ok;
}

void pushKey(Uint32 type, SDL_Keycode key) {
    // Zeroing leaves repeat at 0, so a press counts as a fresh one.
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
}

}  // namespace desktoptest
