#include "skills/BaseForm1Skill.h"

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
constexpr float kKnockBackLift = 2.f;
}  // namespace

void BaseForm1Skill::RegisterBaseEvents() {
    auto& table = plat::EventTable::of(gameObject());
    table.on(*this, "TuLuc_LevelUp", [this](int) { TuLuc_LevelUp(); });
    table.on(*this, "LevelUp", [this](int) { LevelUp(); });
}

void BaseForm1Skill::LoadReference() {
    if (tranformState == TranformState::TranformAwaken) {
        plat::Transform* parent = transform().parent();
        if (parent && parent->childCount() > 1) awakeObject = parent->child(1);
    }
    SkillScript::LoadReference();
}

void BaseForm1Skill::onEnable() {
    ControllerAccess::Route& fight = ControllerAccess::route();
    // The awakened form is created with this one (its clip events registered, its pools
    // found), so the transformation only switches it on.
    if (plat::Transform* awake = awakeObject.get()) awake->gameObject().createComponents();
    PlaceAttackPoint();
    ResolvePools();
    if (clanSkill == ClanSkill::Enemy && fight.TakeAwaken()) {
        // A story level asks for an awakened opponent: the awakened form is the combatant from
        // the start. A form that cannot awaken, or has no awakened object, registers itself.
        plat::Transform* awake = awakeObject.get();
        if (tranformState == TranformState::TranformAwaken && awake) {
            gameObject().setActive(false);
            awake->gameObject().setActive(true);
            return;
        }
    }
    auto* dictionary = Information::InformationDictionary::Instance();
    if (!dictionary) return;
    RegisterFromTables(*dictionary, characterState, tranformState, true);
    ShowArrowOnPlayerSide();
}

void BaseForm1Skill::TuLuc_LevelUp() {
    Pos = ownPosition();
    ObjectPoolerManager* manager = ObjectPoolerManager::Instance();
    if (!manager) return;
    plat::GameObject* fx = manager->effectAwakeningPooler.GetPooledObject().get();
    if (!fx) return;
    fx->transform().setPosition({Pos.x, Pos.y - 0.2f, 0});
    Effect = KeptCopy::show(*fx);
    if (auto* particles = fx->getComponent<plat::ParticleSystem>()) particles->play();
}

void BaseForm1Skill::LevelUp() {
    ControllerAccess::Route& fight = ControllerAccess::route();
    gameObject().setActive(false);
    Effect.hide();
    Pos = ownPosition();
    if (plat::Transform* awake = awakeObject.get()) {
        awake->setPosition({Pos.x, Pos.y, 0});
        awake->setLocalScale(transform().localScale());
        awake->gameObject().setActive(true);  // its script registers the awakened form now
    }
    fight.ZoomOut(cameraTarget.get(), clanSkill, clanSkill == ClanSkill::Enemy);
    const bool near = plat::Physics2D::overlapCircle(Pos + plat::Vector2{0, kKnockBackLift}, radiusTransform, versus);
    if (!near) return;
    ControllerAccess::Hit knockBack;
    knockBack.damage = 0;
    knockBack.push = true;
    knockBack.critical = false;
    knockBack.species = Physics::SpeciesDamage::Normal;
    knockBack.mustFall = true;
    fight.AddDamage(opponentSide(), knockBack);
}

}  // namespace Base::Characters
