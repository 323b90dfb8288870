// EnemyIngameController: the AI. One pending event at a time (attack decision, defence reaction,
// charge-break reaction) shares the one countdown `_delayTime`; when it fires, one action is drawn
// by the integer weights of the difficulty's record and issued through the enemy's commands.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "core/InformationDictionary.h"
#include "fight/EnemyIngameController.h"
#include "fight/GeneralIndex.h"
#include "fight/IngameCanvasController.h"
#include "platform/app/Log.h"
#include "platform/time/Time.h"

namespace Base {

// What one draw of a decision table does.
enum class AiMove : unsigned char { Buff, Walk, Skill1, Dash, Skill2, Skill3, Awaken, Jump, Guard, Nothing };

namespace {

// A weighted draw: r from 0 to sum - 1 (0 when the sum is 0); the first action whose running sum
// exceeds r, else the last one.
template <std::size_t N>
std::size_t draw(AiRandom& random, const std::array<int, N>& weights) {
    int sum = 0;
    for (int w : weights) sum += std::max(w, 0);
    const int r = random.range(0, sum);
    int running = 0;
    for (std::size_t i = 0; i < N; ++i) {
        running += std::max(weights[i], 0);
        if (running > r) return i;
    }
    return N - 1;
}

// The far tables (below full mana) weigh a prefix of these moves, one more for each mana band;
// the full-mana tables a prefix of the second row.
constexpr std::array kFarMoves{AiMove::Buff, AiMove::Walk,   AiMove::Skill1,
                               AiMove::Dash, AiMove::Skill2, AiMove::Skill3};
constexpr std::array kFullMoves{AiMove::Walk,   AiMove::Skill1, AiMove::Dash,
                                AiMove::Skill2, AiMove::Skill3, AiMove::Awaken};

// The move a weighted draw picks: weights[i] is the weight of moves[i].
template <std::size_t N, std::size_t M>
AiMove pick(AiRandom& random, const std::array<int, N>& weights, const std::array<AiMove, M>& moves) {
    static_assert(N <= M, "a weight for each move drawn");
    return moves[draw(random, weights)];
}

const char* boolText(bool value) { return value ? "True" : "False"; }

// "<what> : <walk> + <charge> + <guard>", formatted without touching the heap.
void logParameters(const char* what, float walk, bool charge, bool guard) {
    char line[64];
    const int n = std::snprintf(line, sizeof line, "%s : %g + %s + %s", what, static_cast<double>(walk),
                                boolText(charge), boolText(guard));
    if (n > 0) plat::Log::info(std::string_view(line, std::min(static_cast<std::size_t>(n), sizeof line - 1)));
}

// The record an enemy fights with when its difficulty has none: it walks in and fights at melee
// range, a decision every 0.2 to 2 s, and never reacts. (An empty record would draw the last
// action of every table, its strongest skill, every frame.)
AI fallbackAi() {
    AI ai;
    ai.actionFar.timeDelay = 2.f;
    ai.actionFar.percentMoveToAttack_0 = 1;
    ai.actionFar.percentMoveToAttack_1 = 1;
    ai.actionFar.percentMoveToAttack_2 = 1;
    ai.actionFar.percentMoveToAttack_3 = 1;
    ai.actionFar.percentMoveToAttack_4 = 1;
    ai.actionFullMP.timeDelay = 2.f;
    ai.actionFullMP.percentMoveToAttack_0 = 1;
    ai.actionFullMP.percentMoveToAttack_1 = 1;
    ai.actionBuffOnTarget.percenAttack = 1;
    ai.breaking.percentNone_0 = 1;
    ai.breaking.percentNone_1 = 1;
    ai.breaking.percentNone_2 = 1;
    ai.defend.percentDefend = 1;
    return ai;
}

}  // namespace

// --- The record.

void EnemyIngameController::onStart() { Ai(); }

const AI& EnemyIngameController::Ai() {
    const IngameCanvasController* h = hub();
    if (!h || (h->difficultLevel == _difficultLevel && _aiLoaded)) return _ai;
    _difficultLevel = h->difficultLevel;
    _aiLoaded = true;
    Information::InformationDictionary* tables = Information::InformationDictionary::Instance();
    if (!tables) {
        plat::Log::error("EnemyIngameController: no game tables; the enemy fights with the fallback AI record");
        _ai = fallbackAi();
        return _ai;
    }
    if (const AI* profile = tables->GetAi(_difficultLevel)) {
        _ai = *profile;
    } else {
        plat::Log::error("EnemyIngameController: no AI record for level ", static_cast<int>(_difficultLevel),
                         "; the enemy fights with the fallback AI record");
        _ai = fallbackAi();
    }
    return _ai;
}

// --- Terms.

int EnemyIngameController::manaBand() const {
    const float m = Mp();
    if (m < _skill1Mp) return 0;
    if (m < _teleportMp) return 1;
    if (m < _skill2Mp) return 2;
    if (m < _skill3Mp) return 3;
    if (m < _maxMp) return 4;
    return 5;
}

int EnemyIngameController::dashWeight(int weight) const {
    const float d = GetDistancePlayer();
    return 2 * GeneralIndex::_distanceLimit <= d && d < GeneralIndex::_dashDistance ? weight : 0;
}

bool EnemyIngameController::roll(float percent) const { return percent > static_cast<float>(_random->range(0, 100)); }

void EnemyIngameController::walkIn() {
    if (_state != State::HIT) BoolWalk(1);
}

void EnemyIngameController::perform(AiMove move) {
    switch (move) {
        case AiMove::Buff:
            BuffOn();
            break;
        case AiMove::Walk:
            walkIn();
            break;
        case AiMove::Skill1:
            Skill1();
            break;
        case AiMove::Dash:
            Teleport();
            break;
        case AiMove::Skill2:
            Skill2();
            break;
        case AiMove::Skill3:
            Skill3();
            break;
        case AiMove::Awaken:
            Active();
            break;
        case AiMove::Jump:
            Jump();
            break;
        case AiMove::Guard:
            DefendOn();
            break;
        case AiMove::Nothing:
            break;
    }
}

// --- Scheduling.

void EnemyIngameController::StartAi() {
    const IngameCanvasController* h = hub();
    Ai();
    if (!h || !h->IsNoTraining()) return;
    _combo = 1;
    _accelerateAi = 1;
    AiCheckAction();
}

void EnemyIngameController::AiCheckAction() {
    const IngameCanvasController* h = hub();
    if (!h) return;
    if (!h->IsNoTraining()) {
        if (tutorialStep() != TutorialState::Defend) return;
        _eventAttack = true;
        _delayTime = 0.05f;
        return;
    }
    _eventDefend = false;
    _eventBreaking = false;
    _eventAttack = true;
    if (_combo > 0) {
        _delayTime = 0.05f;
        _combo -= 1;
        return;
    }
    const AI& ai = Ai();
    if (roll(static_cast<float>(ai.combo.percentCombo)))
        _combo = _random->range(ai.combo.minCombo, ai.combo.maxCombo + 1);
    const float delay = Mp() < _maxMp ? ai.actionFar.timeDelay : ai.actionFullMP.timeDelay;
    const float base = delay / static_cast<float>(std::max(_accelerateAi, 1));
    _delayTime = _random->range(base / ratioRandom, base);
}

void EnemyIngameController::AiCoolDownCheck() {
    if (_delayTime <= 0) return;
    const float dt = plat::Time::deltaTime();
    if (_eventAttack) {
        _delayTime -= dt;
        if (_delayTime <= 0) AiEventAttack();
    }
    if (_eventDefend) {
        _delayTime -= dt;
        if (_delayTime <= 0) AiEventDefend();
    }
    if (_eventBreaking) {
        _delayTime -= dt;
        if (_delayTime <= 0) AiEventBreaking();
    }
}

// The guard's hold time is the countdown `_delayTime`, which a charge-break reaction scheduled
// during the guard takes over. When the hold runs out the reaction's time is up as well: it fires
// then (while the enemy still guards it does nothing), rather than staying pending with a
// countdown at 0 that never runs again, which left the enemy standing idle until it was hit.
void EnemyIngameController::AiHoldGuard(float dt) {
    _delayTime -= dt;
    if (_delayTime > 0) {
        AiCoolDownCheck();
        return;
    }
    BoolDefend(false);
    _accelerateAi = 20;
    // (A charge-break is the one kind a guard can have pending: a guard is drawn only by a
    // defence reaction, which clears the others, and player attacks during it only lengthen it.)
    if (_eventBreaking) AiEventBreaking();
}

// --- The attack decision.

void EnemyIngameController::AiEventAttack() {
    _eventAttack = false;
    _eventDefend = false;
    _eventBreaking = false;
    ResetDefaultBoolIfActive();
    const IngameCanvasController* h = hub();
    if (h && !h->IsNoTraining()) {
        if (tutorialStep() == TutorialState::Defend) Attack();
        _finishBuff = false;
        return;
    }
    if (GetDistancePlayer() <= GeneralIndex::_distanceLimit) {
        Attack();
        _finishBuff = false;
        return;
    }
    const AI& ai = Ai();
    const ActionFar& far = ai.actionFar;
    const ActionFullMP& full = ai.actionFullMP;
    auto charge = [this](int weight) { return _finishBuff ? 0 : weight; };
    auto costly = [](float cost, int weight) { return cost <= 0 ? 0 : weight; };
    AiRandom& r = *_random;
    switch (manaBand()) {
        case 0:
            perform(pick(r, std::array{charge(far.percentUpgradePower_0), far.percentMoveToAttack_0}, kFarMoves));
            break;
        case 1:
            perform(pick(r,
                         std::array{charge(far.percentUpgradePower_1), far.percentMoveToAttack_1, far.percentSkill1_1},
                         kFarMoves));
            break;
        case 2:
            perform(pick(r,
                         std::array{charge(far.percentUpgradePower_2), far.percentMoveToAttack_2, far.percentSkill1_2,
                                    dashWeight(far.percentSurfToAttack_2)},
                         kFarMoves));
            break;
        case 3:
            perform(pick(r,
                         std::array{charge(far.percentUpgradePower_3), far.percentMoveToAttack_3, far.percentSkill1_3,
                                    dashWeight(far.percentSurfToAttack_3), costly(_skill2Mp, far.percentSkill2_3)},
                         kFarMoves));
            break;
        case 4:
            perform(pick(r,
                         std::array{charge(far.percentUpgradePower_4), far.percentMoveToAttack_4, far.percentSkill1_4,
                                    dashWeight(far.percentSurfToAttack_4), costly(_skill2Mp, far.percentSkill2_4),
                                    costly(_skill3Mp, far.percentSkill3_4)},
                         kFarMoves));
            break;
        default:
            if (_eventActive)
                perform(pick(
                    r,
                    std::array{full.percentMoveToAttack_0, full.percentSkill1_0, dashWeight(full.percentSurfToAttack_0),
                               costly(_skill2Mp, full.percentSkill2_0), costly(_skill3Mp, full.percentSkill3_0)},
                    kFullMoves));
            else
                perform(pick(
                    r,
                    std::array{full.percentMoveToAttack_1, full.percentSkill1_1, dashWeight(full.percentSurfToAttack_1),
                               full.percentSkill2_1, full.percentSkill3_1, full.percentAwaken_1},
                    kFullMoves));
            break;
    }
    _finishBuff = false;
}

// --- The player's attacks.

void EnemyIngameController::AiCheckDefend(bool isSkill1, bool isNormal) {
    const IngameCanvasController* h = hub();
    if (!h || !h->IsNoTraining()) return;
    _checkSkill1 = isSkill1;
    if (_state == State::DEFEND) {
        _delayTime = std::max(_delayTime, 1.f);
        return;
    }
    if (_eventDefend || isNormal) return;
    const Defend& defend = Ai().defend;
    if (!roll(defend.percentAction)) return;
    _eventDefend = true;
    _eventAttack = false;
    _eventBreaking = false;
    _delayTime = _random->range(2 * defend.timeDelay / ratioRandom, defend.timeDelay);
}

void EnemyIngameController::AiEventDefend() {
    _eventDefend = false;
    if (_state != State::IDLE && _state != State::MOVE && _state != State::BUFF && _state != State::DEFEND) return;
    ResetDefaultBoolIfActive();
    _eventAttack = false;
    _eventBreaking = false;
    const Defend& defend = Ai().defend;
    constexpr std::array kMoves{AiMove::Jump, AiMove::Guard, AiMove::Skill1};
    if (_checkSkill1 && Mp() >= _skill1Mp)
        perform(pick(*_random, std::array{defend.percentJump, defend.percentDefend, defend.percentSkill1}, kMoves));
    else
        perform(pick(*_random, std::array{defend.percentJump, defend.percentDefend}, kMoves));
    logParameters("defend", BoolWalk(), BoolBuff(), BoolDefend());
}

// --- The player's charge.

void EnemyIngameController::AiCheckBreaking() {
    const IngameCanvasController* h = hub();
    if (!h || !h->IsNoTraining()) return;
    if (_eventAttack || _eventDefend || _eventBreaking) return;
    const Breaking& breaking = Ai().breaking;
    if (!roll(breaking.percentAction)) return;
    _eventBreaking = true;
    _delayTime = _random->range(2 * breaking.timeDelay / ratioRandom, breaking.timeDelay);
}

void EnemyIngameController::AiEventBreaking() {
    _eventBreaking = false;
    if (_state != State::IDLE && _state != State::BUFF) return;
    _eventAttack = false;
    _eventDefend = false;
    setState(State::IDLE);
    ResetDefaultBoolIfActive();
    const Breaking& breaking = Ai().breaking;
    const float m = Mp();
    if (m < _skill1Mp)
        perform(pick(*_random, std::array{breaking.percentMoveToAttack_0, breaking.percentNone_0},
                     std::array{AiMove::Walk, AiMove::Nothing}));
    else if (m < _teleportMp)
        perform(pick(
            *_random,
            std::array{breaking.percentMoveToAttack_1, dashWeight(breaking.percentSkill1_1), breaking.percentNone_1},
            std::array{AiMove::Walk, AiMove::Skill1, AiMove::Nothing}));
    else
        perform(pick(*_random,
                     std::array{breaking.percentMoveToAttack_2, breaking.percentSkill1_2,
                                dashWeight(breaking.percentSurfToAttack_2), breaking.percentNone_2},
                     std::array{AiMove::Walk, AiMove::Skill1, AiMove::Dash, AiMove::Nothing}));
    logParameters("breaking", BoolWalk(), BoolBuff(), BoolDefend());
}

// --- The charge target.

float EnemyIngameController::NewTargetMp() {
    const float m = Mp();
    std::array<float, 5> candidates{};
    std::size_t n = 0;
    auto add = [&](float value) { candidates[n++] = value; };
    switch (_characterRatioState) {
        case CharacterRatioState::CharacterNormal:
            if (m < _skill1Mp) add(_skill1Mp);
            if (m < _teleportMp) add(_teleportMp);
            if (m < _skill2Mp) add(_skill2Mp);
            if (m < _skill3Mp) add(_skill3Mp);
            break;
        case CharacterRatioState::CreepWithSkill1:
            if (m < _skill1Mp) add(_skill1Mp);
            if (m < _teleportMp) add(_teleportMp);
            break;
        case CharacterRatioState::CreepWithSkill2:
        case CharacterRatioState::CreepWithSkill3:
            if (m < _skill1Mp) add(_skill1Mp);
            if (m < _teleportMp) add(_teleportMp);
            if (m < _skill2Mp) add(_skill2Mp);
            break;
    }
    add(_maxMp);
    return candidates[static_cast<std::size_t>(_random->range(0, static_cast<int>(n)))];
}

}  // namespace Base
