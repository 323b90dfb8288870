#pragma once
// Gives an effect object its sound: the clip of soundType, picked once when the object is
// created, played each time the object is shown. With playWithSource the clip goes through
// the audio service's shared effect sources (dropped when all are busy); otherwise the
// object's own source plays it at the stored sound switch's volume.
#include "core/SoundType.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Base {

class PlaySoundIngame : public plat::Behaviour {
public:
    PlaySoundIngame() = default;
    explicit PlaySoundIngame(SoundType type, bool withSource = false) : soundType(type), playWithSource(withSource) {}

    SoundType soundType = SoundType::KiBlast;
    bool playWithSource = false;

    void SetClip();
    plat::AudioSource* audioSource() const { return _audioSource.get(); }

protected:
    void onCreate() override { SetClip(); }
    void onEnable() override;

private:
    plat::Ref<plat::AudioSource> _audioSource;
};

}  // namespace Base
