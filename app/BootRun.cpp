#include "app/BootRun.h"

#include <cstdlib>
#include <string>

#include "app/GameScenes.h"
#include "core/DataUtils.h"
#include "core/LoadingDialog.h"
#include "core/RootManager.h"
#include "core/UnlockType.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/FrameDriver.h"
#include "platform/time/Engine.h"
#include "platform/ui/Text.h"

namespace BootRun {
namespace {
void printWallet(std::FILE* out) {
    std::fprintf(out, "wallet: %d coins, %d gems\n", DataUtils::Coin.get(), DataUtils::Gem.get());
}

void printOwned(std::FILE* out) {
    RootManager* root = RootManager::Instance();
    if (!root) return;
    std::string owned;
    int count = 0;
    for (const IndexInformation* hero : root->GetIndexUnlocked())
        owned += (count++ ? ", " : "") + characterStateName(hero->id);
    std::fprintf(out, "owned heroes (%d of %zu): %s\n", count, root->GetListHeroInformation().size(), owned.c_str());
}
}  // namespace

int run(const Options& options) {
    plat::Engine& engine = plat::Engine::current();
    plat::SceneManager& scenes = engine.scenes();
    std::FILE* out = options.out;
    int lastBucket = -1;
    bool reachedHome = false, reachedTutorial = false;
    int framesAfterHome = 0;

    int listener = scenes.sceneLoaded.connect([&](const std::string& name, int index) {
        std::fprintf(out, "scene %d \"%s\" entered\n", index, name.c_str());
        if (index == GameScenes::kHome) reachedHome = true;
        if (index == GameScenes::kTutorial) reachedTutorial = true;
    });

    scenes.load(GameScenes::kLoading);
    plat::testing::FrameDriver driver(engine);
    bool walletShown = false;
    for (int frame = 0; frame < options.maxFrames; ++frame) {
        driver.step();
        if (!walletShown && RootManager::Instance()) {
            printWallet(out);
            printOwned(out);
            walletShown = true;
        }
        if (LoadingDialog* overlay = LoadingDialog::Instance(); overlay && overlay->isShowing()) {
            // One line per fifth of the bar, and the full bar.
            const auto* pct = overlay->txt_progress.get();
            int percent = pct ? std::atoi(pct->text().c_str()) : 0;
            int bucket = percent >= 100 ? 5 : percent / 20;
            if (pct && bucket != lastBucket) {
                lastBucket = bucket;
                std::fprintf(out, "loading %s\n", pct->text().c_str());
            }
        } else {
            lastBucket = -1;
        }
        if (reachedTutorial) {
            std::fprintf(out, "first run: the tutorial fight starts (not built yet)\n");
            break;
        }
        if (reachedHome && ++framesAfterHome > 120) {
            std::fprintf(out, "home scene: menus shown\n");
            break;
        }
    }
    scenes.sceneLoaded.disconnect(listener);
    if (!reachedHome) {
        std::fprintf(out, "the home scene was not reached\n");
        return 1;
    }
    printWallet(out);
    printOwned(out);
    return 0;
}

}  // namespace BootRun
