#pragma once
// Runs a piece of the game in a child process that is killed (SIGKILL) right after the store's
// write number k, and runs checks in a child of their own, so the test process keeps the state
// it arranged and can try every k from the same start. The store is closed around each child:
// each opens the data folder itself, as a new run of the game would.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/store/SecureStore.h"

namespace gametest {

namespace killafterwrite {
inline int gKillAt = 0;
inline int gWrites = 0;
inline void countWrite(std::string_view) {
    if (++gWrites == gKillAt) ::kill(::getpid(), SIGKILL);
}
}  // namespace killafterwrite

// How a child ended.
struct ChildEnd {
    bool killed = false;    // killed by the write hook
    bool finished = false;  // ran to its end (fewer than k writes)
    std::string message;    // what a check child reported
};

namespace detail {
inline ChildEnd runChild(const std::function<std::string()>& body) {
    plat::SecureStore::closeCurrent();
    std::fflush(nullptr);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {false, false, "no pipe"};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        const std::string said = body();
        plat::SecureStore::closeCurrent();
        if (!said.empty()) {
            ssize_t written = ::write(pipeEnds[1], said.data(), said.size());
            (void)written;
        }
        ::close(pipeEnds[1]);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    ChildEnd end;
    char buf[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buf, sizeof buf)) > 0;) end.message.append(buf, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    end.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!end.killed && !end.finished)
        end.message += " (the child ended otherwise: status " + std::to_string(status) + ")";
    return end;
}
}  // namespace detail

// Runs road in a child killed right after the store's write number k (counted from the start
// of road); finished when road made fewer writes.
inline ChildEnd runKilledAfterWrite(int k, const std::function<void()>& road) {
    return detail::runChild([k, &road] {
        killafterwrite::gKillAt = k;
        killafterwrite::gWrites = 0;
        plat::SecureStore::setWriteHook(&killafterwrite::countWrite);
        road();
        plat::SecureStore::setWriteHook(nullptr);
        return std::string();
    });
}

// Runs check in a child; what it returns (empty: all is well) comes back in message.
inline ChildEnd runInChild(const std::function<std::string()>& check) { return detail::runChild(check); }

// The data folder's files, kept to be put back before every kill.
class FolderSnapshot {
public:
    explicit FolderSnapshot(std::string folder) : folder_(std::move(folder)), copy_(folder_ + ".snapshot") {
        plat::SecureStore::closeCurrent();
        std::filesystem::remove_all(copy_);
        std::filesystem::copy(folder_, copy_, std::filesystem::copy_options::recursive);
    }
    ~FolderSnapshot() {
        std::error_code ec;
        std::filesystem::remove_all(copy_, ec);
    }
    void restore() const {
        plat::SecureStore::closeCurrent();
        std::filesystem::remove_all(folder_);
        std::filesystem::copy(copy_, folder_, std::filesystem::copy_options::recursive);
    }

private:
    std::string folder_;
    std::string copy_;
};

}  // namespace gametest
