#pragma once
// Where sound is heard. Headless there is none; the desktop window installs one, and every
// action of an audio source (play, one-shot, pause, resume, stop) is handed to it as it happens,
// after the AudioLog has it. The output follows each source's volume itself.
#include "platform/audio/AudioLog.h"

namespace plat {

class AudioClip;
class AudioSource;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void sourceAction(const AudioSource& source, const AudioClip* clip, AudioAction action, float volume,
                              bool loop) = 0;

    // The output in use (null: none); the installer uninstalls it before it goes away.
    static void install(AudioOutput* output);
    static AudioOutput* installed();
};

}  // namespace plat
