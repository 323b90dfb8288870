// IngameCanvasController: the heads-up display (avatars, bars, mana numbers, awakened marks,
// combo counter, KO banner), the team change of three-a-side fights and the revive.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/AudioManager.h"
#include "core/InformationDictionary.h"
#include "fight/CharacterIngameInforUI.h"
#include "fight/EnemyIngameController.h"
#include "fight/IngameCanvasController.h"
#include "fight/ObjectPoolerManager.h"
#include "fight/PlayerIngameController.h"
#include "platform/camera/CameraCinematics.h"
#include "platform/loc/TextCase.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/WaitTrackComplete.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Base {
namespace {

// An index past the end of either list is skipped, so callers can address cells 0 to 2 whatever
// the size of the team or the number of cells set up.
void setCell(std::vector<plat::Ref<CharacterIngameInforUI>>& cells, size_t index,
             const std::vector<std::string>& sprites, bool off) {
    if (index >= cells.size() || index >= sprites.size()) return;
    if (CharacterIngameInforUI* cell = cells[index].get()) cell->SetData(sprites[index], off);
}

// Moves the first picture to the end and keeps the rest in order: {A, B, C} becomes {B, C, A}.
// Lists of zero or one entry stay as they are.
void rotateFront(std::vector<std::string>& sprites) {
    if (sprites.size() > 1) std::rotate(sprites.begin(), sprites.begin() + 1, sprites.end());
}

}  // namespace

// The bar is set on every call, but the label is rewritten only when its text would change, so
// steady regeneration costs no new text for each fraction of a point. With current 12.7 and max
// 100 the bar fills to 0.127 and the label reads 12/100.
void IngameCanvasController::showMana(plat::ui::Image* bar, plat::ui::Text* label, float current, float max,
                                      ShownMana& shown) {
    current = std::max(current, 0.f);  // a cost paid past the last point reads as empty
    // A maximum of zero or less gives an empty bar and avoids the division.
    if (bar) bar->setFillAmount(max > 0 ? current / max : 0.f);
    if (!label) return;
    // "<current>/<max>", formatted with std::to_chars when the whole points or the maximum
    // differ from those the label shows.
    const int whole = static_cast<int>(std::floor(current));
    // The label's handle index and generation are part of the comparison, so a label that was
    // replaced gets its text even when the numbers are the same.
    if (shown.shown && shown.current == whole && shown.max == max && shown.index == label->handleIndex() &&
        shown.generation == label->handleGeneration())
        return;
    // An int takes at most 11 characters. The first number may use 15, the slash one, and at least
    // 16 remain for the second, so neither conversion runs out of room.
    char buffer[32];
    char* end = std::to_chars(buffer, buffer + 15, whole).ptr;
    *end++ = '/';
    end = std::to_chars(end, buffer + sizeof buffer, static_cast<int>(std::lround(max))).ptr;
    label->setText(std::string_view(buffer, static_cast<size_t>(end - buffer)));
    shown = {label->handleIndex(), label->handleGeneration(), whole, max, true};
}

// Pictures are appended and cell i shows entry i, so both sprite lists have to be empty on entry.
// Outside team fights only the first id of each side is used, even if more are listed.
void IngameCanvasController::SetAvatar() {
    Information::InformationDictionary* tables = Information::InformationDictionary::Instance();
    if (!tables) return;
    const bool team = typeCharacterMode == DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL;
    auto fill = [&](const std::vector<CharacterState>& ids, std::vector<std::string>& sprites,
                    std::vector<plat::Ref<CharacterIngameInforUI>>& cells) {
        const size_t count = team ? ids.size() : std::min<size_t>(ids.size(), 1);
        for (size_t i = 0; i < count; ++i) {
            sprites.push_back(tables->GetAvatarWithId(ids[i]));
            setCell(cells, i, sprites, false);
        }
    };
    fill(playerIds, playerSprites, playerAvatars);
    fill(enemyIds, enemySprites, enemyAvatars);
}

// The value goes straight to the fill amount, so callers pass a fraction of full health, not
// points.
void IngameCanvasController::SetPlayerHp(float value) {
    if (plat::ui::Image* bar = playerHp.get()) bar->setFillAmount(value);
}

void IngameCanvasController::SetEnemyHp(float value) {
    if (plat::ui::Image* bar = enemyHp.get()) bar->setFillAmount(value);
}

// Each side has its own record of what its label shows; sharing one would make the two labels
// suppress or force each other's updates.
void IngameCanvasController::SetPlayerMana(float current, float max) {
    showMana(playerMp.get(), playerMpText.get(), current, max, _playerMpShown);
}

void IngameCanvasController::SetEnemyMana(float current, float max) {
    showMana(enemyMp.get(), enemyMpText.get(), current, max, _enemyMpShown);
}

