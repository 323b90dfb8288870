#pragma once
// The eight-sector fortune wheel of the spin dialog. A turn draws its sector first (weighted
// bands over 0..999), stores its prize as a pending reward together with whatever the caller
// paid, then turns the wheel for 6.4 s through 26 turns plus the sector's angle and gives the
// prize where it stops. A prize left by a game closed mid-turn is offered at the next start.
#include <array>
#include <functional>
#include <vector>

#include "core/CharacterState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "rewards/SpinBands.h"

class IndexInformation;
namespace plat {
class AudioSource;
class GameObject;
namespace ui {
class Image;
}
}  // namespace plat

class FortuneWheelManager : public plat::Behaviour {
public:
    static constexpr const char* KEY_PENDING_SECTOR = "KEY_FORTUNE_WHEEL_PENDING";
    static constexpr float kTurnTime = 6.4f;
    static constexpr std::array<int, 8> kSectorAngles{0, 48, 94, 138, 183, 228, 272, 318};
    static constexpr std::array<int, 7> kCoins{100, 0, 200, 0, 400, 0, 600};
    static constexpr std::array<int, 7> kGems{0, 4, 0, 10, 0, 15, 0};
    static constexpr int kHeroSectorGems = 15;

    std::vector<MinMaxSpin> minMaxSpins;
    bool _isStarted = false;
    float _finalAngle = 0.f;
    float _startAngle = 0.f;
    float _currentLerpRotationTime = 0.f;
    plat::Ref<plat::GameObject> Circle;
    std::function<void()> OnComplete;
    std::vector<CharacterState> _lstCharacterItem;
    IndexInformation* currentInformation = nullptr;
    plat::Ref<plat::GameObject> root15Gem;
    plat::Ref<plat::GameObject> rootItem;
    plat::Ref<plat::ui::Image> avatarItem;
    plat::Ref<plat::AudioSource> spinSound;  // the turning sound (the sound table's spin clip)
    // The draw's source: a number 0..999 (the game's random stream unless a test sets it).
    std::function<int()> random;
    int sector = -1;       // the sector of the turn running or last given
    int pendingPrize = 0;  // the pending reward of the turn running

    // Draws the sector, stores its prize as a pending reward and starts the turn; false
    // (nothing stored) while a turn runs. Call it inside the caller's write group so the
    // payment and the pending prize are saved together. A paid turn's prize is owed: it is
    // the player's whatever the reward popup's buttons; a free turn's is given up by closing it.
    bool TurnWheel(std::function<void()> onComplete, bool paid = false);
    // The prize of a sector as a pending reward (the hero sector: the first prize hero not yet
    // owned, or 15 gems).
    int owePrize(int sector, bool paid) const;
    int GetIndexRotated() const;
    int GetIndexLocked() const;
    CharacterState GetCharacterState() const;
    bool isCheckedItem() const { return GetCharacterState() == CharacterState::None; }
    void ChangedAItem();
    // The turning sound, once, when the sound switch is on; silenced when it is off.
    void SoundSpin();
    void GiveAwardByAngle();
    // Advances a running turn by dt seconds (the physics step calls it).
    void step(float dt);
    // The wheel's z rotation now.
    float angle() const;

    // Shows the unlock celebration for a hero just unlocked.
    static void celebrate(CharacterState hero);

    static void Build(plat::GameObject& root);

protected:
    void onStart() override;
    void fixedUpdate() override;

private:
    float angle_ = 0.f;
    bool paidTurn_ = false;
};
