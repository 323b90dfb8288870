#pragma once
// The spin dialog: the fortune wheel with a spin that is free every two hours and costs 300
// coins while the free one cools down, a spin paid by a video, a ten-spin for 50 gems shown on
// the ten-spin panel, and the spin hero, earned by spinning a set number of times. Every spin
// counts toward the spin hero, the spin quest and the spin achievement.
#include <functional>
#include <string>

#include "core/Dialog.h"
#include "platform/core/Ref.h"

class FortuneWheelManager;
class IndexInformation;
class RewardSpinToTime;
namespace plat {
class LocalizedLabel;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace plat

class SpinManager : public Dialog<SpinManager> {
public:
    static constexpr const char* KEY_UNLOCKED_CHARACTER_80 = "KEY_GRAVVENDOR_UNLOCKED_CHARACTER_80";
    static constexpr const char* KEY_FREE_SPIN_START_ALL = "KEY_FREE_SPIN_ALL";
    static constexpr const char* KEY_FREE_SPIN_CLAIM = "KEY_FREE_SPIN_CLAIM";
    static constexpr int kCoinSpin = 300;
    static constexpr int kTenSpinGems = 50;
    static constexpr int kFreeCooldown = 7200;

    plat::Ref<plat::ui::Text> txt_nameCharacter;
    plat::Ref<plat::ui::Image> img_avatarCharacter;  // the spin hero's first avatar, beside its name
    plat::Ref<plat::LocalizedLabel> txt_watchvideoCharacter;
    plat::Ref<plat::LocalizedLabel> txt_free;
    plat::Ref<plat::ui::Button> btn_free;
    plat::Ref<plat::ui::Button> btn_spintoget;
    plat::Ref<plat::ui::Button> btn_watchvideo;
    plat::Ref<plat::ui::Button> btn_unlockCheracter;
    plat::Ref<FortuneWheelManager> fortuneWheel;
    plat::Ref<RewardSpinToTime> rewardSpin;
    IndexInformation* information = nullptr;
    bool isHeroSelected = false;
    std::function<void()> OnCompleteClose;  // run once when the dialog closes (the home screen)
    std::function<void()> OnClose;          // run once after it (the hero collection)

    void Show() override;
    void Close() override;
    void setListernerClose(std::function<void()> action) { OnCompleteClose = std::move(action); }
    void setListernerback(std::function<void()> action) { OnClose = std::move(action); }
    void setHeroSelected(bool selected) { isHeroSelected = selected; }

    void SpinToFree();
    void SpinToWatchVideo();
    void SpineToTime();
    void SpinUnlockedCharacter();
    void InitCountSpin(int count);
    void SaveTimeSpin();
    // Seconds left of the free-spin cooldown (0 when none, or when the stored time is unreadable).
    double remainingFree() const;
    // The countdown: once a second while open; at zero the cooldown keys go and "FREE" shows.
    void DealyCheckedTimer();

    static void Build(plat::GameObject& root);

protected:
    void onCreate() override;
    void update() override;

private:
    void setSpinButtons(bool on);
    void showSpinCount(int spins);
    void logEvent(const std::string& name);
    void refreshFree();
    float tick_ = 0.f;
};
