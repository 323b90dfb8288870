#pragma once
// What the four skill bases share (BaseForm1Skill, BaseAwakenSkill, BaseForm2Skill,
// BaseCreepSkill): the template-set references, the scratch point Pos, the kept effects, the
// eight damage values, the clip events every base answers, the controller callbacks, and the
// running of the script's own handler table. A script class hands its table and its pool
// owner's lookup to its base; the handler kinds themselves live in SkillHandlers.
//
// The bases differ in how they register (activation), whether they awaken, and in a few
// details of the creep family (aura pool, shield placement, combo sound).
#include <span>
#include <string_view>
#include <vector>

#include "core/CharacterRatioState.h"
#include "core/CharacterState.h"
#include "fight/ClanSkill.h"
#include "fight/Sex.h"
#include "fight/ViewCameraState.h"
#include "fight/poolers/PoolerRef.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "skills/ControllerAccess.h"
#include "skills/KeptCopy.h"
#include "skills/SkillHandler.h"

struct IndexInformation;
struct RatioInformation;
struct StoryEmpty;

namespace Information {
class InformationDictionary;
}

namespace plat {
class Animator;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace plat

namespace Base {

class SkillScript : public plat::Behaviour {
public:
    // Finds a pool of the script's pool owner by its field name ("skill1F1PlayerPooler").
    using PoolFinder = PoolerRef (*)(std::string_view field);

    // Set in the template.
    CharacterState characterState = CharacterState::None;
    CharacterRatioState characterRatioState = CharacterRatioState::CharacterNormal;
    ClanSkill clanSkill = ClanSkill::Player;
    Sex sex = Sex::Male;
    plat::LayerMask versus;
    ViewCameraState zoomSkill2 = ViewCameraState::Normal;
    ViewCameraState zoomSkill3 = ViewCameraState::Normal;
    plat::Ref<plat::Transform> cameraTarget;
    plat::Ref<plat::GameObject> smoke;
    plat::Ref<plat::ParticleSystem> dash;
    plat::Ref<plat::GameObject> arrow;
    plat::Ref<plat::Transform> normalAttackTransform;
    // The charge anchors of skills 2 and 3 (every script sets them in ChildLoadReference).
    plat::Ref<plat::Transform> skill2TuLuc;
    plat::Ref<plat::Transform> skill3TuLuc;

    // Run time.
    plat::Vector2 Pos{};
    KeptCopy Effect;  // the current charge-up effect
    float _normalDamage1 = 0, _normalDamage2 = 0, _normalDamage3 = 0, _normalDamage4 = 0;
    float _normalPushDamage = 0;
    float BulletDamage = 0;
    float Skill2Damage = 0;
    float Skill3Damage = 0;
    std::vector<KeptCopy> SkillObject;  // kept orbs
    KeptCopy _buff;                     // the charge aura shown, if any

    // Clip events every base answers.
    void Walk();
    void Run();
    void Buff();
    void Defend();
    void EndHit();
    void Jump();
    void EndJump();
    void EndAttack(int stt);
    void EndSkill();
    void ResetIdle();
    void NormalAttack(int stt);
    void SkillStopTuLuc();
    void DashToTarget();
    void StartTele();
    void StopTele();
    void SkillEndPlayCam();

    // The callbacks handed to the controller (and buffOn, which travels with every Buff).
    void CallBackTeleport();
    void CallBackBuffOn();
    void CallBackBuffOff();
    void CallBackDefend();
    void CallBackJumpUp();
    void CallBackJumpDown();
    void CallBackHit();
    void CallBackReset();
    void CallBackDead();

    // Loads the script's pool owner (every script overrides it).
    virtual void InstanceAwake() {}
    // Sets the charge anchors from the template's children (every script overrides it).
    virtual void ChildLoadReference() {}
    // Authoring: fills the template-set references from the child layout, then
    // ChildLoadReference. The game never calls it; the template builder does.
    virtual void LoadReference();

    // The script's handler table, as its class hands it over.
    std::span<const SkillHandler> handlers() const { return handlers_; }
    const SkillHandler* handlerFor(std::string_view event) const;
    // Runs a script event as its clip would.
    void fire(std::string_view event, int stt = 0);
    // The pools of a handler row for this script's side (empty when unresolved).
    struct RowPools {
        PoolerRef object, effect, effectZero;
    };
    const RowPools& poolsOf(const SkillHandler& row) const;
    // Looks a pool up by name, on the pool owner or on the shared manager.
    PoolerRef findPool(PoolName name) const;
    PoolFinder poolFinder() const { return lookup_; }

    // Geometry and state used by the handlers.
    float facing() const;                 // +1 when the own x scale is positive, else -1
    plat::Vector3 casterXYScale() const;  // (x, y, 1): the 2D scale of the caster
    plat::Vector3 casterScale() const;    // the full own local scale
    plat::Vector2 ownPosition() const;
    plat::Vector2 attackPoint() const;
    plat::Transform* opponent() const;  // the other side's combatant, or null
    plat::Vector2 chest() const;        // opponent + (0, 1.5); own chest without one
    ClanSkill opponentSide() const { return ControllerAccess::opponentOf(clanSkill); }
    bool inSkill() const;  // the guard: the own controller is in SKILL
    bool isCreep() const { return creep_; }

protected:
    SkillScript(std::span<const SkillHandler> handlers, PoolFinder lookup, bool creep);

    void onCreate() override;

    // Registration steps the bases share.
    void PlaceAttackPoint();
    // The hero-table copy or, for an enemy of a story fight, a record of the story row's
    // stats; its id is characterState. The record is the script's own, written again by the
    // next call (so that a registration mid-fight allocates nothing).
    const IndexInformation& StatsRecord(CharacterState id, bool storyAllowed);
    void ComputeDamages(float attack, const RatioInformation& ratio);
    // The registration every base makes from the tables: id's stats (StatsRecord), the attack
    // raised by the one-fight +30 % boost when it may apply (player side) and by the team
    // upgrade in three-against-three, the ratio record, the damages, then Register.
    void RegisterFromTables(const Information::InformationDictionary& dictionary, CharacterState id,
                            TranformState state, bool attackBoost);
    void Register(const IndexInformation& record, const RatioInformation& ratio, TranformState tranformState,
                  bool withCallbacks);
    // skill2TuLuc and skill3TuLuc from the own children first and first + 1.
    void SetAnchors(int first);
    void ShowArrowOnPlayerSide();
    void HideArrowOnEnemySide();
    void ResolvePools();
    // Registers an event name with the object's event table.
    void on(std::string_view name, void (SkillScript::*handler)());
    void on(std::string_view name, void (SkillScript::*handler)(int));
    // Adds the base events a base answers besides the shared ones (the awakening).
    virtual void RegisterBaseEvents();
    // At death, after the shared steps: an awakened form's aura goes out.
    virtual void HideAura() {}

    // Shows an object from a pool at a point, with an optional scale; null when none is free.
    plat::GameObject* ShowFrom(const PoolerRef& pool, plat::Vector2 at, const plat::Vector3* scale = nullptr);

    // The story row of DataUtils::indexLevelStory, or null.
    static const StoryEmpty* StoryRow();

private:
    std::span<const SkillHandler> handlers_;
    PoolFinder lookup_ = nullptr;
    bool creep_ = false;
    std::vector<RowPools> pools_;
    // Kept between registrations so that their strings' room is reused.
    IndexInformation statsRecord_;
    ControllerAccess::Registration registration_;
};

}  // namespace Base
