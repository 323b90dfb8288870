#pragma once
// The local stand-in of an attribution service: each report is appended at once as one JSON
// line to a file in the data folder:
//     {"time":"2026-12-26T09:54:37","source":"Admod","mediation":"mobile_ads","revenue":1.234567,
//      "currency":"USD","parameters":{}}
// ("mediation" and "parameters" only when the report has them). A file that cannot be written
// is reported once in the log; the game goes on.
#include <string>

#include "platform/mobile/AttributionSink.h"

namespace plat::mobile {

class AttributionFile : public AttributionSink {
public:
    // The file name in the current data folder.
    static AttributionFile inDataFolder(const std::string& fileName);
    explicit AttributionFile(std::string path);

    const std::string& path() const { return path_; }
    void reportAdRevenue(const AdRevenue& report) override;

private:
    std::string path_;
    bool reportedFailure_ = false;
};

}  // namespace plat::mobile
