#include "services/HandleFireBase.h"

#include "platform/app/Log.h"
#include "platform/mobile/AnalyticsFile.h"

void HandleFireBase::Init() {
    if (!sink) sink = std::make_shared<plat::mobile::AnalyticsFile>();
}

void HandleFireBase::LogEventWithString(std::string_view name) {
    plat::Log::info("EVENT: ", name);
    if (sink) sink->logEvent(name);
}
