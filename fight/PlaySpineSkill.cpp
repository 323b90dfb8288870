/*
 * Each activation starts one routine that runs sound, animation, wait and hide in that order; the
 * components are looked up once at creation, and a missing one only skips its own part.
 */
#include "fight/PlaySpineSkill.h"

#include "core/Utils.h"
#include "platform/core/GameObject.h"

void PlaySpineSkill::onCreate() {
    spineAnimation = gameObject().getComponent<plat::SkeletonAnimation>();
    audioSource = gameObject().getComponent<plat::AudioSource>();
}

void PlaySpineSkill::onEnable() { startRoutine(Play()); }

plat::Routine PlaySpineSkill::Play() {
    PlaySound(sound, false);
    if (plat::SkeletonAnimation* figure = spineAnimation.get()) figure->setAnimation(0, anim, false);
    // The hide follows this fixed wait, so a longer animation is cut off.
    co_await wait;
    gameObject().setActive(false);
}

void PlaySpineSkill::PlaySound(const std::shared_ptr<const plat::AudioClip>& audio, bool isLoop) {
    plat::AudioSource* source = audioSource.get();
    if (!source) return;
    source->stop();
    source->setVolume(static_cast<float>(Utils::GetDataInt("enable_audio", 1, "none")));
    source->setLoop(isLoop);
    source->setClip(audio);
    source->play();
}
