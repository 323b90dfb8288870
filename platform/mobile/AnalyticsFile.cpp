/*
 * Turns each event into one line of JSON text and appends it to path_ straight away, so nothing is
 * buffered between calls.
 */
#include "platform/mobile/AnalyticsFile.h"

#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "platform/app/Clock.h"
#include "platform/app/Log.h"
#include "platform/store/DataFile.h"

namespace plat::mobile {

AnalyticsFile::AnalyticsFile() : AnalyticsFile(Application::dataPath() + "/" + kFileName) {}

AnalyticsFile::AnalyticsFile(std::string path) : path_(std::move(path)) {}

void AnalyticsFile::logEvent(std::string_view name) {
    // The ordered json keeps insertion order, so "time" comes before "event".
    nlohmann::ordered_json line;
    line["time"] = Clock::now().toIso();
    line["event"] = std::string(name);
    // Indent -1 keeps the object on one line; the replace handler substitutes invalid UTF-8 where
    // the default would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::string why;
    // The flag silences repeat warnings only; later events still try to append.
    if (DataFile::append(path_, text, DataFile::kMaxBytes, &why) != DataFile::Result::Ok && !reportedFailure_) {
        reportedFailure_ = true;
        Log::warning("analytics: cannot write '", path_, "' (", why, "); events are not recorded");
    }
}

}  // namespace plat::mobile