// The flag is stored even when the mark object is missing. Revival reads it to decide whether to
// show the mark again.
void IngameCanvasController::SetPlayerAwaken(bool set) {
    if (plat::GameObject* mark = playerAwaken.get()) mark->setActive(set);
    _playerIsActive = set;
}

void IngameCanvasController::SetEnemyAwaken(bool set) {
    if (plat::GameObject* mark = enemyAwaken.get()) mark->setActive(set);
    _enemyIsActive = set;
}

// The combo label swells to 1.5 and moves 50 left, holds 0.5 s, then settles back in 0.125 s.
void IngameCanvasController::AnimCombo() {
    // kRatio turns a scale distance into seconds: growing from 1 to 1.5 takes 0.5 / 2 = 0.25 s.
    constexpr float kRatio = 2.f, kFull = 1.5f, kHold = 0.5f, kShift = 50.f;
    constexpr float kBack = 0.25f / kRatio;
    // The resting x is read once, before the first animation moves the label. Reading it again in
    // mid-swell would take a shifted position as the rest, and the label would drift left with
    // each hit.
    if (!_comboRect) {
        plat::ui::Text* label = comboText.get();
        if (!label) return;
        _comboRect = &label->transform();
        _originComboPosX = label->transform().localPosition().x;
    }
    plat::Transform* rect = _comboRect.get();
    if (!rect) return;
    // Tweens left from the previous hit are stopped first, otherwise their settling would pull
    // against the new swell.
    if (_comboTween) plat::tween::kill(*rect);
    _comboTween = true;
    // The callbacks run later, when the controller or the label may already be destroyed, so they
    // hold references and test them instead of keeping raw pointers.
    const plat::Ref<IngameCanvasController> self(this);
    const plat::Ref<plat::Transform> target(rect);
    const float rest = _originComboPosX;
    // Only the end of this scale tween clears _comboTween. The move back has the same delay and
    // length, so the one flag serves for both.
    auto settleScale = [self, target](float delay) {
        if (plat::Transform* t = target.get())
            plat::tween::scale(*t, plat::Vector3{1, 1, 1}, kBack).setDelay(delay).onComplete([self] {
                if (IngameCanvasController* hub = self.get()) hub->_comboTween = false;
            });
    };
    auto settleMove = [target, rest](float delay) {
        if (plat::Transform* t = target.get()) plat::tween::localMoveX(*t, rest, kBack).setDelay(delay);
    };
    // The swell starts from the present scale, so a hit during the animation shortens it: from
    // 1.25 it takes 0.125 s. At full size d is 0 and the label goes straight to the hold, which
    // starts over.
    const float d = (kFull - rect->localScale().x) / kRatio;
    if (d > 0) {
        plat::tween::scale(*rect, plat::Vector3{kFull, kFull, 1}, d).onComplete([settleScale] { settleScale(kHold); });
        plat::tween::localMoveX(*rect, rest - kShift, d).onComplete([settleMove] { settleMove(kHold); });
    } else {
        settleScale(kHold);
        settleMove(kHold);
    }
}

// Adds to the running total and restarts both the label animation and the three-second count,
// however much of it was left.
void IngameCanvasController::Combo(int value) {
    AnimCombo();
    combo += value;
    if (plat::ui::Text* label = comboText.get()) {
        char buffer[16];
        // Sixteen bytes hold any 32-bit int with sign and terminator, so n is the exact length of
        // the text.
        const int n = std::snprintf(buffer, sizeof buffer, "%d", combo);
        label->setText(std::string_view(buffer, static_cast<size_t>(n)));
    }
    timeCount = 3.f;
    // The group is activated only when comboCheck is unset; further hits of the same combo leave
    // it alone.
    if (!comboCheck) {
        comboCheck = true;
        if (plat::GameObject* group = comboObject.get()) group->setActive(true);
    }
}

void IngameCanvasController::AnimKO() { startRoutine(AnimKORoutine()); }

plat::Routine IngameCanvasController::AnimKORoutine() {
    // The banner is fetched after this wait and again after each later one, since it may be
    // destroyed while the routine is suspended.
    co_await plat::wait::seconds(1.f);
    plat::SkeletonGraphic* banner = kO.get();
    if (!banner) co_return;
    // The banner is activated fully transparent and turns white only once its animation has been
    // set, so the frame in between does not show a stale pose.
    banner->setColor(plat::Color::white().withAlpha(0));
    banner->gameObject().setActive(true);
    co_await plat::wait::endOfFrame();
    if (!(banner = kO.get())) co_return;
    plat::TrackEntry entry = banner->setAnimation(0, "animation", false);
    banner->setColor(plat::Color::white());
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundFX(audio->koSound, false);
    co_await plat::wait::trackComplete(entry);
    if ((banner = kO.get())) banner->gameObject().setActive(false);
}

