/*
 * Links a combatant's animation clips to the fight. On activation the script works out its damage
 * values from the character tables or the story row and hands its parts to its side's controller.
 * From then on, clip events either pass through to that controller or, for attacks and skills,
 * become damage on the opposite side's controller. Controllers are reached through the fight's hub
 * at each use, so events do nothing while there is none. Registration has to come before the first
 * hit, because the damage values are zero until then.
 */
#include "fight/CombatantScript.h"

#include <stdexcept>

#include "core/InformationDictionary.h"
#include "core/StoryEmpty.h"
#include "fight/EnemyIngameController.h"
#include "fight/FightResults.h"
#include "fight/GeneralIndex.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/EventTable.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics2d/Physics2D.h"

namespace Base {
namespace {
using Physics::SpeciesDamage;
}  // namespace

PlayerIngameController* CombatantScript::player() const {
    IngameCanvasController* hub = IngameCanvasController::Instance();
    return hub ? hub->playerController.get() : nullptr;
}

EnemyIngameController* CombatantScript::enemy() const {
    IngameCanvasController* hub = IngameCanvasController::Instance();
    return hub ? hub->enemyController.get() : nullptr;
}

// The cast gives both arms of the conditional the common base type. Null means the hub or this
// side's controller is absent.
CombatantController* CombatantScript::own() const {
    return clanSkill == ClanSkill::Player ? static_cast<CombatantController*>(player()) : enemy();
}

void CombatantScript::onCreate() { BindEvents(); }

void CombatantScript::BindEvents() {
    plat::EventTable& events = plat::EventTable::of(gameObject());
    // Builds a handler for events that need no side-specific call. The controller is looked up
    // when the event fires, not when it is bound, so binding works before any controller exists.
    auto relay = [this](void (CombatantController::*fn)()) {
        return [this, fn] {
            if (CombatantController* c = own()) (c->*fn)();
        };
    };
    // Walk is the backward move and Run the forward one. The side test lets only this combatant's
    // own controller react.
    events.on(*this, "Walk", [this] {
        if (PlayerIngameController* p = clanSkill == ClanSkill::Player ? player() : nullptr)
            p->EventMove(MoveState::BACK);
        if (EnemyIngameController* e = clanSkill == ClanSkill::Enemy ? enemy() : nullptr) e->EventMove(MoveState::BACK);
    });
    events.on(*this, "Run", [this] {
        if (PlayerIngameController* p = clanSkill == ClanSkill::Player ? player() : nullptr)
            p->EventMove(MoveState::FRONT);
        if (EnemyIngameController* e = clanSkill == ClanSkill::Enemy ? enemy() : nullptr)
            e->EventMove(MoveState::FRONT);
    });
    events.on(*this, "Buff", [this] {
        if (PlayerIngameController* p = clanSkill == ClanSkill::Player ? player() : nullptr) p->EventBuff({});
        if (EnemyIngameController* e = clanSkill == ClanSkill::Enemy ? enemy() : nullptr) e->EventBuff({});
    });
    events.on(*this, "Defend", [this] {
        if (PlayerIngameController* p = clanSkill == ClanSkill::Player ? player() : nullptr) p->EventDefend();
        if (EnemyIngameController* e = clanSkill == ClanSkill::Enemy ? enemy() : nullptr) e->EventDefend();
    });
    events.on(*this, "EndAttack", [this](int stt) {
        if (PlayerIngameController* p = clanSkill == ClanSkill::Player ? player() : nullptr) p->EventEndAttack(stt);
        if (EnemyIngameController* e = clanSkill == ClanSkill::Enemy ? enemy() : nullptr) e->EventEndAttack(stt);
    });
    events.on(*this, "Jump", relay(&CombatantController::EventJump));
    events.on(*this, "EndJump", relay(&CombatantController::EventEndJump));
    events.on(*this, "EndSkill", relay(&CombatantController::EventEndSkill));
    events.on(*this, "ResetIdle", relay(&CombatantController::EventResetIdle));
    events.on(*this, "EndHit", relay(&CombatantController::EventEndHit));
    events.on(*this, "NormalAttack", [this](int stt) { NormalAttack(stt); });
    events.on(*this, "Skill1", [this](int stt) { SkillHit(1, stt); });
    events.on(*this, "Skill2", [this](int stt) { SkillHit(2, stt); });
    events.on(*this, "Skill3", [this](int stt) { SkillHit(3, stt); });
    events.on(*this, "SkillEndPlayCam", [this] { SkillEndPlayCam(); });
    events.on(*this, "SkillStopTuLuc", [this] { SkillStopTuLuc(); });
    events.on(*this, "LevelUp", [this] { LevelUp(); });
    // Charge-ups show effects only; the generic script has none.
    for (const char* name : {"Skill2TuLuc", "Skill3TuLuc", "TuLuc_LevelUp"}) events.on(*this, name, [] {});
}

void CombatantScript::onEnable() {
    // The attack point's distance ahead is reset to the spacing limit on each activation, so combo
    // reach follows that limit rather than the template's value.
    if (plat::Transform* attack = normalAttackTransform.get()) {
        plat::Vector3 p = attack->localPosition();
        attack->setLocalPosition({GeneralIndex::_distanceLimit, p.y, p.z});
    }
    Register(tranformState);
}

void CombatantScript::Register(TranformState state) {
    IngameCanvasController* hub = IngameCanvasController::Instance();
    Information::InformationDictionary* tables = Information::InformationDictionary::Instance();
    CombatantController* controller = own();
    // The test of controller also covers the player() and enemy() calls further down, which are
    // used there without a check.
    if (!hub || !tables || !controller) return;

    IndexInformation record;
    const StoryEmpty* row = nullptr;
    // Only a story opponent takes its numbers from the level's row. If there is no row, it falls
    // back to the character table like everyone else.
    if (hub->typeMode == DataUtils::TYPE_MODE::STORY && clanSkill == ClanSkill::Enemy)
        row = FightResults::GetStoryData(DataUtils::indexLevelStory);
    if (row) {
        record.maxHp = row->maxHp;
        record.maxMp = row->maxMP;
        record.criticalPercent = row->crit;
        record.atk = row->atk;
    } else {
        record = tables->GetCharacterInformation(characterState);
    }
    // Set for both sources, since the story branch doesn't fill it in.
    record.id = characterState;

    float attack = record.atk;
    if (hub->isFight30ATK && clanSkill == ClanSkill::Player) {
        // The boost is used up by the first player registration that sees it. It raises the damage
        // values only; record.atk stays as read. With an attack of 100, the boost and an
        // upgradeDamage of 2, the base is 260, and a ratio of 0.5 makes 130.
        hub->isFight30ATK = false;
        attack *= 1.3f;
    }
    if (hub->typeCharacterMode == DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL)
        attack *= static_cast<float>(hub->upgradeDamage);

    // A miss gives the record of zeros: the combatant keeps its own ratio id and no skills.
    RatioInformation ratio = tables->GetCharacterRatio(characterRatioState);
    ratio.id = characterRatioState;
    BulletDamage = attack * ratio.skill1Damage;
    Skill2Damage = attack * ratio.skill2Damage;
    Skill3Damage = attack * ratio.skill3Damage;
    _normalDamage[0] = attack * ratio.normalAttack1;
    _normalDamage[1] = attack * ratio.normalAttack2;
    _normalDamage[2] = attack * ratio.normalAttack3;
    _normalDamage[3] = attack * ratio.normalAttack4;
    _normalPushDamage = attack * ratio.normalAttackPush;

    plat::Animator* animator = gameObject().getComponent<plat::Animator>();
    plat::Transform* trail = dash ? &dash->transform() : nullptr;
    if (clanSkill == ClanSkill::Player)
        player()->SetPlayer(record, ratio, animator, &transform(), cameraTarget.get(), state, trail, sex);
    else
        enemy()->SetEnemy(record, ratio, animator, &transform(), cameraTarget.get(), state, trail, sex);
    // The script answers no callback with an effect of its own.
    controller->SetEvent({}, {}, {}, {}, {}, {}, {}, {});
    controller->SetZoomTime(zoomSkill2, zoomSkill3);
}

void CombatantScript::hitOpponent(float damage, bool push, bool critical, bool combo) {
    // Combo hits count as Normal and the rest as Skill, which the controllers use to choose shake,
    // sound and reaction. Only the enemy's intake takes the critical flag.
    const SpeciesDamage species = combo ? SpeciesDamage::Normal : SpeciesDamage::Skill;
    if (clanSkill == ClanSkill::Player) {
        if (EnemyIngameController* e = enemy()) e->AddDamage(damage, push, critical, species, combo);
    } else if (PlayerIngameController* p = player()) {
        p->AddDamage(damage, push, species, combo);
    }
}

void CombatantScript::NormalAttack(int stt) {
    // Steps 1 to 4 read entries 0 to 3 and step 5 is the push; any other number gives 0 damage but
    // can still land as a hit.
    const float damage = stt >= 1 && stt <= 4 ? _normalDamage[stt - 1] : stt == 5 ? _normalPushDamage : 0.f;
    const bool push = stt == 5;
    CombatantController* controller = own();
    const plat::Transform* point = normalAttackTransform.get();
    if (!controller || !point) return;
    const plat::Vector3 tip = point->position();
    // The line starts at the combatant's x but at the attack point's height, so it runs level, and
    // only layers in versus can stop it.
    const plat::RaycastHit2D hit = plat::Physics2D::linecast({transform().position().x, tip.y}, tip, versus);
    // A clip event that arrives after the attack was broken off must not deal damage.
    const bool attacking = clanSkill == ClanSkill::Player ? player()->PlayerState() == PlayerState::ATTACK
                                                          : enemy()->EnemyState() == PlayerState::ATTACK;
    if (!hit || !attacking) return;
    // The roll is a whole number from 0 to 99, so a critical value of 30 succeeds on 0 to 29, that
    // is 30% of the time. A critical turns 20 damage into 30.
    const bool critical = controller->GetCritical() > static_cast<float>(plat::Random::range(0, 100));
    hitOpponent(critical ? damage * 1.5f : damage, push, critical, true);
}

void CombatantScript::SkillHit(int skill, int stt) {
    CombatantController* controller = own();
    if (!controller || !controller->IsInSkill()) return;
    // Skill 2 deals half its value per event, so a value of 40 gives 20 each time and two events
    // make up the whole.
    const float damage = skill == 1 ? BulletDamage : skill == 2 ? Skill2Damage * 0.5f : Skill3Damage;
    // Skill 1 never pushes; for the other two, a non-zero stt marks the pushing hit.
    hitOpponent(damage, skill != 1 && stt != 0, false, false);
    if (clanSkill == ClanSkill::Player && skill == 1)
        if (EnemyIngameController* e = enemy()) e->AiCheckDefend(true, false);
}

void CombatantScript::SkillEndPlayCam() {
    IngameCanvasController* hub = IngameCanvasController::Instance();
    if (!hub) return;
    // Both sides zoom out, but only the end of the player's skill camera prompts the enemy's AI to
    // reconsider its defence.
    if (clanSkill == ClanSkill::Enemy) {
        hub->ZoomOut(cameraTarget.get(), ClanSkill::Enemy, true);
        return;
    }
    hub->ZoomOut(cameraTarget.get(), ClanSkill::Player, false);
    if (EnemyIngameController* e = enemy()) e->AiCheckDefend(false, false);
}

void CombatantScript::SkillStopTuLuc() {
    if (IngameCanvasController* hub = IngameCanvasController::Instance()) hub->FogUnActive();
}

void CombatantScript::LevelUp() {
    IngameCanvasController* hub = IngameCanvasController::Instance();
    if (hub) hub->ZoomOut(cameraTarget.get(), clanSkill, clanSkill == ClanSkill::Enemy);
    // Runs the whole registration again, so damage values and controller data are read afresh;
    // only the state passed on differs.
    Register(TranformState::TranformNewMode);
}

}  // namespace Base
