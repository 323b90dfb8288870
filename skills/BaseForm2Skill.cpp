/*
 * Runs a form that awakens on its own object, so its position and bound children carry over.
 * Activation registers either the current id or, for an enemy when the route grants it, the
 * awakened one. Otherwise two clip events drive the change: TuLuc_LevelUp shows the charge-up, and
 * LevelUp hides it, lights the aura, knocks back a near opponent, switches id and mode, and
 * registers again through ResetActive.
 */
#include "skills/BaseForm2Skill.h"

#include "core/InformationDictionary.h"
#include "fight/ObjectPoolerManager.h"
#include "platform/anim/EventTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics2d/Physics2D.h"

namespace Base::Characters {

using Other::PoolerManager::ObjectPoolerManager;

namespace {
// Raises the centre of the knock-back circle above the fighter's own position.
constexpr float kKnockBackLift = 2.f;
}  // namespace

void BaseForm2Skill::RegisterBaseEvents() {
    auto& table = plat::EventTable::of(gameObject());
    // The strings must match the event names in the animation clips, since the table finds
    // handlers by name.
    table.on(*this, "TuLuc_LevelUp", [this](int) { TuLuc_LevelUp(); });
    table.on(*this, "LevelUp", [this](int) { LevelUp(); });
}

void BaseForm2Skill::LoadReference() {
    plat::Transform& self = transform();
    auto child = [&self](int i) { return i < self.childCount() ? self.child(i) : nullptr; };
    // Fields bind by child index, so reordering the children rebinds them wrongly; an index past
    // the last child leaves its field unchanged.
    if (auto* t = child(1)) cameraTarget = t;
    if (auto* t = child(2)) smoke = &t->gameObject();
    if (auto* t = child(3)) dash = t->gameObject().getComponent<plat::ParticleSystem>();
    if (auto* t = child(4)) lightning = t->gameObject().getComponent<plat::ParticleSystem>();
    if (auto* t = child(5)) arrow = &t->gameObject();
    if (auto* t = child(6)) normalAttackTransform = t;
}

void BaseForm2Skill::ShowAura() {
    plat::ParticleSystem* aura = lightning.get();
    if (!aura) return;
    // HideAura deactivates the whole object, so it must be active again before the particles can
    // play.
    if (!aura->gameObject().activeSelf()) aura->gameObject().setActive(true);
    aura->play();
}

void BaseForm2Skill::HideAura() {
    if (plat::ParticleSystem* aura = lightning.get(); aura && aura->gameObject().activeSelf())
        aura->gameObject().setActive(false);
}

void BaseForm2Skill::onEnable() {
    ControllerAccess::Route& fight = ControllerAccess::route();
    PlaceAttackPoint();
    ResolvePools();
    auto* dictionary = Information::InformationDictionary::Instance();
    if (!dictionary) return;
    // The side is tested first, so a player-side form never calls TakeAwaken.
    if (clanSkill == ClanSkill::Enemy && fight.TakeAwaken()) {
        // Awakened from the start, with the awakened form's hero-table stats.
        ShowAura();
        // Both fields keep these values after this activation, so a later one through the other
        // branch still registers the awakened id and shows the aura.
        startCharacterState = awakenCharacterState;
        tranformState = TranformState::TranformNewMode;
        const IndexInformation record = dictionary->GetCharacterInformation(startCharacterState);
        const RatioInformation& ratio = dictionary->GetCharacterRatio(characterRatioState);
        ComputeDamages(static_cast<float>(record.atk), ratio);
        Register(record, ratio, tranformState, true);
    } else {
        RegisterFromTables(*dictionary, startCharacterState, tranformState, true);
        if (tranformState == TranformState::TranformNewMode) ShowAura();
    }
    ShowArrowOnPlayerSide();
}

void BaseForm2Skill::TuLuc_LevelUp() {
    Pos = ownPosition();
    ObjectPoolerManager* manager = ObjectPoolerManager::Instance();
    if (!manager) return;
    plat::GameObject* fx = manager->effectAwakeningPooler.GetPooledObject().get();
    if (!fx) return;
    fx->transform().setPosition({Pos.x, Pos.y - 0.2f, 0});
    // Kept in its own handle so that LevelUp can hide this charge-up without touching Effect.
    _awakening = KeptCopy::show(*fx);
    if (auto* particles = fx->getComponent<plat::ParticleSystem>()) particles->play();
}

void BaseForm2Skill::LevelUp() {
    ControllerAccess::Route& fight = ControllerAccess::route();
    _awakening.hide();
    ShowAura();
    Pos = ownPosition();
    fight.ZoomOut(cameraTarget.get(), clanSkill, clanSkill == ClanSkill::Enemy);
    // With Pos at (3, 1) and the default radius 5, the circle is centred on (3, 3) and reaches
    // from y = -2 to y = 8. Only colliders in the versus mask count.
    if (plat::Physics2D::overlapCircle(Pos + plat::Vector2{0, kKnockBackLift}, radiusTransform, versus)) {
        // Of species Skill: the opponent is knocked back without the normal-hit reaction.
        ControllerAccess::Hit knockBack;
        // Zero damage: the hit serves only to push the opponent and make it fall.
        knockBack.damage = 0;
        knockBack.push = true;
        knockBack.critical = false;
        knockBack.species = Physics::SpeciesDamage::Skill;
        knockBack.mustFall = true;
        fight.AddDamage(opponentSide(), knockBack);
    }
    // Id and mode must change before ResetActive, which reads both; in the other order the old
    // form's stats would be registered again.
    startCharacterState = awakenCharacterState;
    tranformState = TranformState::TranformNewMode;
    ResetActive();
}

void BaseForm2Skill::ResetActive() {
    auto* dictionary = Information::InformationDictionary::Instance();
    if (!dictionary) return;
    const IndexInformation record = dictionary->GetCharacterInformation(startCharacterState);
    const RatioInformation& ratio = dictionary->GetCharacterRatio(characterRatioState);
    // Damages are recomputed before Register so that the new registration goes with the awakened
    // form's attack value.
    ComputeDamages(static_cast<float>(record.atk), ratio);
    Register(record, ratio, tranformState, false);
}

}  // namespace Base::Characters
