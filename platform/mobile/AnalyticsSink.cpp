/*
 * Supplies the names of the dependency states and the default check, which inspects nothing and
 * reports Available.
 */
#include "platform/mobile/AnalyticsSink.h"

#include "platform/time/MainThread.h"

namespace plat::mobile {

const char* dependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::Unavailable:
            return "Unavailable";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value cast from outside the enum.
    return "?";
}

void AnalyticsSink::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // Posting even this fixed answer keeps done from running inside the caller's own call.
    MainThread::postAfterFrames(1, [done = std::move(done)] {
        if (done) done(DependencyStatus::Available);
    });
}

}  // namespace plat::mobile
