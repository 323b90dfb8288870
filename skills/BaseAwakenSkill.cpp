/*
 * Binds an awakened form's child objects by position and, on each activation, prepares the attack
 * point and pools, registers the form's table stats as TranformNewMode, then plays the aura.
 * HideAura switches the aura's object off, and the next activation switches it back on.
 */
#include "skills/BaseAwakenSkill.h"

#include "core/InformationDictionary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleSystem.h"

namespace Base::Characters {

// Left empty because this form is already awakened: unlike BaseForm1Skill, it hooks no awakening
// clip events.
void BaseAwakenSkill::RegisterBaseEvents() {}

void BaseAwakenSkill::LoadReference() {
    plat::Transform& self = transform();
    auto child = [&self](int i) { return i < self.childCount() ? self.child(i) : nullptr; };
    // Child order is the contract here. With four children, indices 1 to 3 bind and the later
    // fields keep their earlier values.
    if (auto* t = child(1)) cameraTarget = t;
    if (auto* t = child(2)) smoke = &t->gameObject();
    if (auto* t = child(3)) dash = t->gameObject().getComponent<plat::ParticleSystem>();
    if (auto* t = child(4)) lightning = t->gameObject().getComponent<plat::ParticleSystem>();
    if (auto* t = child(5)) arrow = &t->gameObject();
    if (auto* t = child(6)) normalAttackTransform = t;
    ChildLoadReference();
}

void BaseAwakenSkill::onEnable() {
    PlaceAttackPoint();
    ResolvePools();
    auto* dictionary = Information::InformationDictionary::Instance();
    // Without the dictionary only registration is skipped; the aura and arrow still appear.
    if (dictionary) {
        RegisterFromTables(*dictionary, characterState, TranformState::TranformNewMode, false);
    }
    if (plat::ParticleSystem* aura = lightning.get()) {
        if (!aura->gameObject().activeSelf()) aura->gameObject().setActive(true);
        aura->play();
    }
    ShowArrowOnPlayerSide();
}

void BaseAwakenSkill::HideAura() {
    if (plat::ParticleSystem* aura = lightning.get(); aura && aura->gameObject().activeSelf())
        aura->gameObject().setActive(false);
}

}  // namespace Base::Characters
