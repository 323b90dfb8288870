/*
 * open() logs a link, adds it to an in-memory list, appends it to a file of JSON lines and, if the
 * hand-off switch is on, starts the desktop's opener. A failed write or start is logged and does
 * not reach the caller. The list and the switch are process-wide and start out empty and off.
 */
#include "platform/mobile/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "platform/app/Application.h"
#include "platform/app/Clock.h"
#include "platform/app/Log.h"
#include "platform/app/Statics.h"
#include "platform/store/DataFile.h"

extern char** environ;

namespace plat::mobile {
namespace {
ProcessStatic<std::vector<std::string>> gOpened{};
ProcessStatic<bool> gHandoff{false};

void record(const std::string& url) {
    nlohmann::ordered_json line;
    line["time"] = Clock::now().toIso();
    line["url"] = url;
    // The indent of -1 keeps the object on one line, and the replace handler substitutes invalid
    // UTF-8 in the link, where the default handler would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    const std::string path = Application::dataPath() + "/" + UrlOpener::kFileName;
    std::string why;
    if (DataFile::append(path, text, DataFile::kMaxBytes, &why) != DataFile::Result::Ok)
        Log::warning("url: cannot write '", path, "' (", why, ")");
}

// The opener gets the link as its one argument; a link that could pass for an option is refused.
void handToDesktop(const std::string& url) {
    if (url.empty() || url.front() == '-') {
        Log::warning("url: not handed to the desktop: '", url, "'");
        return;
    }
    std::string program = UrlOpener::kDesktopOpener;
    // argv takes mutable char pointers and needs the closing nullptr, hence the local copies.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::warning("url: cannot start ", program);
        return;
    }
    // Reaped off the main thread so the frame never waits for the opener.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
}
}  // namespace

void UrlOpener::open(std::string_view url) {
    std::string link(url);
    Log::info("OPEN URL: ", link);
    gOpened->push_back(link);
    record(link);
    if (gHandoff) handToDesktop(link);
}

const std::vector<std::string>& UrlOpener::opened() { return gOpened.get(); }
void UrlOpener::setDesktopHandoff(bool on) { gHandoff = on; }
bool UrlOpener::desktopHandoff() { return gHandoff; }

}  // namespace plat::mobile
