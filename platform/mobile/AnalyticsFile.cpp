#include "platform/mobile/AnalyticsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "platform/app/Clock.h"
#include "platform/app/Log.h"

namespace plat::mobile {

AnalyticsFile::AnalyticsFile() : AnalyticsFile(Application::dataPath() + "/" + kFileName) {}

AnalyticsFile::AnalyticsFile(std::string path) : path_(std::move(path)) {}

void AnalyticsFile::logEvent(std::string_view name) {
    nlohmann::ordered_json line;
    line["time"] = Clock::now().toIso();
    line["event"] = std::string(name);
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    // Private to the player whatever the umask: created 0600, and set so if it was wider.
    bool ok = false;
    int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::close(fd);
    }
    if (!ok && !reportedFailure_) {
        reportedFailure_ = true;
        Log::warning("analytics: cannot write '", path_, "'; events are not recorded");
    }
}

}  // namespace plat::mobile
