/*
 * Simulates playback from timestamps: nothing ticks, and isPlaying() and time() compare the
 * unscaled clock with stored start times and clip lengths. playing_ therefore stays set after a
 * clip runs out, until stop() clears it. Actions are reported through log(), first to AudioLog and
 * then to an installed output.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Log.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

namespace plat {

AudioSource::AudioSource() { oneShots_.reserve(4); }

// The clock stands still during a pause. A one-shot added while paused at 10 gets start 10;
// resuming at 15 shifts it to 15, so it plays from its beginning.
double AudioSource::now() const { return paused_ ? pausedAt_ : Time::unscaledTime(); }

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    // Stops before the swap so that the Stop event names the old clip.
    if (playing_) stop();
    clip_ = std::move(clip);
}

// NaN is handled apart because std::clamp would pass it through.
void AudioSource::setVolume(float volume) { volume_ = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f); }

bool AudioSource::canPlay(const AudioClip* clip) const {
    if (!isActiveAndEnabled()) {
        Log::warning("audio: ", gameObject().name(), " cannot play while it is disabled");
        return false;
    }
    if (!clip) {
        Log::warning("audio: ", gameObject().name(), " has no clip to play");
        return false;
    }
    return true;
}

void AudioSource::log(const AudioClip* clip, AudioAction action, float volume) const {
    AudioLog::record(gameObject().name(), clip ? std::string_view(clip->name()) : std::string_view(), action, volume,
                     loop_);
    if (AudioOutput* out = AudioOutput::installed()) out->sourceAction(*this, clip, action, volume, loop_);
}

void AudioSource::play() {
    if (!canPlay(clip_.get())) return;
    if (paused_) {
        // A paused source starts over: one-shots that were held are dropped with the pause.
        paused_ = false;
        oneShots_.clear();
    }
    playing_ = true;
    start_ = Time::unscaledTime();
    log(clip_.get(), AudioAction::Play, volume_);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!canPlay(clip.get())) return;
    const double at = now();
    // Finished one-shots are not removed as they end, so pruning here keeps the list from growing
    // with each call.
    pruneOneShots(at);
    // Logged before the push, which moves the clip away.
    log(clip.get(), AudioAction::PlayOneShot, volume_ * std::max(0.f, volumeScale));
    oneShots_.push_back({std::move(clip), at});
}

void AudioSource::pause() {
    if (paused_ || !isPlaying()) return;
    pausedAt_ = Time::unscaledTime();
    paused_ = true;
    log(clip_.get(), AudioAction::Pause, volume_);
}

void AudioSource::unPause() {
    if (!paused_) return;
    const double held = Time::unscaledTime() - pausedAt_;
    // Shifting by the held time keeps the position: started at 10, paused at 12, resumed at 20,
    // start becomes 18 and 2 seconds have still elapsed.
    start_ += held;
    for (auto& s : oneShots_) s.start += held;
    paused_ = false;
    log(clip_.get(), AudioAction::UnPause, volume_);
}

void AudioSource::stop() {
    // Read before the flags and one-shots are cleared; a source whose sounds have all run out logs
    // no Stop.
    const bool wasPlaying = paused_ || isPlaying();
    playing_ = false;
    paused_ = false;
    oneShots_.clear();
    if (wasPlaying) log(clip_.get(), AudioAction::Stop, volume_);
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    const double at = Time::unscaledTime();
    if (playing_ && clip_ && (loop_ || at - start_ < clip_->length())) return true;
    for (const auto& s : oneShots_)
        if (at - s.start < s.clip->length()) return true;
    return false;
}

float AudioSource::time() const {
    if (!playing_ || !clip_) return 0.f;
    const double elapsed = now() - start_;
    const double length = clip_->length();
    // A zero length would make fmod return NaN for a loop.
    if (length <= 0) return 0.f;
    if (loop_) return static_cast<float>(std::fmod(elapsed, length));
    return elapsed < length ? static_cast<float>(elapsed) : 0.f;
}

void AudioSource::pruneOneShots(double at) {
    std::erase_if(oneShots_, [at](const OneShot& s) { return at - s.start >= s.clip->length(); });
}

void AudioSource::onDisable() { stop(); }

}  // namespace plat