// --- Team change.

void IngameCanvasController::ChangePlayer(plat::SkeletonAnimation* skeleton) {
    // The flag is raised before the routine starts, so code that runs during the change can
    // already see it. The opponent's animator is set here because ChangeMember reaches the
    // survivor only after its wait.
    IsChangeHero = true;
    if (EnemyIngameController* enemy = enemyController.get()) enemy->SetAnimator(0);
    startRoutine(ChangeMember(true, skeleton));
}

void IngameCanvasController::ChangeEnemy(plat::SkeletonAnimation* skeleton) {
    IsChangeEnemy = true;
    if (PlayerIngameController* player = playerController.get()) player->SetAnimator(0);
    startRoutine(ChangeMember(false, skeleton));
}

// Runs in two halves around a one-second wait. The first records where the next member enters,
// plays the change effect and fades the fallen one; the second swaps the roster objects and
// refreshes name and pictures. The skeleton is held by reference because it must be tested again
// after the wait.
plat::Routine IngameCanvasController::ChangeMember(bool playerSide, plat::Ref<plat::SkeletonAnimation> skeleton) {
    GameState(Base::GameState::After);
    if (plat::CameraCinematics* cinematic = cameraCinematics.get(); cinematic && cinematic->count() > 0)
        cinematic->clearTargets();
    PlayerIngameController* player = playerController.get();
    EnemyIngameController* enemy = enemyController.get();
    const plat::Transform* body =
        playerSide ? (player ? player->_player.get() : nullptr) : (enemy ? enemy->_enemy.get() : nullptr);
    const plat::Transform* other =
        playerSide ? (enemy ? enemy->_enemy.get() : nullptr) : (player ? player->_player.get() : nullptr);
    // This is a reference to the stored member, so the writes below are what ChangeHeroPosition
    // and ChangeEnemyPosition later return.
    plat::Vector2& entry = playerSide ? changeHeroPosition : changeEnemyPosition;
    if (body) {
        entry = body->position();
        // The newcomer enters from the edge on the fallen member's side of the opponent. With the
        // fallen at x 3 and the opponent at x 1, the effect appears at 3.5 and the entry moves to
        // the right edge. The effect must be placed first, since entry.x is then overwritten.
        const bool rightOfOther = other && body->position().x > other->position().x;
        plat::GameObject* fx = nullptr;
        if (auto* pools = _pools.get()) fx = pools->effectChangeHeroPooler.GetPooledObject().get();
        if (fx) fx->transform().setPosition({entry.x + (rightOfOther ? 0.5f : -0.5f), entry.y, 0});
        if (const plat::Transform* edge = (rightOfOther ? right : left).get()) entry.x = edge->position().x;
        if (fx) fx->setActive(true);
    }
    if (plat::SkeletonAnimation* fallen = skeleton.get()) {
        fallen->setAlpha(1);
        // Fades from the present alpha towards 0 over 1.5 s; the wait below ends sooner, so the
        // fade is cut off before it completes.
        plat::tween::to([skeleton] { return skeleton ? skeleton->alpha() : 0.f; },
                        [skeleton](float a) {
                            if (skeleton) skeleton->setAlpha(a);
                        },
                        0.f, 1.5f, plat::TweenTarget(*fallen));
    }
    co_await plat::wait::seconds(1.f);

    if (plat::SkeletonAnimation* fallen = skeleton.get()) {
        // The tween is stopped before alpha is restored, otherwise it would go on lowering it and
        // the skeleton would stay faded when shown again.
        plat::tween::kill(*fallen);
        fallen->setAlpha(1);
    }
    // Both controllers are looked up again, because the pointers taken before the wait may no
    // longer be valid.
    player = playerController.get();
    enemy = enemyController.get();
    std::vector<plat::Ref<plat::GameObject>>& side = playerSide ? players : enemies;
    if (CombatantController* survivor = playerSide ? static_cast<CombatantController*>(enemy) : player)
        survivor->StopAction(true);
    // Revival reads saveMpPlayers and deadPlayers with the same index, so the two lists have to
    // grow together and in the same order.
    if (playerSide && player) saveMpPlayers.push_back(player->_currentMp);
    if (side.empty()) co_return;
    // The reference is copied out because the front entry is erased below. Only the player's
    // fallen are kept, as only they can be revived.
    plat::Ref<plat::GameObject> gone = side.front();
    if (plat::GameObject* g = gone.get()) g->setActive(false);
    if (playerSide) deadPlayers.push_back(gone);
    side.erase(side.begin());
    if (!side.empty())
        if (plat::GameObject* next = side.front().get()) next->setActive(true);
    std::vector<std::string>& sprites = playerSide ? playerSprites : enemySprites;
    rotateFront(sprites);

    const std::vector<CharacterState>& ids = playerSide ? playerIds : enemyIds;
    const bool oneLeft = side.size() == 1;
    // The ids are never rotated, so the name index follows from how many remain: in a team of
    // three, two left means index 1 and one left means index 2.
    const size_t nameIndex = oneLeft ? 2 : 1;
    Information::InformationDictionary* tables = Information::InformationDictionary::Instance();
    if (plat::ui::Text* label = (playerSide ? playerName : enemyName).get(); label && tables && nameIndex < ids.size())
        label->setText(plat::TextCase::upper(tables->GetCharacterInformation(ids[nameIndex]).name));
    auto& cells = playerSide ? playerAvatars : enemyAvatars;
    // The pictures were rotated, so cell 0 shows the newcomer and the fallen sit at the end. From
    // {A, B, C}, the first fall gives B, C, A with only A off; the second gives C, A, B with A and
    // B off.
    setCell(cells, 0, sprites, false);
    setCell(cells, 1, sprites, oneLeft);
    setCell(cells, 2, sprites, true);
}

