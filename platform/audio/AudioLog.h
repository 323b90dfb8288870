#pragma once
// What the audio sources did, for tests and diagnostics: who played what, when. A ring of the
// most recent events; older ones drop off, so a long run never grows it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class AudioAction { Play, PlayOneShot, Pause, UnPause, Stop };

struct AudioEvent {
    uint64_t frame = 0;
    double time = 0;     // unscaled seconds
    std::string source;  // the source's object name
    std::string clip;    // "" when the source had none
    AudioAction action = AudioAction::Play;
    float volume = 0;  // the volume it plays at (source volume times a one-shot's scale)
    bool loop = false;
};

class AudioLog {
public:
    static constexpr size_t kCapacity = 1024;

    static void record(std::string_view source, std::string_view clip, AudioAction action, float volume, bool loop);
    // Oldest first.
    static std::vector<AudioEvent> events();
    static size_t size();
    static const AudioEvent* last();
    // Events of one clip (and action, when given).
    static int count(std::string_view clip);
    static int count(std::string_view clip, AudioAction action);
    static void clear();
};

}  // namespace plat
