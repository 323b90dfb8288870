/*
 * Plays named animations on numbered tracks and reports when they complete. setAnimation() looks
 * the name up in the skeleton data and puts a fresh shared state in the track's slot; the returned
 * TrackEntry shares that state. update() advances the states and calls complete() on them, and a
 * state that was replaced or cleared has current set to false.
 */
#include "platform/skeleton/AnimationState.h"

#include <cmath>

#include "platform/app/Log.h"
#include "platform/skeleton/SkeletonData.h"

namespace plat {

void AnimationState::setData(std::shared_ptr<const SkeletonData> data) {
    clearTracks();
    data_ = std::move(data);
}

TrackEntry AnimationState::setAnimation(int track, std::string_view animation, bool loop) {
    if (track < 0) {
        Log::error("skeleton: no track ", track, " (tracks start at 0)");
        return {};
    }
    if (!data_) {
        Log::error("skeleton: cannot play '", animation, "': the figure has no skeleton data");
        return {};
    }
    const SkeletonData::Animation* a = data_->findAnimation(animation);
    if (!a) {
        Log::error("skeleton: no animation '", animation, "' in '", data_->name(), "'");
        return {};
    }
    const size_t t = static_cast<size_t>(track);
    // Starting track 3 first leaves tracks 0 to 2 as null slots, which update() and clearTracks()
    // skip.
    if (tracks_.size() <= t) tracks_.resize(t + 1);
    if (tracks_[t]) tracks_[t]->current = false;
    auto s = std::make_shared<TrackEntry::State>();
    s->name = a->name;
    s->duration = a->duration;
    s->loop = loop;
    s->track = track;
    tracks_[t] = s;
    return TrackEntry(std::move(s));
}

TrackEntry AnimationState::getCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return {};
    return TrackEntry(tracks_[static_cast<size_t>(track)]);
}

void AnimationState::clearTracks() {
    for (auto& s : tracks_)
        if (s) s->current = false;
    tracks_.clear();
}

void AnimationState::update(float dt) {
    dt *= timeScale;
    if (dt <= 0) return;
    // Goes by index and rereads the size, because a listener may grow or clear tracks_ during the
    // loop.
    for (size_t t = 0; t < tracks_.size(); ++t) {
        std::shared_ptr<TrackEntry::State> s = tracks_[t];  // held: a listener may replace it
        if (!s || !s->current) continue;
        const double before = s->time;
        s->time += dt;
        const double d = s->duration;
        if (!s->loop) {
            // A single play completes once; the small slack keeps summed rounding from delaying it
            // by an update.
            if (s->completions == 0 && s->time + 1e-6 >= d) s->complete();
            continue;
        }
        // A loop without length completes once per update, which also avoids dividing by zero
        // below.
        if (d <= 0) {
            s->complete();
            continue;
        }
        // Counts the loop ends crossed in this update: with length 0.5, going from 0.4 to 1.1
        // gives 2 - 0, so two completions.
        long cycles =
            static_cast<long>(std::floor((s->time + 1e-6) / d)) - static_cast<long>(std::floor((before + 1e-6) / d));
        while (cycles-- > 0 && s->current) s->complete();
    }
}

}  // namespace plat
