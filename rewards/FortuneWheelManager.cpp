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
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "rewards/DialogUnlockCharacter.h"
#include "rewards/NotifilecationUI.h"
#include "rewards/PendingRewards.h"
#include "rewards/ResutlsDialog.h"
#include "services/HandleFireBase.h"
#include "services/SettingDialog.h"

bool FortuneWheelManager::TurnWheel(std::function<void()> onComplete, bool paid) {
    if (_isStarted) return false;
    OnComplete = std::move(onComplete);
    _currentLerpRotationTime = 0.f;
    sector = GetIndexRotated();
    paidTurn_ = paid;
    pendingPrize = owePrize(sector, paid);
    _finalAngle = -static_cast<float>(kSectorAngles[static_cast<size_t>(sector)] + 9360);
    _isStarted = true;
    SoundSpin();
    return true;
}

void FortuneWheelManager::SoundSpin() {
    plat::AudioSource* source = spinSound.get();
    if (!source) return;
    if (!source->clip())
        if (AudioManager* audio = AudioManager::Instance()) source->setClip(audio->spin);
    const float volume = static_cast<float>(Utils::GetInt(SettingDialog::kSoundKey, 1));
    if (volume < 0.6f) {
        source->setVolume(0);
        return;
    }
    source->setVolume(volume);
    source->setLoop(false);
    source->play();
}

int FortuneWheelManager::GetIndexRotated() const {
    int r = random ? random() : plat::Random::range(0, 1000);
    int band = SpinBands::bandOf(minMaxSpins, r);
    return band < 0 || band >= static_cast<int>(kSectorAngles.size()) ? 0 : band;
}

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

int FortuneWheelManager::owePrize(int at, bool paid) const {
    using X = ResutlsDialog::TYPE_REWARD_X;
    if (at < 0 || at >= static_cast<int>(kSectorAngles.size())) at = 0;
    if (at < 7)
        return ResutlsDialog::owe(X::REWARD_X2, kCoins[static_cast<size_t>(at)], kGems[static_cast<size_t>(at)],
                                  "wheel", paid);
    RootManager* root = RootManager::Instance();
    const CharacterState hero = root && root->isRewardItem ? GetCharacterState() : CharacterState::None;
    if (hero == CharacterState::None) return ResutlsDialog::owe(X::REWARD_X2, 0, kHeroSectorGems, "wheel", paid);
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
            id = owePrize(7, paidTurn_);
            group.commit();
        }
    }
    if (prize) {
        ResutlsDialog::offerPending(id);
        if (sector == 7 && root && root->isRewardItem) {
            ChangedAItem();
            if (HandleFireBase* analytics = HandleFireBase::Instance())
                analytics->LogEventWithString("SPINNER_REWARD_CHARRACTER");
        }
    }
    std::function<void()> done = std::move(OnComplete);
    OnComplete = nullptr;
    if (done) done();
}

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
        _isStarted = false;
    }
    float x = _currentLerpRotationTime / kTurnTime;
    angle_ = _startAngle + (_finalAngle - _startAngle) * x * x * x * (x * (6.f * x - 15.f) + 10.f);
    if (ended) angle_ = _finalAngle;
    if (plat::GameObject* c = Circle.get()) c->transform().setLocalEulerAngles({0.f, 0.f, angle_});
    if (ended) {
        _startAngle = std::fmod(_finalAngle, 360.f);
        GiveAwardByAngle();
    }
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
    wheel.minMaxSpins = bands->wheel;
    wheel._lstCharacterItem = bands->prizeHeroes;
    plat::GameObject* circle = DialogLayout::panel(&root, "Circle", "spin_wheel", {600, 600});
    wheel.Circle = plat::Ref<plat::GameObject>(circle);
    plat::GameObject* gems = DialogLayout::panel(circle, "root15Gem", "icon_gem", {120, 120});
    wheel.root15Gem = plat::Ref<plat::GameObject>(gems);
    plat::GameObject* item = DialogLayout::panel(circle, "rootItem", "spin_item", {120, 120});
    wheel.rootItem = plat::Ref<plat::GameObject>(item);
    wheel.spinSound = &root.addComponent<plat::AudioSource>();
}
