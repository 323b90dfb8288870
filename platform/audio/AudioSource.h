#pragma once
// A component that plays clips. Headless: a source "plays" a clip for the clip's length of
// unscaled time (pausing the game does not pause sound), or until stopped; a looping clip plays
// until stopped. One-shots play over the source's own clip without replacing it and count as
// playing too. Every action goes to the AudioLog. Disabling the source stops it.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "platform/core/Component.h"

namespace plat {

class AudioSource : public Component {
public:
    AudioSource();

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Changing the clip stops what the source was playing.
    void setClip(std::shared_ptr<const AudioClip> clip);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void setVolume(float volume);

    // Plays the source's clip from the start (again, if it was playing).
    void play();
    // Plays a clip once over whatever the source plays; volumeScale multiplies the volume.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.f);
    void pause();
    void unPause();
    // Stops the clip and every one-shot.
    void stop();

    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the source's clip (wrapped for a loop); 0 when it is not playing.
    float time() const;

protected:
    void onDisable() override;

private:
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        double start;
    };
    double now() const;
    bool canPlay(const AudioClip* clip) const;
    void log(const AudioClip* clip, AudioAction action, float volume) const;
    void pruneOneShots(double at);

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.f;

    bool playing_ = false;  // the own clip was started and not stopped
    bool paused_ = false;
    double start_ = 0;  // unscaled time the own clip started, shifted by pauses
    double pausedAt_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace plat
