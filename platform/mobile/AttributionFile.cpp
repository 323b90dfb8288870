/*
 * Writes each ad revenue report as one appended JSON line, leaving out the fields that a given
 * service does not use.
 */
#include "platform/mobile/AttributionFile.h"

#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "platform/app/Clock.h"
#include "platform/app/Log.h"
#include "platform/store/DataFile.h"

namespace plat::mobile {

AttributionFile AttributionFile::inDataFolder(const std::string& fileName) {
    // The folder is read here once; the object keeps the resulting path.
    return AttributionFile(Application::dataPath() + "/" + fileName);
}

AttributionFile::AttributionFile(std::string path) : path_(std::move(path)) {}

void AttributionFile::reportAdRevenue(const AdRevenue& report) {
    nlohmann::ordered_json line;
    line["time"] = Clock::now().toIso();
    line["source"] = report.source;
    if (!report.mediationNetwork.empty()) line["mediation"] = report.mediationNetwork;
    line["revenue"] = report.revenue;
    line["currency"] = report.currency;
    // Creating the object first makes an empty map appear as "parameters":{}; without it the loop
    // below would write nothing for such a report.
    if (report.withParameters) line["parameters"] = nlohmann::ordered_json::object();
    for (const auto& [name, value] : report.parameters) line["parameters"][name] = value;
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::string why;
    // Every report tries the file again, but only the first failure is logged.
    if (DataFile::append(path_, text, DataFile::kMaxBytes, &why) != DataFile::Result::Ok && !reportedFailure_) {
        reportedFailure_ = true;
        Log::warning("attribution: cannot write '", path_, "' (", why, "); ad revenue is not recorded");
    }
}

}  // namespace plat::mobile
