#include "app/ShopTour.h"

#include <string>

#include "app/GameScenes.h"
#include "core/LoadingDialog.h"
#include "core/RootManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/FrameDriver.h"
#include "platform/time/Engine.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "rewards/LocalPriceInapp.h"
#include "rewards/PackDialog.h"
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
