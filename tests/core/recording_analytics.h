#pragma once
// An analytics service whose events a test reads.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/mobile/AnalyticsSink.h"
#include "services/HandleFireBase.h"

namespace gametest {

class RecordingSink : public plat::mobile::AnalyticsSink {
public:
    void logEvent(std::string_view name) override { events.emplace_back(name); }
    int count(std::string_view name) const {
        int n = 0;
        for (const auto& e : events) n += e == name;
        return n;
    }
    std::vector<std::string> events;
};

// Registers the analytics service with a recording sink and returns the sink.
inline std::shared_ptr<RecordingSink> recordAnalytics() {
    auto sink = std::make_shared<RecordingSink>();
    plat::GameObject* object = plat::GameObject::create("HandleFireBase");
    object->setActive(false);
    object->addComponent<HandleFireBase>().sink = sink;
    object->setActive(true);
    return sink;
}

}  // namespace gametest
