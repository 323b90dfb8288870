#pragma once
// The tracks of a figure: each plays one animation (a TrackEntry). Setting an animation on a
// track replaces what played there; higher tracks play over lower ones.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/skeleton/TrackEntry.h"

namespace plat {

class SkeletonData;

class AnimationState {
public:
    // Multiplies the figure's time for every track.
    float timeScale = 1;

    // The entry now playing on the track; empty (with an error logged) when there is no
    // skeleton data, no such animation or a negative track.
    TrackEntry setAnimation(int track, std::string_view animation, bool loop);
    // Empty when nothing plays on the track.
    TrackEntry getCurrent(int track) const;
    void clearTracks();

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }
    // New data drops every track.
    void setData(std::shared_ptr<const SkeletonData> data);

    // Advances every track by dt seconds and fires completions, lower tracks first.
    void update(float dt);

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry::State>> tracks_;
};

}  // namespace plat
