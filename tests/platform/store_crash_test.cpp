// Crash safety of the store, for real: a child process writes in a loop and is killed with
// SIGKILL at random moments; after every kill the store must open cleanly and every key must
// read either its last acknowledged value or the one that was being written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <map>
#include <thread>

#include "platform/app/Pcg32.h"
#include "store_test_support.h"
#include "tests/helpers/store_crash_ops.h"

namespace {

using storecrash::Value;

class StoreCrashTest : public storetest::TempDataFolder {
protected:
    // Starts the writer at operation `first`, kills it after `delayMs`, and returns the last
    // acknowledged operation (first - 1 when none was).
    int64_t runAndKill(int64_t first, int delayMs) {
        int fds[2];
        EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        const std::string bin = std::string(HEROFIGHT_TEST_BIN) + "/store_writer";
        const std::string firstText = std::to_string(first);
        pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::execl(bin.c_str(), bin.c_str(), folder.c_str(), firstText.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        EXPECT_GT(pid, 0);
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself (exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";

        std::string acks;
        char buf[4096];
        for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) acks.append(buf, static_cast<size_t>(n));
        ::close(fds[0]);
        // Only whole lines count: a line cut by the kill was never fully acknowledged.
        int64_t last = first - 1;
        size_t start = 0;
        for (size_t nl; (nl = acks.find('\n', start)) != std::string::npos; start = nl + 1) {
            int64_t i = std::stoll(acks.substr(start, nl - start));
            EXPECT_EQ(i, last + 1) << "acknowledgements arrive in order";
            last = i;
        }
        return last;
    }
};

std::string show(const std::optional<Value>& v) {
    if (!v) return "(absent)";
    return std::visit(
        [](const auto& x) {
            using V = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<V, std::string>)
                return "\"" + x.substr(0, 20) + "...\" (" + std::to_string(x.size()) + " bytes)";
            else
                return std::to_string(x);
        },
        *v);
}

TEST_F(StoreCrashTest, EveryKeyHoldsItsLastAcknowledgedValueOrTheOneBeingWritten) {
    plat::Pcg32 random(20261226);
    std::map<std::string, std::optional<Value>> model;  // what the store holds, as far as we know
    for (int k = 0; k < storecrash::kKeys; ++k) model[storecrash::keyName(k)] = std::nullopt;

    int64_t next = 0, acknowledged = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int64_t last = runAndKill(next, random.range(5, 400));
        acknowledged += last - next + 1;
        for (int64_t i = next; i <= last; ++i) model[storecrash::opAt(i).key] = storecrash::opAt(i).value;
        const storecrash::Op inFlight = storecrash::opAt(last + 1);

        plat::Log::Capture log;
        {
            plat::SecureStore store(folder);
            ASSERT_TRUE(store.persistent()) << (log.lines().empty() ? "" : log.lines().front().text);
            for (int k = 0; k < storecrash::kKeys; ++k) {
                const std::string key = storecrash::keyName(k);
                const std::optional<Value> actual = storecrash::readBack(store, k);
                const bool asAcknowledged = actual == model[key];
                const bool asInFlight = key == inFlight.key && actual == inFlight.value;
                ASSERT_TRUE(asAcknowledged || asInFlight)
                    << key << " reads " << show(actual) << ", acknowledged " << show(model[key]);
                model[key] = actual;
            }
        }
        EXPECT_EQ(log.count(plat::LogLevel::Error), 0) << (log.lines().empty() ? "" : log.lines().front().text);
        ASSERT_TRUE(filesStartingWith("store.db.aside-").empty());
        ASSERT_TRUE(filesStartingWith("store.key.aside-").empty());
        // The next round never repeats the operation whose fate was just settled.
        next = last + 2;
    }
    EXPECT_GT(acknowledged, 0) << "the writer never got to write: the test proved nothing";
}

// A writer killed while it sets up a fresh store (the first milliseconds of its first run)
// leaves a folder the next run opens and keeps, never one it must run in memory for.
TEST_F(StoreCrashTest, AWriterKilledDuringItsFirstSetUpLeavesAUsableStore) {
    for (int delayMs = 0; delayMs < 40; delayMs += 2) {
        SCOPED_TRACE("killed after " + std::to_string(delayMs) + " ms");
        for (const auto& e : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(e.path());
        runAndKill(0, delayMs);
        plat::Log::Capture log;
        plat::SecureStore store(folder);
        ASSERT_TRUE(store.persistent()) << (log.lines().empty() ? "" : log.lines().front().text);
        EXPECT_TRUE(store.setInt("after", 1));
    }
}

}  // namespace
