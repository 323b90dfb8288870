#pragma once
// A clip of a controller asset: its length in seconds, whether it loops, and the named events
// it fires as its time crosses them (sorted by time; equal times keep their authored order).
#include <string>
#include <vector>

namespace plat {

struct AnimationClip {
    struct Event {
        float time = 0;
        std::string name;
        int intParameter = 0;  // 0 when the asset gives none
    };

    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Event> events;
};

}  // namespace plat
