/*
 * Runs the prize wheel, where the prize is settled before the wheel moves and the turn merely
 * displays it. TurnWheel draws a sector, records its prize as a pending reward and sets the final
 * angle; fixedUpdate feeds step, which eases the wheel there and then calls GiveAwardByAngle to
 * offer the recorded prize and run the caller's callback. The hero sector depends on which heroes
 * are still locked, so that is looked up when the prize is recorded and checked again when it is
 * given. _isStarted keeps a second turn from starting while one runs.
 */
#include "rewards/FortuneWheelManager.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/DialogLayout.h"
#include "core/DialogManager.h"
#include "core/IndexInformation.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/app/Random.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/DialogUnlockCharacter.h"
#include "rewards/NotifilecationUI.h"
#include "rewards/PendingRewards.h"
#include "rewards/ResutlsDialog.h"
#include "services/HandleFireBase.h"
#include "services/SettingDialog.h"

// Returns false while a turn is running, and the new callback is then dropped without being
// called.
bool FortuneWheelManager::TurnWheel(std::function<void()> onComplete, bool paid) {
    if (_isStarted) return false;
    OnComplete = std::move(onComplete);
    _currentLerpRotationTime = 0.f;
    // Has to come before the draw: GetIndexRotated checks the band against the sector count, so an
    // empty table would turn any result into sector 0.
    fillSectors();
    sector = GetIndexRotated();
    paidTurn_ = paid;
    // Recorded before the wheel moves, so the reward is already in the pending list if the turn
    // never reaches its end.
    pendingPrize = owePrize(sector, paid);
    // 9360 is 26 full turns. A sector at 45 degrees gives -9405, which leaves the wheel at -45 and
    // so brings that sector up to the top.
    _finalAngle = -static_cast<float>(sectors[static_cast<size_t>(sector)].angle + 9360);
    _isStarted = true;
    SoundSpin();
    return true;
}

void FortuneWheelManager::SoundSpin() {
    plat::AudioSource* source = spinSound.get();
    if (!source) return;
    if (!source->clip())
        if (AudioManager* audio = AudioManager::Instance()) source->setClip(audio->spin);
    // The setting is a whole number: 0 mutes the source and leaves without playing, 1 plays at
    // full volume.
    const float volume = static_cast<float>(Utils::GetInt(SettingDialog::kSoundKey, 1));
    if (volume < 0.6f) {
        source->setVolume(0);
        return;
    }
    source->setVolume(volume);
    source->setLoop(false);
    source->play();
}

// A random function set on the wheel replaces the platform's draw. A draw that matches no band, or
// a band beyond the sectors, counts as sector 0.
int FortuneWheelManager::GetIndexRotated() const {
    int r = random ? random() : plat::Random::range(0, 1000);
    int band = SpinBands::bandOf(minMaxSpins, r);
    return band < 0 || band >= static_cast<int>(sectors.size()) ? 0 : band;
}

// Takes the first hero in list order whose unlockType is not None, as None marks a hero already
// unlocked. The list order is therefore the order in which heroes are offered; -1 means none is
// left.
int FortuneWheelManager::GetIndexLocked() const {
    RootManager* root = RootManager::Instance();
    if (!root) return -1;
    for (size_t i = 0; i < _lstCharacterItem.size(); ++i) {
        IndexInformation* info = root->GetIndexInformation(_lstCharacterItem[i]);
        if (info && info->unlockType != UnlockType::None) return static_cast<int>(i);
    }
    return -1;
}

CharacterState FortuneWheelManager::GetCharacterState() const {
    int i = GetIndexLocked();
    return i < 0 ? CharacterState::None : _lstCharacterItem[static_cast<size_t>(i)];
}

// Hides both prizes first and then shows one of them: the hero's picture, or the gems when no
// locked hero is found.
void FortuneWheelManager::ChangedAItem() {
    if (plat::GameObject* g = root15Gem.get()) g->setActive(false);
    if (plat::GameObject* g = rootItem.get()) g->setActive(false);
    CharacterState hero = GetCharacterState();
    RootManager* root = RootManager::Instance();
    currentInformation = hero == CharacterState::None || !root ? nullptr : root->GetIndexInformation(hero);
    if (!currentInformation) {
        if (plat::GameObject* g = root15Gem.get()) g->setActive(true);
        return;
    }
    if (plat::GameObject* g = rootItem.get()) g->setActive(true);
    if (plat::ui::Image* img = avatarItem.get(); img && !currentInformation->spAvatar.empty())
        img->setSprite(currentInformation->spAvatar.front());
}

