#pragma once
// The shop dialog: four tabs (packs, coins, gems, free rewards), the pack cells and the coin
// and gem cells, the tab badges, the free coin and gem claims with their two-hour cooldowns,
// the free tab's three daily video claims and its three daily deals.
//
// Countdowns are worked out from the clock on every frame, never counted down, so a clock
// set back or a frame that comes late cannot make one run wrong.
#include <functional>
#include <string>
#include <vector>

#include "core/CharacterState.h"
#include "core/Dialog.h"
#include "core/LocalPriceInapp.h"
#include "core/ShopOffers.h"
#include "platform/core/Ref.h"

namespace plat {
class RectTransform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace plat

class CustomItem;
class FreeShopEmty;
class TabShopButton;

class ShopManager : public Dialog<ShopManager>, public ShopOffers {
public:
    using Pack = LocalPriceInapp::KEY_INAPP;
    static constexpr int TAB_PACKAGE = 0;
    static constexpr int TAB_COIN = 1;
    static constexpr int TAB_GEM = 2;
    static constexpr int TAB_FREE = 3;
    static constexpr int kCooldownSeconds = 7200;
    static constexpr int kFreeCoins = 200;
    static constexpr int kFreeGems = 5;
    static constexpr int kDeal3Coins = 1000;
    static constexpr int kDeal3Gems = 10;

    static constexpr const char* kClaimCoinKey = "KEY_GRAVENDOR_CLAIM_COIN";
    static constexpr const char* kStartCoinKey = "KEY_GRAVENDOR_START_SHOP_FREE_COIN";
    static constexpr const char* kClaimGemsKey = "KEY_GRAVENDOR_CLAIM_GEMS";
    static constexpr const char* kStartGemKey = "KEY_GRAVENDOR_START_SHOP_FREE_GEM";
    static constexpr const char* kTabFreeDayKey = "KEY_GRAVENDOR_SHOP_TABFREE_ONDAY";
    static constexpr const char* kTabFreeCountKey = "KEY_GRAVENDOR_TABFREE_CLAIM_GEMS001";
    static constexpr const char* kDealKey = "KEY_GRAVENDOR_TABFREE_CLAIM_DAILY001_";  // + 1, 2 or 3
    static constexpr const char* KEY_DATE = "KEY_DATE_RAMDOM_ID";
    static constexpr const char* KEY_INDEX = "KEY_DATE_INDEX_ID";
    // How many cells of freeShopEmties are enabled (child "FREE01", default 1).
    static constexpr const char* kFreeCellsKey = "KEY_GRAVENDOR_CLAIM_FREE_TABFREE";

    struct PackCell {
        Pack pack = Pack::NODE;
        plat::Ref<plat::GameObject> cell;
    };
    struct GemCoinCell {
        Pack pack = Pack::bunch_of_gem;
        plat::Ref<plat::GameObject> txt_frist;
        plat::Ref<plat::GameObject> txt_mostbest;
        bool isMostbest = false;
    };
    std::vector<PackCell> packCells;
    std::vector<GemCoinCell> gemCoinEmpties;
    std::vector<plat::Ref<TabShopButton>> Tab_button;
    std::vector<plat::Ref<plat::GameObject>> cont_Tab;
    std::vector<plat::Ref<plat::GameObject>> notifileShop;  // coin, gem and free tab badges last
    plat::Ref<plat::RectTransform> rectViewPackage;
    plat::Ref<plat::ui::Text> txt_countDownCoin, txt_countDownGems, txt_countDownTabFree;
    plat::Ref<plat::ui::Button> btn_clamCoin, btn_claimGems;
    std::vector<plat::Ref<CustomItem>> _freeItem;   // the three video claims
    std::vector<plat::Ref<CustomItem>> _freeDaily;  // deals 1 to 3
    // The deal cells: the second is deal 2's sale hero, the third carries deal 3's status line.
    std::vector<plat::Ref<FreeShopEmty>> freeShopItem;
    std::vector<plat::Ref<FreeShopEmty>> freeShopEmties;  // further cells, enabled by count
    int currentTab = 0;                                   // 0 packs, 1 coins, 2 gems, 3 free rewards

    void Show() override;
    void Close() override;
    void setListernerClose(std::function<void()> action) { onCompleteClose_ = std::move(action); }

    // Shows one tab and its page; an id outside 0 to 3 shows none.
    void setTab(int tab);
    void SetPackageHide(Pack keyPackage, bool isShow) override;
    void LoadPackage();
    void HideAllPackage() { LoadPackage(); }
    void CheckedNotifilecation();
    void InitBuyShop(Pack typeInapp);
    // A cell's take button: the store's purchase sheet first, the grant once it is bought.
    void BuyPack(Pack typeInapp);
    void ShowInforPack(Pack typeInapp);
    static bool isFirtsGemCoin();
    static void ResetFirtsGemCoin();

    // Free claims of the coin and gem tabs.
    void ClaimCoin() { claimFree(false); }
    void ClaimGems() { claimFree(true); }
    void WatchVideo(bool isGems);
    // Seconds left of a free claim's cooldown (0: claimable), from the stored start and now.
    static int cooldownLeft(bool isGems);
    // The free tab.
    void ClaimFreeTab();
    void ClaimDailyDeals(int idClicked);
    void GrantSaleHero();
    // The enabled cells of the free tab.
    void InitFreeTab();
    void UpdateTabFree();
    // Deal 2's cell (the sale hero), or null.
    FreeShopEmty* saleCell() const;
    // The daily reset when a new day began since the stored stamp.
    void CheckNewDay();
    void RotateSaleHero();
    // Recomputes the three countdown texts and releases what ended.
    void tick();

    static std::string clockText(int seconds);
    static void Build(plat::GameObject& root);

    void update() override { tick(); }

protected:
    // Registers the shop as the game root's ShopOffers.
    void onCreate() override;

private:
    void claimFree(bool isGems);
    void dayEnd();
    std::function<void()> onCompleteClose_;
    int shownCoinLeft_ = -1, shownGemLeft_ = -1, shownDayLeft_ = -1;
    int countdownDay_ = -1;  // the day of the month the day countdown runs for
};
