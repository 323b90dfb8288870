#pragma once
// Where the game's analytics events go: events by name, with no parameters. Before use, the
// analytics platform checks its dependencies; the answer comes on the main thread.
#include <functional>
#include <string_view>

namespace plat::mobile {

// The result of the start-up dependency check: Available, or why the platform cannot run.
enum class DependencyStatus { Available = 0, Unavailable = 1, UnavailableOther = 2 };

const char* dependencyStatusName(DependencyStatus status);

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void logEvent(std::string_view name) = 0;

    // Checks (and fixes) what the platform needs; done runs on the main thread in a later
    // frame. The local platforms are always available.
    virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> done);
    virtual void setAnalyticsCollectionEnabled(bool /*on*/) {}
    virtual void setUserProperty(std::string_view /*name*/, std::string_view /*value*/) {}
};

}  // namespace plat::mobile
