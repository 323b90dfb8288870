#pragma once
// What the skill scripts need of the running fight: the hub's set-up fields and one-shot flags,
// its cinematic calls, and each side's controller (registration, the clip-event relays, the
// damage intake, the SKILL guard, the critical percent, the AI's attack notice and the
// combatant's transform). By default this is the hub of the running fight
// (IngameCanvasController::Instance) and its two controllers; a test may route it elsewhere.
#include "core/CharacterRatioState.h"
#include "core/DataUtils.h"
#include "core/IndexInformation.h"
#include "core/RatioInformation.h"
#include "core/TranformState.h"
#include "fight/Callback.h"
#include "fight/ClanSkill.h"
#include "fight/MoveState.h"
#include "fight/PlayerState.h"
#include "fight/Sex.h"
#include "fight/ViewCameraState.h"
#include "fight/physics/SpeciesDamage.h"

namespace plat {
class Animator;
class Transform;
}  // namespace plat

class ControllerAccess {
public:
    // The arguments of SetPlayer / SetEnemy.
    struct Registration {
        IndexInformation record;
        RatioInformation ratio;
        plat::Animator* animator = nullptr;
        plat::Transform* combatant = nullptr;
        plat::Transform* cameraTarget = nullptr;
        TranformState tranformState = TranformState::CanNotTranform;
        plat::Transform* effectTeleport = nullptr;
        Sex sex = Sex::Male;
    };
    // The eight callbacks of SetEvent, in its order.
    struct Callbacks {
        Callback teleportOn, buffOff, defendOn, jumpUp, jumpDown, hit, dead, reset;
    };
    struct Hit {
        float damage = 0;
        bool push = false;
        bool critical = false;  // the enemy's intake only
        Base::Physics::SpeciesDamage species = Base::Physics::SpeciesDamage::Skill;
        bool mustFall = false;
    };

    class Route {
    public:
        virtual ~Route() = default;
        // The hub.
        virtual bool HasHub() const = 0;
        virtual DataUtils::TYPE_MODE typeMode() const = 0;
        virtual DataUtils::TYPE_CHARACTER_MODE typeCharacterMode() const = 0;
        virtual int upgradeDamage() const = 0;
        // Read and clear the one-shot flags.
        virtual bool TakeAwaken() = 0;
        virtual bool TakeFight30ATK() = 0;
        virtual void ZoomOut(plat::Transform* cameraTarget, ClanSkill clanSkill, bool check) = 0;
        virtual void FogUnActive() = 0;
        // A side's controller.
        virtual bool HasController(ClanSkill side) const = 0;
        virtual void Register(ClanSkill side, const Registration& registration) = 0;
        virtual void SetEvent(ClanSkill side, Callbacks callbacks) = 0;
        virtual void SetZoomTime(ClanSkill side, Base::ViewCameraState skill2, Base::ViewCameraState skill3) = 0;
        virtual void EventMove(ClanSkill side, MoveState state) = 0;
        virtual void EventBuff(ClanSkill side, Callback buffOn) = 0;
        virtual void EventDefend(ClanSkill side) = 0;
        virtual void EventEndHit(ClanSkill side) = 0;
        virtual void EventJump(ClanSkill side) = 0;
        virtual void EventEndJump(ClanSkill side) = 0;
        virtual void EventEndAttack(ClanSkill side, int stt) = 0;
        virtual void EventEndSkill(ClanSkill side) = 0;
        virtual void EventResetIdle(ClanSkill side) = 0;
        virtual void AddDamage(ClanSkill victim, const Hit& hit) = 0;
        virtual bool IsInSkill(ClanSkill side) const = 0;
        virtual PlayerState State(ClanSkill side) const = 0;
        virtual float GetCritical(ClanSkill side) const = 0;
        virtual void AiCheckDefend(bool isSkill1, bool isNormal) = 0;
        // The side's combatant transform (_player / _enemy); null before it registered.
        virtual plat::Transform* Combatant(ClanSkill side) const = 0;
    };

    static Route& route();
    // Null goes back to the running fight's hub.
    static void setRoute(Route* route);

    static ClanSkill opponentOf(ClanSkill side) {
        return side == ClanSkill::Player ? ClanSkill::Enemy : ClanSkill::Player;
    }
};
