/*
 * Builds combatants in code from a form and a side. make wraps build in an inactive template;
 * build creates the child objects, adds the components and fills in the script that will register
 * the combatant once it is activated. All combatants share one animator controller, loaded on
 * first use and kept for the process.
 */
#include "fight/CombatantTemplate.h"

#include <map>

#include "core/CharacterRatioState.h"
#include "core/GameTables.h"
#include "fight/CombatantScript.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/app/Statics.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Resources.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGhost.h"

namespace {

plat::ProcessStatic<std::shared_ptr<const plat::AnimatorController>> gController{};

const char* sideName(ClanSkill side) { return side == ClanSkill::Player ? "Player" : "Enemy"; }

// A hero form's record says whether it can awaken; story opponents never do.
TranformState tranformStateOf(CharacterState id) {
    // The first record with this id decides. A missing table or an unlisted id means the form
    // can't awaken.
    if (const auto& heroes = GameTables::current().charactor)
        for (const IndexInformation& record : heroes->indexInformation)
            if (record.id == id) return record.tranformState;
    return TranformState::CanNotTranform;
}

plat::GameObject* child(plat::GameObject& root, const char* name, plat::Vector3 at) {
    plat::GameObject* g = plat::GameObject::create(name, &root);
    g->transform().setLocalPosition(at);
    return g;
}

void build(plat::GameObject& root, CharacterState id, ClanSkill side) {
    root.setTag(sideName(side));
    root.setLayer(side == ClanSkill::Player ? CombatantTemplate::kPlayerLayer : CombatantTemplate::kEnemyLayer);
    // The order of the child calls sets the child indices, so a new child belongs after the last
    // one.
    child(root, "Body", {0, 1, 0});
    plat::GameObject* camera = child(root, "CameraTarget", {0, 1.5f, 0});
    child(root, "Smoke", {0, 0, 0});
    plat::GameObject* dash = child(root, "Dash", {0, 1, 0});
    auto& trail = dash->addComponent<plat::ParticleSystem>();
    plat::GameObject* arrow = child(root, "Arrow", {0, 3, 0});
    arrow->setActive(side == ClanSkill::Player);
    plat::GameObject* attack = child(root, "NormalAttack", {1.5f, 1, 0});

    auto& animator = root.addComponent<plat::Animator>();
    animator.setController(CombatantTemplate::controller());
    // A box 1 wide and 2 high, raised by 1 so that it stands on the root's origin. The attack
    // point at height 1 meets it halfway up.
    root.addComponent<plat::BoxCollider2D>(plat::Vector2{1, 2}, plat::Vector2{0, 1});
    root.addComponent<plat::SkeletonAnimation>();
    root.addComponent<plat::SkeletonGhost>();

    auto& script = root.addComponent<Base::CombatantScript>();
    // The fields can be filled after the component is added because the template is inactive, so
    // onEnable hasn't yet read them.
    script.characterState = id;
    script.clanSkill = side;
    script.tranformState = tranformStateOf(id);
    // Ids from 200 up use the creep ratios: 199 is CharacterNormal, 200 is CreepWithSkill3.
    script.characterRatioState =
        static_cast<int>(id) >= 200 ? CharacterRatioState::CreepWithSkill3 : CharacterRatioState::CharacterNormal;
    script.versus = plat::LayerMask::of(side == ClanSkill::Player ? CombatantTemplate::kEnemyLayer
                                                                  : CombatantTemplate::kPlayerLayer);
    script.cameraTarget = &camera->transform();
    script.dash = &trail;
    script.normalAttackTransform = &attack->transform();
}

}  // namespace

std::shared_ptr<const plat::AnimatorController> CombatantTemplate::controller() {
    auto& held = gController.get();
    // A failed load leaves the pointer null, so the next call tries again.
    if (!held) held = plat::AnimatorController::load(kControllerFile);
    return held;
}

plat::Template CombatantTemplate::make(CharacterState id, ClanSkill side) {
    // id and side are captured by value, because the builder can run after make has returned.
    return plat::Template(
        characterStateName(id), [id, side](plat::GameObject& root) { build(root, id, side); }, false);
}
