#pragma once
// The ten-spin result panel of the spin dialog. The whole batch is drawn when it starts (ten
// independent draws over the panel's bands, at most one prize hero), then revealed one slot
// every 0.5 s; it offers a video that doubles the batch and, once the video button's fill has
// run, a no-thanks button that takes it undoubled. A batch is always paid once: closing the
// spin dialog mid-reveal or while the offer is up takes it as it stands, and a batch drawn is
// stored as an owed pending reward with its price, so a game closed meanwhile pays it at the
// next start.
#include <array>
#include <functional>
#include <vector>

#include "core/CharacterState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "rewards/SpinBands.h"

class FortuneWheelManager;
namespace plat {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace plat

class RewardSpinToTime : public plat::Behaviour {
public:
    enum class TypeReward {
        Coin100 = 0,
        Coin200 = 1,
        Coin400 = 2,
        Coin600 = 3,
        DIA4 = 4,
        DIA10 = 5,
        DIA15 = 6,
        ITEM = 7
    };
    static constexpr int kSlots = 10;
    static constexpr float kRevealStep = 0.5f;
    static constexpr float kOfferFill = 3.f;  // seconds before the no-thanks button shows
    static constexpr std::array<TypeReward, 8> kBandKinds{TypeReward::Coin100, TypeReward::Coin200, TypeReward::DIA4,
                                                          TypeReward::Coin400, TypeReward::DIA10,   TypeReward::Coin600,
                                                          TypeReward::DIA15,   TypeReward::ITEM};

    // One slot's prize: coins or gems (value > 0), or the hero (value -1).
    struct Slot {
        bool gem = false;
        int value = 0;
        CharacterState hero = CharacterState::None;
    };

    std::vector<MinMaxSpin> minMaxSpins;
    plat::Ref<plat::ui::Button> btn_reward;
    plat::Ref<plat::ui::Button> btn_nothanks;
    plat::Ref<plat::ui::Button> btn_claim;
    std::vector<plat::Ref<plat::ui::Text>> slotTexts;
    FortuneWheelManager* fortune = nullptr;
    int coinReward = 0;
    int gemReward = 0;
    bool isRewardx2 = false;
    CharacterState state = CharacterState::None;
    std::vector<Slot> slots;
    int revealed = 0;
    std::function<int()> random;

    // Starts a batch: draws it and begins the reveal.
    void show();
    void Hide();
    void Clear();
    void setFortuneWheelManager(FortuneWheelManager* wheel) { fortune = wheel; }
    int GetIndexRotated() const;
    TypeReward GetTypeReward() const;
    // A batch is up (drawn and not yet taken).
    bool busy() const { return active_; }
    // Takes the batch as it stands (doubled when the video was watched); nothing when none.
    void takeAsItStands();

    void ClickNothanks();
    void WatchVideoX3();
    void ClaimX2();

    void step(float dt);

    static void Build(plat::GameObject& root);

protected:
    void fixedUpdate() override;

private:
    void pay(int factor, bool heroDot);
    void showSlot(int i, int factor);
    bool active_ = false;
    int pendingId_ = 0;  // the batch's pending reward until it is paid
    float clock_ = 0.f;
    bool offering_ = false;
};
