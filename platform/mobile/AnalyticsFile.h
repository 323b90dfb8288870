#pragma once
// The local analytics stand-in: each event is appended at once as one JSON line
//     {"time":"2026-12-26T09:54:37","event":"DEADPOOLFORM1_UNLOCKED"}
// to a file in the data folder (analytics.jsonl unless told otherwise). A file that cannot be
// written is reported once in the log; the game goes on.
#include <string>
#include <string_view>

#include "platform/mobile/AnalyticsSink.h"

namespace plat::mobile {

class AnalyticsFile : public AnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // The file in the current data folder.
    AnalyticsFile();
    explicit AnalyticsFile(std::string path);

    const std::string& path() const { return path_; }
    void logEvent(std::string_view name) override;

private:
    std::string path_;
    bool reportedFailure_ = false;
};

}  // namespace plat::mobile
