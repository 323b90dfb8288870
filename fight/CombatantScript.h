#pragma once
// The script on a combatant template: it registers the combatant with its side's controller
// each time the combatant is activated, turns the combatant's clip events into the
// controller's relays, and deals the combo and skill hits. This is the generic script every
// template carries until its hero's or creep's own skill script takes its place; it uses the
// clip-event vocabulary of those scripts, so the shared animator controller serves both.
//
// Hits: a combo step's NormalAttack(n) hits the opponent when a line cast from the combatant to
// its attack point (1.5 ahead) meets the opponent's body (layers of `versus`) while the
// combatant is in ATTACK; Skill1, Skill2 and Skill3 deal that skill's damage while it is
// still in SKILL. The transformation's LevelUp re-registers the same form as awakened.
#include "core/CharacterRatioState.h"
#include "core/CharacterState.h"
#include "core/TranformState.h"
#include "fight/ClanSkill.h"
#include "fight/Sex.h"
#include "fight/ViewCameraState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace plat {
class ParticleSystem;
}

namespace Base {

class CombatantController;
class EnemyIngameController;
class PlayerIngameController;

class CombatantScript : public plat::Behaviour {
public:
    // Set on the template.
    CharacterState characterState = CharacterState::None;
    CharacterRatioState characterRatioState = CharacterRatioState::CharacterNormal;
    TranformState tranformState = TranformState::CanNotTranform;
    ClanSkill clanSkill = ClanSkill::Player;
    Sex sex = Sex::Male;
    plat::LayerMask versus;  // the opponent's body
    ViewCameraState zoomSkill2 = ViewCameraState::Normal;
    ViewCameraState zoomSkill3 = ViewCameraState::Far;
    plat::Ref<plat::Transform> cameraTarget;
    plat::Ref<plat::ParticleSystem> dash;
    plat::Ref<plat::Transform> normalAttackTransform;

    // The damage values of the registered form.
    float _normalDamage[4] = {};
    float _normalPushDamage = 0;
    float BulletDamage = 0;
    float Skill2Damage = 0;
    float Skill3Damage = 0;

    // Clip events.
    void NormalAttack(int stt);
    void SkillHit(int skill, int stt);
    void SkillEndPlayCam();
    void SkillStopTuLuc();
    void LevelUp();

protected:
    void onCreate() override;
    void onEnable() override;

private:
    void Register(TranformState state);
    void BindEvents();
    CombatantController* own() const;
    PlayerIngameController* player() const;
    EnemyIngameController* enemy() const;
    void hitOpponent(float damage, bool push, bool critical, bool combo);
};

}  // namespace Base