// Without change the stored entry point is returned as it is. With it, the edge is chosen again
// from where the opponent stands now, and the result is stored. The height is kept either way.
plat::Vector2 IngameCanvasController::ChangeHeroPosition(bool change) {
    if (!change) return changeHeroPosition;
    const EnemyIngameController* enemy = enemyController.get();
    const plat::Transform* opponent = enemy ? enemy->_enemy.get() : nullptr;
    const bool rightSide = opponent && changeHeroPosition.x > opponent->position().x;
    if (const plat::Transform* edge = (rightSide ? right : left).get()) changeHeroPosition.x = edge->position().x;
    return changeHeroPosition;
}

plat::Vector2 IngameCanvasController::ChangeEnemyPosition() {
    const PlayerIngameController* player = playerController.get();
    const plat::Transform* opponent = player ? player->_player.get() : nullptr;
    // Without an opponent this is false, so the left edge is used.
    const bool rightSide = opponent && changeEnemyPosition.x > opponent->position().x;
    if (const plat::Transform* edge = (rightSide ? right : left).get()) changeEnemyPosition.x = edge->position().x;
    return changeEnemyPosition;
}

// --- Revive.

void IngameCanvasController::Revival(int get) {
    // This flag is set below, so a second call does nothing while it stays set. The index is
    // checked against both lists before any state changes, so a bad one leaves the fight
    // untouched.
    if (IsWatchedVideo()) return;
    if (get < 0 || static_cast<size_t>(get) >= deadPlayers.size() || static_cast<size_t>(get) >= saveMpPlayers.size())
        return;
    const size_t index = static_cast<size_t>(get);
    IsRevival(true);
    IsWatchedVideo(true);
    // The saved mana and the object reference are copied out before their entries are erased.
    currentMpPlayer = saveMpPlayers[index];
    plat::Ref<plat::GameObject> member = deadPlayers[index];
    if (plat::GameObject* g = member.get()) g->setActive(true);
    players.push_back(member);
    // Both fallen lists lose the entry together, so each later index names one member.
    deadPlayers.erase(deadPlayers.begin() + get);
    saveMpPlayers.erase(saveMpPlayers.begin() + get);
    // Members fall in roster order and a fight revives once: the fallen index is the roster's.
    Information::InformationDictionary* tables = Information::InformationDictionary::Instance();
    if (plat::ui::Text* label = playerName.get(); label && tables && index < playerIds.size())
        label->setText(plat::TextCase::upper(tables->GetCharacterInformation(playerIds[index]).name));
    GameState(Base::GameState::Playing);
    // The fight is open again: the next knock-out ends it anew.
    _endRouted = false;
    if (EnemyIngameController* enemy = enemyController.get()) enemy->StopAction(true);
    if (typeCharacterMode == DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL && index < playerSprites.size()) {
        // The chosen picture goes to the end and, in a list of three, two rotations bring it to
        // the front: index 1 of {A, B, C} gives {A, C, B}, then {B, A, C}. It is copied first
        // because the erase destroys the entry.
        std::string revived = playerSprites[index];
        playerSprites.erase(playerSprites.begin() + get);
        playerSprites.push_back(std::move(revived));
        rotateFront(playerSprites);
        rotateFront(playerSprites);
        for (size_t i = 0; i < playerAvatars.size(); ++i) setCell(playerAvatars, i, playerSprites, false);
    }
    // The flags still hold the last state given to SetPlayerAwaken and SetEnemyAwaken, so a mark
    // hidden in the meantime comes back only if its side was awakened.
    if (_playerIsActive)
        if (plat::GameObject* mark = playerAwaken.get()) mark->setActive(true);
    if (_enemyIsActive)
        if (plat::GameObject* mark = enemyAwaken.get()) mark->setActive(true);
}

}  // namespace Base
