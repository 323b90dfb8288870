#pragma once
// The home scene's controller. The scene has three canvases: the home canvas (main buttons and
// pack offers), the select-mode canvas and the mode canvas holding the mode panels; the home
// screen switches them with very short fades, opens the main buttons' dialogs, keeps the pack
// offers in line with what the player owns, answers the device back key with the quit panel,
// sends a first-time player to the tutorial fight, and after a fight reopens the panel of the
// mode that was played. The scene is built anew at every return from a fight.
#include <vector>

#include "core/DataUtils.h"
#include "core/HomeOffers.h"
#include "menus/AbstractBehaviour.h"
#include "platform/core/Ref.h"

class DailyRewardDialog;
class ExitGameDialog;
class ModeManagerUI;
class NotifilecationUI;
class SelectModeUI;
class TopMenuEmpty;

namespace plat {
class GameObject;
namespace ui {
class Button;
class CanvasGroup;
}  // namespace ui
}  // namespace plat

class HomeMenu : public AbstractBehaviour, public HomeOffers {
public:
    static constexpr const char* kTag = "HOME_MENU";
    // Storage keys of the home screen.
    static constexpr const char* kTutorialKey = "Tutorial";
    static constexpr const char* kInstallKey = "KEY_GRAVENDOR_INSTALL_DATA_INSTALL";
    static constexpr const char* kInstall116Key = "KEY_GRAVENDOR_INSTALL_DATA_INSTALL_VER_116";
    static constexpr const char* kGiftKey = "KEY_GRAVENDOR_GIFT_CHARACTER";
    static constexpr const char* kDailyIndexKey = "DAILY_GRAVVENDOR_REWARD_KEY_INDEX";

    // One pack offer cell of the home canvas: the pack it offers and its object.
    struct PackOffer {
        LocalPriceInapp::KEY_INAPP pack = LocalPriceInapp::KEY_INAPP::NODE;
        plat::Ref<plat::GameObject> cell;
        plat::Ref<plat::ui::Button> button;
    };

    plat::Ref<plat::ui::CanvasGroup> homeCanvas;
    plat::Ref<plat::ui::CanvasGroup> selectModeCanvas;
    plat::Ref<plat::ui::CanvasGroup> modeCanvas;
    plat::Ref<plat::ui::Button> btn_achiment, btn_quest, btn_shop, btn_heros, btn_spin, btn_reward, btn_gift,
        btn_removeads, btn_start;
    plat::Ref<ModeManagerUI> modeManagerUI;
    plat::Ref<NotifilecationUI> notifilecationUI;
    std::vector<PackOffer> packOffers;
    std::vector<plat::Ref<TopMenuEmpty>> topMenuEmpties;
    plat::Ref<plat::GameObject> exitGameDialog;      // the quit panel (ExitGameDialog)
    plat::Ref<DailyRewardDialog> dailyRewardDialog;  // the login calendar panel

    // Home canvas to select mode with the tab of typesMode selected; the top bar takes the
    // back index whenBack and the title "SELECT MODE".
    void showSelectedMode(DataUtils::TYPE_MODE typesMode, int whenBack);
    // Mode canvas back to select mode.
    void BackModeToSelectMode();
    // Select mode back to the home canvas; the pack offers are reloaded once it is shown.
    void BackSelectModeToHome();
    // Select mode to the mode canvas.
    void showMode();
    // Fades the home and select-mode canvases out.
    void dimisHomeAndSelectMode();

    // Shows the pack offers that are still on sale.
    void LoadPackage();
    // Hides the first offer of that pack; nothing without one.
    // Opens the pack offer dialog on that pack; taking it refreshes the home offers.
    void BuyPackage(LocalPriceInapp::KEY_INAPP pack);
    void HidePackage(LocalPriceInapp::KEY_INAPP typeInapp) override;
    // Hides every pack offer, the gift button stops taking taps and its dot goes.
    void HidePackageHome() override;
    // The remove-ads button and its dot follow whether ad removal is owned.
    void UpdateRemoveAds();

    // The top bar's home look over the bare home canvas: shown, title "HOME", no back button.
    // The start uses it when no panel is reopened; the login calendar, when it closes unclaimed.
    void restoreHomeLook();

    // Opens the quest dialog on its daily tab (isQuest) or its achievement tab; the home canvas
    // is hidden while it is open.
    void showQuest(bool isQuest);

    // Whether this start sent the player to the tutorial fight instead of the menus.
    bool wentToTutorial() const { return wentToTutorial_; }
    SelectModeUI* selectModeUI() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void update() override;

private:
    void bindButtons();
    void routeBack();
    void showDialyReward();

    bool wentToTutorial_ = false;
};