// Records a prize without showing anything and returns the id of its pending reward, which
// offerPending takes later. An index outside the table counts as sector 0.
int FortuneWheelManager::owePrize(int at, bool paid) const {
    using X = ResutlsDialog::TYPE_REWARD_X;
    const std::vector<SpinSector>& table = sectors.empty() ? SpinBands::current()->sectors : sectors;
    if (at < 0 || at >= static_cast<int>(table.size())) at = 0;
    const SpinSector& prize = table[static_cast<size_t>(at)];
    if (!prize.hero) return ResutlsDialog::owe(X::REWARD_X2, prize.coins, prize.gems, "wheel", paid);
    RootManager* root = RootManager::Instance();
    const CharacterState hero = root && root->isRewardItem ? GetCharacterState() : CharacterState::None;
    // With hero prizes switched off or no locked hero left, the hero sector pays its gems instead.
    if (hero == CharacterState::None) return ResutlsDialog::owe(X::REWARD_X2, 0, prize.gems, "wheel", paid);
    PendingRewards::Reward reward;
    reward.road = "wheel";
    reward.hero = hero;
    reward.owed = true;  // a hero is unlocked whatever is pressed
    Utils::WriteGroup group;
    const int id = PendingRewards::add(reward);
    group.commit();
    return id;
}

void FortuneWheelManager::GiveAwardByAngle() {
    int id = pendingPrize;
    // Cleared at once, so the same prize is not offered a second time from here.
    pendingPrize = 0;
    std::optional<PendingRewards::Reward> prize = id ? PendingRewards::find(id) : std::nullopt;
    RootManager* root = RootManager::Instance();
    if (prize && prize->hero != CharacterState::None && root) {
        // Ownership is checked again when the prize is given: a hero unlocked elsewhere while
        // the wheel turned gives way to the next locked one, or to 15 gems.
        const IndexInformation* info = root->GetIndexInformation(prize->hero);
        if (!info || info->unlockType == UnlockType::None) {
            Utils::WriteGroup group;
            PendingRewards::remove(id);
            // Index 7 is taken as the hero sector here and below, while owePrize goes by the
            // table's hero mark, so the table has to keep its hero sector at 7. The removal and
            // the replacement share one group, so that the two are saved together. From here on id
            // names the replacement, and prize still holds the old record.
            id = owePrize(7, paidTurn_);
            group.commit();
        }
    }
    // A reward no longer in the pending list is not offered, but the caller's callback below still
    // runs.
    if (prize) {
        ResutlsDialog::offerPending(id);
        if (sector == 7 && root && root->isRewardItem) {
            ChangedAItem();
            if (HandleFireBase* analytics = HandleFireBase::Instance())
                analytics->LogEventWithString("SPINNER_REWARD_CHARRACTER");
        }
    }
    // Moved out before the call, so the callback can start another turn and its new OnComplete is
    // not wiped afterwards.
    std::function<void()> done = std::move(OnComplete);
    OnComplete = nullptr;
    if (done) done();
}

// Shows the celebration and unlocks nothing; that is left to the caller. The hero is written
// before Show, and without a dialog manager or overlay nothing happens.
void FortuneWheelManager::celebrate(CharacterState hero) {
    DialogManager* manager = DialogManager::Instance();
    DialogUnlockCharacter* celebration = manager ? manager->unlockCharacter.get() : nullptr;
    if (!celebration) return;
    celebration->characterStateBuy = hero;
    celebration->Show();
}

void FortuneWheelManager::step(float dt) {
    if (!_isStarted) return;
    _currentLerpRotationTime += dt;
    bool ended = _currentLerpRotationTime > kTurnTime;
    if (ended) {
        _currentLerpRotationTime = kTurnTime;
        // Lowered before the prize is given, or a callback that starts the next turn would be
        // refused.
        _isStarted = false;
    }
    float x = _currentLerpRotationTime / kTurnTime;
    // The curve 6x^5 - 15x^4 + 10x^3 starts and ends with zero speed. At x = 0.5 it gives 0.125 *
    // (0.5 * -12 + 10) = 0.5, so half the time is half the way.
    angle_ = _startAngle + (_finalAngle - _startAngle) * x * x * x * (x * (6.f * x - 15.f) + 10.f);
    if (ended) angle_ = _finalAngle;
    if (plat::GameObject* c = Circle.get()) c->transform().setLocalEulerAngles({0.f, 0.f, angle_});
    if (ended) {
        // Keeps the resting angle within one turn: -9405 becomes -45, the same position, and the
        // next turn starts from there without a jump.
        _startAngle = std::fmod(_finalAngle, 360.f);
        GiveAwardByAngle();
    }
}

