#include "app/ShopTour.h"

#include <string>

#include "app/GameScenes.h"
#include "core/IndexInformation.h"
#include "core/LoadingDialog.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/FrameDriver.h"
#include "platform/time/Engine.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "rewards/GiftOnlyHomeDialog.h"
#include "rewards/LocalPriceInapp.h"
#include "rewards/PackDialog.h"
#include "rewards/PackGrants.h"
#include "rewards/ShopManager.h"

namespace ShopTour {
namespace {

class Walk {
public:
    Walk(const Options& o, plat::SceneManager& scenes, plat::headless::FrameDriver& driver)
        : o_(o), scenes_(scenes), driver_(driver) {}

    int run() {
        scenes_.load(GameScenes::kLoading);
        if (!untilHome()) return 1;
        int failures = 0;
        if (!press("HomeCanvas/btn_shop")) return 1;
        ShopManager* shop = ShopManager::Instance();
        if (!shop || !shop->gameObject().activeInHierarchy()) {
            std::fprintf(o_.out, "the shop did not open\n");
            return 1;
        }
        std::fprintf(o_.out, "shop: open on tab %d\n", shop->currentTab);
        settle(o_.holdFrames);
        for (int tab = 0; tab < 4; ++tab) {
            const std::string path = "Panel/tab" + std::to_string(tab);
            if (!press(path.c_str())) {
                ++failures;
                continue;
            }
            std::fprintf(o_.out, "shop: tab %d shown\n", shop->currentTab);
            settle(o_.holdFrames);
        }
        if (press("Panel/tab1") && press("page1/btn_clamCoin")) {
            const plat::ui::Text* countdown = shop->txt_countDownCoin.get();
            std::fprintf(o_.out, "shop: free coins claimed, next in %s\n",
                         countdown && countdown->gameObject().activeSelf() ? countdown->text().c_str() : "-");
            press("Reward/btn_claim");
        }
        shop->OnBackPressed();
        settle(30);

        // A pack offer of the home screen: the pack offer dialog, then its next page.
        bool offered = false;
        for (const char* cell : {"HomeCanvas/pack_spooder_pack", "HomeCanvas/pack_steelman_pack",
                                 "HomeCanvas/pack_convenit_pack", "HomeCanvas/pack_megaheros_pack"}) {
            if (!plat::ui::press(cell)) continue;
            settle(30);
            PackDialog* dialog = PackDialog::Instance();
            if (!dialog || !dialog->gameObject().activeInHierarchy()) break;
            std::fprintf(o_.out, "pack offer: %s, page %d of %zu\n", LocalPriceInapp::name(dialog->key_inapp).c_str(),
                         dialog->currentPage, dialog->newPack.size());
            settle(o_.holdFrames);
            if (press("Panel/btn_next"))
                std::fprintf(o_.out, "pack offer: next shows %s, page %d\n",
                             LocalPriceInapp::name(dialog->key_inapp).c_str(), dialog->currentPage);
            settle(o_.holdFrames);
            dialog->OnBackPressed();
            settle(30);
            offered = true;
            break;
        }
        if (!offered) {
            std::fprintf(o_.out, "no pack offer opened the pack offer dialog\n");
            ++failures;
        }

        // The gift hero for one video, then the remove-ads offer (looked at, not taken).
        if (Utils::GetDataBool(PackGrants::kGiftKey, false)) {
            std::fprintf(o_.out, "gift: given already (the home button is off)\n");
        } else if (press("HomeCanvas/btn_gift") && (settle(o_.holdFrames), press("GiftOnlyHomeDialog/Panel/btn_buy"))) {
            settle(300);                                  // the video plays, then the celebration
            if (plat::ui::isShown("Confim/txt_infor")) {  // refused, or no video
                std::fprintf(o_.out, "gift: %s\n", plat::ui::shownText("Confim/txt_infor").value_or("-").c_str());
                press("Confim/btn_confirm");
                press("GiftOnlyHomeDialog/Panel/btn_close");
            } else {
                const GiftOnlyHomeDialog* gift = GiftOnlyHomeDialog::Instance();
                std::fprintf(o_.out, "gift: %s is yours\n",
                             gift && gift->information ? gift->information->name.c_str() : "the hero");
                settle(o_.holdFrames);
                if (plat::ui::isShown("DialogUnlockCharacter/btn_confirm")) press("DialogUnlockCharacter/btn_confirm");
            }
        } else {
            ++failures;
        }
        if (plat::ui::isShown("HomeCanvas/btn_removeads")) {
            if (press("HomeCanvas/btn_removeads"))
                std::fprintf(o_.out, "remove-ads: %s\n",
                             plat::ui::shownText("RemoveAdsDialog/Panel/txt_des").value_or("-").c_str());
            else
                ++failures;
            settle(o_.holdFrames);
            press("RemoveAdsDialog/Panel/btn_close");
        } else {
            std::fprintf(o_.out, "remove-ads: owned\n");
        }
        return failures == 0 ? 0 : 1;
    }

private:
    void settle(int frames) {
        for (int i = 0; i < frames; ++i) step();
    }
    void step() {
        driver_.step();
        ++frames_;
    }
    bool untilHome() {
        while (frames_ < o_.maxFrames) {
            step();
            if (scenes_.activeScene().buildIndex == GameScenes::kTutorial) {
                std::fprintf(o_.out, "the first run's tutorial comes first: run herofight once on this data folder\n");
                return false;
            }
            const LoadingDialog* overlay = LoadingDialog::Instance();
            RootManager* root = RootManager::Instance();
            if (scenes_.activeScene().buildIndex == GameScenes::kHome && root && root->mHomeMenu.get() &&
                (!overlay || !overlay->isShowing())) {
                settle(10);
                return true;
            }
        }
        std::fprintf(o_.out, "the home scene was not reached\n");
        return false;
    }
    bool press(const char* path) {
        const plat::ui::PressResult pressed = plat::ui::press(path);
        if (!pressed) std::fprintf(o_.out, "could not press %s: %s\n", path, pressed.reason.c_str());
        settle(30);
        return static_cast<bool>(pressed);
    }

    const Options& o_;
    plat::SceneManager& scenes_;
    plat::headless::FrameDriver& driver_;
    int frames_ = 0;
};

}  // namespace

int run(const Options& options) {
    plat::Engine& engine = plat::Engine::current();
    plat::headless::FrameDriver driver(engine);
    Walk walk(options, engine.scenes(), driver);
    return walk.run();
}

}  // namespace ShopTour
