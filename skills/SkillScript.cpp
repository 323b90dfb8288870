/*
 * Connects one fighter's named object events to the fight controller. Shared events end in small
 * methods that relay to the controller, deal the combo hit or place the fighter, while rows of the
 * handler table go to SkillHandlers::Run. Creation connects both sets of events; ResolvePools
 * fills the pools of the rows, and registration sends stats, ratios and callbacks to the
 * controller under the script's side. Damages are computed from attack and ratios at registration
 * and kept in fields, so a hit event only reads them. Effect, _buff and SkillObject carry shown
 * objects from one event to a later one that hides them.
 */
#include "skills/SkillScript.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/IndexInformation.h"
#include "core/InformationDictionary.h"
#include "core/RatioInformation.h"
#include "core/RootManager.h"
#include "core/StoryEmpty.h"
#include "fight/GeneralIndex.h"
#include "fight/ObjectPoolerManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/EventTable.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/tween/Tweens.h"
#include "skills/PoolLookup.h"
#include "skills/SkillHandlers.h"

namespace Base {

using Other::PoolerManager::ObjectPoolerManager;
using Physics::SpeciesDamage;

namespace {

ControllerAccess::Route& fight() { return ControllerAccess::route(); }

// Takes a pointer to member, so the caller picks the pool while the manager check stays in one
// place. Without a manager the result is an empty PoolerRef, and callers test the object they draw
// from it, not the pool.
PoolerRef sharedPool(PoolerRef ObjectPoolerManager::*pool) {
    ObjectPoolerManager* manager = ObjectPoolerManager::Instance();
    return manager ? manager->*pool : PoolerRef();
}

}  // namespace

// The span does not own its rows: the table must outlive the script, because onCreate also stores
// row addresses in the event lambdas.
SkillScript::SkillScript(std::span<const SkillHandler> handlers, PoolFinder lookup, bool creep)
    : handlers_(handlers), lookup_(lookup), creep_(creep) {
    // A creep starts on the enemy side instead of the field's default, Player.
    if (creep_) clanSkill = ClanSkill::Enemy;
}

void SkillScript::onCreate() {
    // Room for a display name in the kept records, so that a form first registered in the
    // middle of a fight (the awakened one) allocates nothing then.
    constexpr size_t kNameRoom = 64;
    statsRecord_.name.reserve(kNameRoom);
    registration_.record.name.reserve(kNameRoom);
    // Comes before any event is connected, so the script's pool owner is loaded by the time a
    // handler can run.
    InstanceAwake();
    on("Walk", &SkillScript::Walk);
    on("Run", &SkillScript::Run);
    on("Buff", &SkillScript::Buff);
    on("Defend", &SkillScript::Defend);
    on("EndHit", &SkillScript::EndHit);
    on("Jump", &SkillScript::Jump);
    on("EndJump", &SkillScript::EndJump);
    on("EndAttack", &SkillScript::EndAttack);
    on("EndSkill", &SkillScript::EndSkill);
    on("ResetIdle", &SkillScript::ResetIdle);
    on("NormalAttack", &SkillScript::NormalAttack);
    on("SkillStopTuLuc", &SkillScript::SkillStopTuLuc);
    on("DashToTarget", &SkillScript::DashToTarget);
    on("StartTele", &SkillScript::StartTele);
    on("StopTele", &SkillScript::StopTele);
    on("SkillEndPlayCam", &SkillScript::SkillEndPlayCam);
    // Called here and not in the constructor, where a derived class's override would not yet be
    // reached.
    RegisterBaseEvents();
    auto& table = plat::EventTable::of(gameObject());
    for (const SkillHandler& row : handlers_) {
        // The lambda keeps the address of the row inside the table, not of a copy, because poolsOf
        // works out the row's index from that address.
        const SkillHandler* r = &row;
        table.on(*this, std::string(row.event), [this, r](int stt) { SkillHandlers::Run(*this, *r, stt); });
    }
    // One empty entry for each row; the pools themselves are filled in by ResolvePools.
    pools_.resize(handlers_.size());
}

void SkillScript::RegisterBaseEvents() {}

// The event table passes an int to every handler; this overload drops it for methods that take no
// argument.
void SkillScript::on(std::string_view name, void (SkillScript::*handler)()) {
    plat::EventTable::of(gameObject()).on(*this, std::string(name), [this, handler](int) { (this->*handler)(); });
}

void SkillScript::on(std::string_view name, void (SkillScript::*handler)(int)) {
    plat::EventTable::of(gameObject()).on(*this, std::string(name), [this, handler](int stt) {
        (this->*handler)(stt);
    });
}

// --- authoring -------------------------------------------------------------------------------

void SkillScript::LoadReference() {
    plat::Transform& self = transform();
    // Gives null past the last child, so a shorter template leaves the remaining references as
    // they were. With three children, 1 and 2 are used and dash, arrow and normalAttackTransform
    // are not touched.
    auto child = [&self](int i) { return i < self.childCount() ? self.child(i) : nullptr; };
    if (auto* t = child(1)) cameraTarget = t;
    if (auto* t = child(2)) smoke = &t->gameObject();
    if (auto* t = child(3)) dash = t->gameObject().getComponent<plat::ParticleSystem>();
    if (auto* t = child(4)) arrow = &t->gameObject();
    if (auto* t = child(5)) normalAttackTransform = t;
    // Runs last, so a script can build on the references set above or replace them.
    ChildLoadReference();
}

// The two indices are checked separately: with 7 children and first = 6, skill2TuLuc becomes child
// 6 and skill3TuLuc keeps its value.
void SkillScript::SetAnchors(int first) {
    plat::Transform& self = transform();
    if (first < self.childCount()) skill2TuLuc = self.child(first);
    if (first + 1 < self.childCount()) skill3TuLuc = self.child(first + 1);
}

// --- handler table ---------------------------------------------------------------------------

const SkillHandler* SkillScript::handlerFor(std::string_view event) const {
    // The first row with a matching name wins, so the order of the table matters if a name occurs
    // twice.
    for (const SkillHandler& row : handlers_)
        if (row.event == event) return &row;
    return nullptr;
}

void SkillScript::fire(std::string_view event, int stt) {
    // An event without a row is ignored silently.
    if (const SkillHandler* row = handlerFor(event)) SkillHandlers::Run(*this, *row, stt);
}

// The row must be an element of this script's table, not a copy: its index is its distance from
// the first row, so the third row gives 2.
const SkillScript::RowPools& SkillScript::poolsOf(const SkillHandler& row) const {
    static const RowPools kNone;
    const size_t i = static_cast<size_t>(&row - handlers_.data());
    // Covers a call made before pools_ has been sized to the table.
    return i < pools_.size() ? pools_[i] : kNone;
}

// A shared name is looked up on the common manager, any other on the script's own pool owner. An
// empty name or a missing lookup gives an empty reference.
PoolerRef SkillScript::findPool(PoolName name) const {
    if (name.empty()) return {};
    if (name.shared) return PoolLookup::of<ObjectPoolerManager>(name.name);
    return lookup_ ? lookup_(name.name) : PoolerRef();
}

// Reads clanSkill, so the side must be settled before this runs; after a change of side the old
// pools stay until it is called again.
void SkillScript::ResolvePools() {
    pools_.resize(handlers_.size());
    for (size_t i = 0; i < handlers_.size(); ++i) {
        const SkillHandler& row = handlers_[i];
        // An enemy falls back to the ordinary pool when the row names no enemy pool.
        const bool enemyMember = clanSkill == ClanSkill::Enemy && !row.enemyPool.empty();
        pools_[i].object = findPool(enemyMember ? row.enemyPool : row.pool);
        pools_[i].effect = findPool(row.effect);
        pools_[i].effectZero = findPool(row.effectZero);
    }
}

// --- geometry --------------------------------------------------------------------------------

float SkillScript::facing() const { return transform().localScale().x > 0 ? 1.f : -1.f; }

plat::Vector3 SkillScript::casterXYScale() const {
    const plat::Vector3 s = transform().localScale();
    return {s.x, s.y, 1.f};
}

plat::Vector3 SkillScript::casterScale() const { return transform().localScale(); }

plat::Vector2 SkillScript::ownPosition() const {
    const plat::Vector3 p = transform().position();
    return {p.x, p.y};
}

plat::Vector2 SkillScript::attackPoint() const {
    plat::Transform* t = normalAttackTransform.get();
    // With no attack point set, NormalAttack's line starts and ends at the fighter's own position.
    if (!t) return ownPosition();
    const plat::Vector3 p = t->position();
    return {p.x, p.y};
}

plat::Transform* SkillScript::opponent() const { return fight().Combatant(opponentSide()); }

plat::Vector2 SkillScript::chest() const {
    plat::Transform* target = opponent();
    if (!target) return ownPosition() + plat::Vector2{0, 1.5f};
    const plat::Vector3 p = target->position();
    return {p.x, p.y + 1.5f};
}

// The player side asks the controller's IsInSkill, while the enemy side compares its state with
// SKILL.
bool SkillScript::inSkill() const {
    if (clanSkill == ClanSkill::Player) return fight().IsInSkill(ClanSkill::Player);
    return fight().State(ClanSkill::Enemy) == PlayerState::SKILL;
}

plat::GameObject* SkillScript::ShowFrom(const PoolerRef& pool, plat::Vector2 at, const plat::Vector3* scale) {
    plat::GameObject* copy = pool.GetPooledObject().get();
    if (!copy) return nullptr;
    // Position and scale are set before activation, so the object never becomes active at the
    // place of its last use. Without a scale it keeps the one it already has.
    copy->transform().setPosition({at.x, at.y, 0});
    if (scale) copy->transform().setLocalScale(*scale);
    copy->setActive(true);
    return copy;
}

// --- registration ----------------------------------------------------------------------------

void SkillScript::PlaceAttackPoint() {
    if (plat::Transform* t = normalAttackTransform.get()) {
        plat::Vector3 p = t->localPosition();
        // Only x changes. NormalAttack casts its line as far as this point, so the limit sets the
        // combo's reach, in local units that the parent's scale stretches.
        p.x = GeneralIndex::_distanceLimit;
        t->setLocalPosition(p);
    }
}

const StoryEmpty* SkillScript::StoryRow() {
    RootManager* root = RootManager::Instance();
    return root ? root->GetStoryData(DataUtils::indexLevelStory) : nullptr;
}

const IndexInformation& SkillScript::StatsRecord(CharacterState id, bool storyAllowed) {
    static const IndexInformation empty;
    IndexInformation& record = statsRecord_;
    // Clears what the previous call left, since a story row fills only some of the fields.
    // Assigning a short name normally keeps the string's buffer, and with it the room reserved in
    // onCreate.
    record = empty;
    // All three conditions must hold; a player in a story fight still gets the hero table's stats.
    const bool story =
        storyAllowed && clanSkill == ClanSkill::Enemy && fight().typeMode() == DataUtils::TYPE_MODE::STORY;
    const StoryEmpty* row = story ? StoryRow() : nullptr;
    if (row) {
        record.maxHp = row->maxHp;
        record.maxMp = row->maxMP;
        record.criticalPercent = row->crit;
        record.atk = row->atk;
    } else {
        // Ordinary fights reach this branch too, so the error is logged only when a story row was
        // expected.
        if (story)
            plat::Log::error(characterStateName(characterState), ": no story row for level ",
                             static_cast<int>(DataUtils::indexLevelStory), "; the hero table's stats are used");
        if (auto* dictionary = Information::InformationDictionary::Instance())
            dictionary->GetCharacterInformation(id, record);
    }
    // Written last, so the id is the caller's whichever source filled the record.
    record.id = id;
    return record;
}

void SkillScript::RegisterFromTables(const Information::InformationDictionary& dictionary, CharacterState id,
                                     TranformState state, bool attackBoost) {
    constexpr float kAttackBoost = 1.3f;
    ControllerAccess::Route& fight = ControllerAccess::route();
    // This refers to statsRecord_, which the next StatsRecord call overwrites; Register copies it
    // before then.
    const IndexInformation& record = StatsRecord(id, true);
    float attack = static_cast<float>(record.atk);
    // The boost is asked for last, so TakeFight30ATK is not called for an enemy or when
    // attackBoost is false. Only the local attack is raised, and record.atk keeps its table value.
    if (attackBoost && clanSkill == ClanSkill::Player && fight.TakeFight30ATK()) attack *= kAttackBoost;
    // Applies to both sides and multiplies with the boost: 100 attack becomes 130, and with an
    // upgrade of 2 it becomes 260.
    if (fight.typeCharacterMode() == DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL)
        attack *= static_cast<float>(fight.upgradeDamage());
    // Ratios are chosen by characterRatioState and stats by id, so the two can vary independently.
    const RatioInformation& ratio = dictionary.GetCharacterRatio(characterRatioState);
    ComputeDamages(attack, ratio);
    Register(record, ratio, state, true);
}

// Stores finished damages, not factors: an attack of 260 and a ratio of 1.5 give 390. A change of
// attack has no effect on hits until this runs again.
void SkillScript::ComputeDamages(float a, const RatioInformation& r) {
    BulletDamage = a * static_cast<float>(r.skill1Damage);
    Skill2Damage = a * static_cast<float>(r.skill2Damage);
    Skill3Damage = a * static_cast<float>(r.skill3Damage);
    _normalDamage1 = a * static_cast<float>(r.normalAttack1);
    _normalDamage2 = a * static_cast<float>(r.normalAttack2);
    _normalDamage3 = a * static_cast<float>(r.normalAttack3);
    _normalDamage4 = a * static_cast<float>(r.normalAttack4);
    _normalPushDamage = a * static_cast<float>(r.normalAttackPush);
}

void SkillScript::Register(const IndexInformation& record, const RatioInformation& ratio, TranformState tranformState,
                           bool withCallbacks) {
    ControllerAccess::Registration& reg = registration_;
    // Skips copying the record onto itself when the caller filled registration_.record directly.
    if (&reg.record != &record) reg.record = record;
    reg.ratio = ratio;
    reg.animator = gameObject().getComponent<plat::Animator>();
    reg.combatant = &transform();
    reg.cameraTarget = cameraTarget.get();
    reg.tranformState = tranformState;
    plat::ParticleSystem* trail = dash.get();
    reg.effectTeleport = trail ? &trail->transform() : nullptr;
    reg.sex = sex;
    fight().Register(clanSkill, reg);
    // With false, only the registration is sent; SetEvent and SetZoomTime are not called.
    if (!withCallbacks) return;
    // Each callback asks this Ref for the script when it runs and does nothing if the script is
    // gone, a check that a captured this could not make.
    plat::Ref<SkillScript> self(this);
    auto bind = [self](void (SkillScript::*fn)()) -> Callback {
        return [self, fn] {
            if (SkillScript* s = self.get()) (s->*fn)();
        };
    };
    // The order is positional and all eight have the same type, so swapping two would still
    // compile and answer the wrong event.
    ControllerAccess::Callbacks callbacks{bind(&SkillScript::CallBackTeleport), bind(&SkillScript::CallBackBuffOff),
                                          bind(&SkillScript::CallBackDefend),   bind(&SkillScript::CallBackJumpUp),
                                          bind(&SkillScript::CallBackJumpDown), bind(&SkillScript::CallBackHit),
                                          bind(&SkillScript::CallBackDead),     bind(&SkillScript::CallBackReset)};
    fight().SetEvent(clanSkill, std::move(callbacks));
    fight().SetZoomTime(clanSkill, zoomSkill2, zoomSkill3);
}

void SkillScript::ShowArrowOnPlayerSide() {
    plat::GameObject* a = arrow.get();
    if (a && !a->activeSelf() && clanSkill == ClanSkill::Player) a->setActive(true);
}

void SkillScript::HideArrowOnEnemySide() {
    plat::GameObject* a = arrow.get();
    // The creep flag is tested as well as the side, so a creep's arrow is hidden even if clanSkill
    // was set to Player.
    if (a && (creep_ || clanSkill == ClanSkill::Enemy)) a->setActive(false);
}

// --- relays ----------------------------------------------------------------------------------

void SkillScript::Walk() { fight().EventMove(clanSkill, MoveState::BACK); }
void SkillScript::Run() { fight().EventMove(clanSkill, MoveState::FRONT); }

void SkillScript::Buff() {
    plat::Ref<SkillScript> self(this);
    // The aura is not shown here but when the controller runs the callback passed along with the
    // event.
    fight().EventBuff(clanSkill, [self] {
        if (SkillScript* s = self.get()) s->CallBackBuffOn();
    });
}

void SkillScript::Defend() { fight().EventDefend(clanSkill); }
void SkillScript::EndHit() { fight().EventEndHit(clanSkill); }
void SkillScript::Jump() { fight().EventJump(clanSkill); }
void SkillScript::EndJump() { fight().EventEndJump(clanSkill); }
void SkillScript::EndAttack(int stt) { fight().EventEndAttack(clanSkill, stt); }
void SkillScript::EndSkill() { fight().EventEndSkill(clanSkill); }
void SkillScript::ResetIdle() { fight().EventResetIdle(clanSkill); }

// --- the combo hit ---------------------------------------------------------------------------

void SkillScript::NormalAttack(int stt) {
    float damage = 0;
    bool push = false;
    switch (stt) {
        case 1:
            damage = _normalDamage1;
            break;
        case 2:
            damage = _normalDamage2;
            break;
        case 3:
            damage = _normalDamage3;
            break;
        case 4:
            damage = _normalDamage4;
            break;
        case 5:
            damage = _normalPushDamage;
            push = true;
            break;
        // Any other number keeps damage at 0 and push off, but the line test and the sound still
        // run.
        default:
            break;
    }
    const plat::Vector2 point = attackPoint();
    // The line is level, at the height of the attack point: a fighter at (2, 0) with its attack
    // point at (3.5, 1.2) casts from (2, 1.2) to (3.5, 1.2).
    const plat::Vector2 from{ownPosition().x, point.y};
    // A hit needs both something on the versus layers and a controller still in ATTACK, so an
    // event that arrives after the attack was broken off deals no damage.
    const bool hit = static_cast<bool>(plat::Physics2D::linecast(from, point, versus)) &&
                     fight().State(clanSkill) == PlayerState::ATTACK;
    if (creep_ && !hit) return;  // a creep's combo sounds only when it lands
    if (hit) {
        const int r = plat::Random::range(0, 100);
        const float critical = std::max(fight().GetCritical(clanSkill), 0.f);
        // The comparison is strict, so a critical value of 0 never succeeds, even on a roll of 0;
        // a value of 25 succeeds on rolls 0 to 24.
        const bool isCritical = critical > static_cast<float>(r);
        if (isCritical) damage *= 1.5f;
        ControllerAccess::Hit h;
        h.damage = damage;
        h.push = push;
        // An enemy's critical still deals 1.5 times the damage, but it is not flagged as critical.
        h.critical = isCritical && clanSkill == ClanSkill::Player;
        h.species = SpeciesDamage::Normal;
        h.mustFall = true;
        fight().AddDamage(opponentSide(), h);
    }
    AudioManager* audio = AudioManager::Instance();
    // An empty list is ruled out first, because there would be no valid index to draw.
    if (audio && !audio->audioMissCombo.empty()) {
        const int pick = plat::Random::range(0, static_cast<int>(audio->audioMissCombo.size()));
        audio->PlaySoundFX(audio->audioMissCombo[static_cast<size_t>(pick)], false);
    }
}

// --- moves and the cinematic -----------------------------------------------------------------

void SkillScript::SkillStopTuLuc() {
    Effect.hide();
    fight().FogUnActive();
}

namespace {
// The stand-off point: the distance limit short of the opponent, on the side the caster faces from.
bool standOff(const SkillScript& s, plat::Vector2& pos) {
    plat::Transform* target = s.opponent();
    if (!target) return false;
    const plat::Vector3 p = target->position();
    pos = {p.x, p.y};
    // With the opponent at x = 5 and a limit of 2, a caster facing right stops at 3 and one facing
    // left at 7. Without an opponent pos is not written, and the callers stay where they are.
    if (s.transform().localScale().x > 0)
        pos.x -= GeneralIndex::_distanceLimit;
    else
        pos.x += GeneralIndex::_distanceLimit;
    return true;
}
}  // namespace

void SkillScript::DashToTarget() {
    if (!standOff(*this, Pos)) return;
    plat::tween::move(transform(), {Pos.x, Pos.y, 0}, 0.15f);
}

void SkillScript::StopTele() {
    if (!standOff(*this, Pos)) return;
    // Jumps at once to the point that DashToTarget reaches by a short tween.
    transform().setPosition({Pos.x, Pos.y, 0});
}

void SkillScript::StartTele() {
    // The blink appears where the caster stands now; the move itself is made by StopTele.
    ShowFrom(sharedPool(&ObjectPoolerManager::effectBlinkPooler), ownPosition());
    fight().FogUnActive();
}

void SkillScript::SkillEndPlayCam() {
    if (clanSkill == ClanSkill::Enemy) {
        fight().ZoomOut(cameraTarget.get(), ClanSkill::Enemy, true);
        // Leaves early, so AiCheckDefend is called only when a player-side skill ends.
        return;
    }
    fight().ZoomOut(cameraTarget.get(), ClanSkill::Player, false);
    fight().AiCheckDefend(false, false);
}

// --- callbacks -------------------------------------------------------------------------------

void SkillScript::CallBackTeleport() {
    plat::ParticleSystem* trail = dash.get();
    if (!trail) return;
    trail->play();
    trail->transform().setLocalScale(transform().localScale());
}

void SkillScript::CallBackBuffOn() {
    // A second aura would overwrite the reference to the first, which could then no longer be
    // switched off.
    if (_buff.isSet()) return;
    PoolerRef pool =
        sharedPool(creep_ ? &ObjectPoolerManager::effectBuffCreepPooler : &ObjectPoolerManager::effectBuffHeroPooler);
    plat::GameObject* aura = pool.GetPooledObject().get();
    if (!aura) return;
    const plat::Vector2 p = ownPosition();
    aura->transform().setPosition({p.x, p.y, 0});
    _buff = KeptCopy::show(*aura);
}

void SkillScript::CallBackBuffOff() {
    if (!_buff.isSet()) return;
    _buff.hide();
    // Clearing the reference lets the next CallBackBuffOn get past its own check.
    _buff.reset();
}

void SkillScript::CallBackDefend() {
    PoolerRef pool = sharedPool(&ObjectPoolerManager::effectShieldPooler);
    if (creep_) {
        ShowFrom(pool, ownPosition());
        return;
    }
    const plat::Vector2 p = ownPosition();
    // The shield stands 0.3 in front of the caster and 1.4 up: at (2, 0) facing left it goes to
    // (1.7, 1.4). Passing the caster's scale mirrors it to the same side.
    Pos = {transform().localScale().x > 0 ? p.x + 0.3f : p.x - 0.3f, p.y + 1.4f};
    const plat::Vector3 scale = transform().localScale();
    ShowFrom(pool, Pos, &scale);
}

void SkillScript::CallBackJumpUp() {
    if (plat::GameObject* s = smoke.get()) s->setActive(false);
}

void SkillScript::CallBackJumpDown() {
    if (plat::GameObject* s = smoke.get()) s->setActive(true);
}

void SkillScript::CallBackHit() {
    // Being hit first drops the kept orbs, then shows the hit effect.
    CallBackReset();
    Pos = ownPosition() + plat::Vector2{0, 1.5f};
    ShowFrom(sharedPool(&ObjectPoolerManager::effectNormalHitPooler), Pos);
}

void SkillScript::CallBackReset() {
    if (SkillObject.empty()) return;
    for (const KeptCopy& orb : SkillObject) {
        if (plat::GameObject* o = orb.get()) {
            // The tween is stopped before the orb is switched off; otherwise it could go on moving
            // an object that the pool may already have handed out again.
            plat::tween::kill(plat::TweenTarget(o->transform()), false);
            o->setActive(false);
        }
    }
    // With the list empty, a repeated reset returns at once and cannot switch off orbs that have
    // since been reused.
    SkillObject.clear();
}

void SkillScript::CallBackDead() {
    if (plat::GameObject* a = arrow.get(); a && a->activeSelf()) a->setActive(false);
    _buff.hide();  // the reference stays until the aura is switched off
    HideAura();
}

}  // namespace Base