void FortuneWheelManager::fillSectors() {
    if (sectors.empty()) sectors = SpinBands::current()->sectors;
}

float FortuneWheelManager::angle() const { return angle_; }

void FortuneWheelManager::onStart() {
    RootManager* root = RootManager::Instance();
    if (root && root->isRewardItem) {
        ChangedAItem();
    } else {
        if (plat::GameObject* g = root15Gem.get()) g->setActive(true);
        if (plat::GameObject* g = rootItem.get()) g->setActive(false);
    }
    if (!_isStarted && Utils::isHashkey(KEY_PENDING_SECTOR)) {
        // A sector stored by an older version of the game, before prizes waited as rewards.
        Utils::WriteGroup group;
        const int stored = Utils::GetInt(KEY_PENDING_SECTOR, 0);
        // Deleting the key and recording its prize go into one group, so the sector is neither
        // lost nor turned into a prize twice.
        Utils::DeleteKey(KEY_PENDING_SECTOR);
        const int id = owePrize(stored, false);
        group.commit();
        if (id) ResutlsDialog::offerPending(id);
    }
}

void FortuneWheelManager::fixedUpdate() { step(plat::Time::fixedDeltaTime()); }

void FortuneWheelManager::Build(plat::GameObject& root) {
    auto& wheel = root.addComponent<FortuneWheelManager>();
    std::shared_ptr<SpinBands> bands = SpinBands::current();
    wheel.sectors = bands->sectors;
    wheel.minMaxSpins = bands->wheel;
    wheel._lstCharacterItem = bands->prizeHeroes;
    plat::GameObject* circle = DialogLayout::panel(&root, "Circle", "spin_wheel", {600, 600});
    wheel.Circle = plat::Ref<plat::GameObject>(circle);
    // Each sector's prize sits on the wheel at the sector's angle (counter-clockwise from the
    // top), so the prize the wheel stops on is under the pointer.
    constexpr float kRadius = 195;
    constexpr float kPi = 3.14159265f;
    for (size_t i = 0; i < wheel.sectors.size(); ++i) {
        const SpinSector& sector = wheel.sectors[i];
        const float a = static_cast<float>(sector.angle) * kPi / 180.f;
        // The minus on the sine makes the angles run counter-clockwise: a sector at 90 degrees
        // lands at (-195, 0), on the left, and a turn of -90 brings it to the top.
        plat::GameObject* prize = DialogLayout::rect(circle, "sector" + std::to_string(i),
                                                     {-std::sin(a) * kRadius, std::cos(a) * kRadius}, {130, 130});
        plat::GameObject* art = prize;
        if (sector.hero) {
            // The hero sector shows the offered hero, or its gems when none is offered.
            art = DialogLayout::rect(prize, "root15Gem", {0, 0}, {130, 130});
            wheel.root15Gem = plat::Ref<plat::GameObject>(art);
            plat::GameObject* item = DialogLayout::panel(prize, "rootItem", "spin_item", {96, 96});
            wheel.rootItem = plat::Ref<plat::GameObject>(item);
            wheel.avatarItem = item->getComponent<plat::ui::Image>();
        }
        // For the hero sector, art is now root15Gem, so the icon and the amount vanish with it
        // when ChangedAItem shows a hero.
        DialogLayout::panel(art, "icon", sector.coins > 0 ? "icon_coin" : "icon_gem", {64, 64})
            ->rectTransform()
            ->setAnchoredPosition({0, 18});
        DialogLayout::text(art, "txt_value", {0, -36}, std::to_string(sector.coins > 0 ? sector.coins : sector.gems),
                           {110, 40});
    }
    // A child of the root, not of the circle, so it stays still while the wheel turns.
    DialogLayout::panel(&root, "Pointer", "spin_pointer", {70, 90})->rectTransform()->setAnchoredPosition({0, 300});
    // Gets its clip from SoundSpin at the first turn that finds none set.
    wheel.spinSound = &root.addComponent<plat::AudioSource>();
}
