/*
 * Plays the engine's audio sources through SDL_mixer, keeping for each mixer channel the source
 * that started it. sourceAction starts, pauses and stops channels, while frame follows volume
 * changes and releases channels whose source is gone or disabled. Chunks load at first use and
 * stay until the destructor; failed loads are stored as null, so each is tried and reported once.
 */
#include "platform/desktop/SoundOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/desktop/Notice.h"

namespace plat::desktop {
namespace {
constexpr int kChannels = 32;
// Rounds to the mixer's range of 0 to 128: 0.3 gives 38.
int mixVolume(float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::open(const std::string& folder, std::string* why) {
    QuietStderr quiet;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) *why = std::string("no audio device (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        if (why) *why = std::string("no audio device (") + Mix_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<SoundOutput> out(new SoundOutput(folder));
    out->channels_.resize(kChannels);
    std::error_code ec;
    // A missing folder is not a failure: the object is still returned, and every clip resolves to
    // silence.
    if (!std::filesystem::is_directory(folder, ec)) {
        out->folderMissing_ = true;
        notice("the sound folder " + folder + " is missing; the game plays silence");
    }
    return out;
}

SoundOutput::~SoundOutput() {
    // Uninstalled first so no new sound arrives, then channels are halted before the chunks they
    // play are freed.
    if (AudioOutput::installed() == this) AudioOutput::install(nullptr);
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Folder separators and spaces become underscores: "UI/click 1" is read from UI_click_1.wav.
std::string SoundOutput::fileOf(const std::string& folder, const std::string& clip) {
    std::string name = clip;
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ' ') c = '_';
    return folder + "/" + name + ".wav";
}

Mix_Chunk* SoundOutput::chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    Mix_Chunk* c = folderMissing_ ? nullptr : Mix_LoadWAV(fileOf(folder_, clip).c_str());
    if (!c && !folderMissing_)
        notice("no sound file for \"" + clip + "\" (" + fileOf(folder_, clip) + "); it plays silence");
    chunks_.emplace(clip, c);
    return c;
}

void SoundOutput::sourceAction(const AudioSource& source, const AudioClip* clip, AudioAction action, float volume,
                               bool loop) {
    const Ref<const AudioSource> ref(&source);
    auto each = [&](auto fn) {
        // Mix_Playing also counts paused channels, which is how UnPause finds them.
        for (int ch = 0; ch < kChannels; ++ch)
            if (channels_[static_cast<size_t>(ch)].source.get() == &source && Mix_Playing(ch)) fn(ch);
    };
    switch (action) {
        case AudioAction::Play:
        case AudioAction::PlayOneShot: {
            const bool own = action == AudioAction::Play;
            // Play replaces the source's own sound but leaves its one-shots running.
            if (own)
                each([&](int ch) {
                    if (channels_[static_cast<size_t>(ch)].own) Mix_HaltChannel(ch);
                });
            Mix_Chunk* c = clip ? chunk(clip->name()) : nullptr;
            if (!c) return;
            const int ch = Mix_PlayChannel(-1, c, own && loop ? -1 : 0);
            if (ch < 0) return;  // every channel is busy: the sound is dropped
            Mix_Volume(ch, mixVolume(volume));
            const float base = source.volume();
            // A one-shot keeps its volume relative to the source's, so frame can follow later
            // changes: 0.4 on a source at 0.8 stores 0.5. A source at zero stores 1, avoiding the
            // division.
            channels_[static_cast<size_t>(ch)] = {ref, own, own || base <= 0 ? 1.f : volume / base};
            break;
        }
        case AudioAction::Pause:
            each([](int ch) { Mix_Pause(ch); });
            break;
        case AudioAction::UnPause:
            each([](int ch) { Mix_Resume(ch); });
            break;
        case AudioAction::Stop:
            each([](int ch) { Mix_HaltChannel(ch); });
            break;
    }
}

void SoundOutput::frame() {
    for (int ch = 0; ch < kChannels; ++ch) {
        Channel& c = channels_[static_cast<size_t>(ch)];
        if (!Mix_Playing(ch)) {
            // Forgets the source of a finished sound, so the idle channel no longer refers to it.
            c.source.reset();
            continue;
        }
        const AudioSource* s = c.source.get();
        if (!s || !s->isActiveAndEnabled()) {
            Mix_HaltChannel(ch);
            c.source.reset();
            continue;
        }
        Mix_Volume(ch, mixVolume(s->volume() * c.scale));
    }
}

}  // namespace plat::desktop
