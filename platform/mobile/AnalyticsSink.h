#pragma once
// Where the game's analytics events go: events by name, with no parameters.
#include <string_view>

namespace plat::mobile {

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void logEvent(std::string_view name) = 0;
};

}  // namespace plat::mobile
