#pragma once
// The persistent analytics service: events by name, with no parameters, into the analytics
// sink (the local stand-in writes JSON lines to a file in the data folder).
#include <memory>
#include <string_view>

#include "core/Singleton.h"
#include "platform/mobile/AnalyticsSink.h"

class HandleFireBase : public Singleton<HandleFireBase> {
public:
    // Set before the service registers to send events elsewhere; the file stand-in otherwise.
    std::shared_ptr<plat::mobile::AnalyticsSink> sink;

    void Init() override;
    void LogEventWithString(std::string_view name);
};
