#pragma once
// Sound through SDL2_mixer: every action of an audio source plays, pauses, resumes or stops
// its clip on a mixer channel, at the source's volume (followed every frame, so the music
// and sound switches the settings store take effect at once). A clip named "X/Y" is the file
// "X_Y.wav" in the sound folder; a missing file plays silence with one warning. Without an
// audio device the game runs silent, said in one line.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Ref.h"

struct Mix_Chunk;

namespace plat::desktop {

class SoundOutput : public AudioOutput {
public:
    // Null, with the reason in *why, when no audio device opens.
    static std::unique_ptr<SoundOutput> open(const std::string& folder, std::string* why);
    ~SoundOutput() override;

    void sourceAction(const AudioSource& source, const AudioClip* clip, AudioAction action, float volume,
                      bool loop) override;
    // Once a frame: volumes follow their sources; a source gone or disabled falls silent.
    void frame();

    // The file a clip is read from.
    static std::string fileOf(const std::string& folder, const std::string& clip);

private:
    explicit SoundOutput(std::string folder) : folder_(std::move(folder)) {}
    Mix_Chunk* chunk(const std::string& clip);
    struct Channel {
        Ref<const AudioSource> source;
        bool own = false;  // the source's own clip (not a one-shot)
        float scale = 1;   // a one-shot's volume over its source's
    };

    std::string folder_;
    bool folderMissing_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<Channel> channels_;
};

}  // namespace plat::desktop
