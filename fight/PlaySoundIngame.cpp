/*
 * SetClip finds or adds the object's own source and loads the clip into it; onEnable later reads
 * the clip back from that source, even when the audio service is the one that plays it.
 */
#include "fight/PlaySoundIngame.h"

#include "core/AudioManager.h"
#include "core/Utils.h"
#include "platform/core/GameObject.h"

namespace Base {

void PlaySoundIngame::SetClip() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    plat::AudioSource* source = gameObject().getComponent<plat::AudioSource>();
    if (!source) source = &gameObject().addComponent<plat::AudioSource>();
    // Stays empty when the service was missing at creation, so activations are silent until
    // SetClip runs again.
    _audioSource = source;
    // A type outside the table gives no clip.
    source->setClip(audio->clipOf(soundType));
}

void PlaySoundIngame::onEnable() {
    AudioManager* audio = AudioManager::Instance();
    plat::AudioSource* source = _audioSource.get();
    if (!audio || !source) return;
    if (playWithSource) {
        audio->PlaySoundFX(source->clip());
        return;
    }
    source->setVolume(static_cast<float>(Utils::GetDataInt("enable_audio", 1, "none")));
    source->play();
}

}  // namespace Base
