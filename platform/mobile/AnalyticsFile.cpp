#include "platform/mobile/AnalyticsFile.h"

#include <fstream>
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
    std::ofstream out(path_, std::ios::app);
    if (out) out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    if (!out && !reportedFailure_) {
        reportedFailure_ = true;
        Log::warning("analytics: cannot write '", path_, "'; events are not recorded");
    }
}

}  // namespace plat::mobile
