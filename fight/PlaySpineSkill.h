#pragma once
// A skeleton effect of a skill: each time it is shown it plays its sound and its animation
// once, and hides itself 2 s of game time later.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Routine.h"

class PlaySpineSkill : public plat::Behaviour {
public:
    std::string anim;
    std::shared_ptr<const plat::AudioClip> sound;

    // Plays a clip on the effect's own source, at the stored sound switch's volume.
    void PlaySound(const std::shared_ptr<const plat::AudioClip>& audio, bool isLoop);

protected:
    void onCreate() override;
    void onEnable() override;

private:
    plat::Routine Play();

    plat::Ref<plat::SkeletonAnimation> spineAnimation;
    plat::wait::Seconds wait = plat::wait::seconds(2.f);
    plat::Ref<plat::AudioSource> audioSource;
};
