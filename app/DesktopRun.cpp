/*
 * Opens the desktop window and runs the game in it, either as a live loop or as a scripted first
 * run that ends in a picture. open() makes the Desktop and gives its renderer a Backdrop, which
 * reads the fight background out of the current World. The caller then passes that Desktop with an
 * engine to play() or screenshotFirstRun(), and each of them attaches the engine before it runs
 * any frame.
 */
#include "app/DesktopRun.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/BootRun.h"
#include "app/GameScenes.h"
#include "fight/BaseBackground.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Notice.h"
#include "platform/mobile/UrlOpener.h"
#include "platform/time/Engine.h"
#include "services/MarketingOrder.h"

namespace DesktopRun {
namespace {

constexpr const char* kBackgroundManager = "BackgroundInGameManager";

// The layers of the fight background shown now, read from the game's background component.
class Backdrop {
public:
    // Appends one entry per layer to out, and nothing when no background is active. The component
    // found last is kept in shown_ and tested again on each call, so the scene is searched only
    // while it is gone or inactive, and then once in 30 calls. A search leaves wait_ at 30, so
    // after a background is lost the next search comes on the 30th call without one.
    void operator()(std::vector<plat::desktop::BackdropLayer>& out) {
        Base::BaseBackground* bg = shown_.get();
        if (!bg || !bg->isActiveAndEnabled()) {
            bg = nullptr;
            shown_.reset();
            if (--wait_ <= 0) {
                wait_ = 30;
                bg = find();
                shown_ = bg;
            }
        }
        if (!bg) return;
        const std::string& arena = bg->gameObject().name();
        for (const auto& l : bg->layerBackgrounds)
            out.push_back({arena, l.layer.name, l.layer.mainTextureOffset.x, l.speed});
    }

private:
    // Looks only at direct children of an active root with the manager's name; the first active
    // child that has the component wins.
    static Base::BaseBackground* find() {
        plat::World* w = plat::World::currentOrNull();
        if (!w) return nullptr;
        for (plat::GameObject* root : w->roots()) {
            if (root->name() != kBackgroundManager || !root->activeInHierarchy()) continue;
            for (int i = 0; i < root->childCount(); ++i)
                if (plat::GameObject* child = root->child(i); child->activeInHierarchy())
                    if (auto* bg = child->getComponent<Base::BaseBackground>()) return bg;
        }
        return nullptr;
    }
    plat::Ref<Base::BaseBackground> shown_;
    int wait_ = 0;
};

}  // namespace

// A variable that is set but empty counts as not set.
std::string soundFolder() {
    if (const char* env = std::getenv("HEROFIGHT_SOUNDS"); env && *env) return env;
    return HEROFIGHT_SOUND_DIR;
}

std::unique_ptr<plat::desktop::Desktop> open(const Options& options) {
    plat::desktop::Desktop::Options o;
    o.window.width = options.width;
    o.window.height = options.height;
    o.window.vsync = options.vsync;
    o.artFile = plat::Application::contentPath() + "/desktop.json";
    o.soundFolder = soundFolder();
    o.sound = options.sound;
    std::string why;
    auto desktop = plat::desktop::Desktop::open(o, &why);
    if (!desktop) {
        plat::desktop::notice(why + "; running headless");
        return nullptr;
    }
    desktop->renderer().setBackdropSource(Backdrop{});
    // F9 shows the home scene without its interface, and its interface again.
    desktop->input().onKey(SDLK_F9, [] {
        // ofHome() may give null, and the key then does nothing.
        if (MarketingOrder* order = MarketingOrder::ofHome()) order->SetOnOff();
    });
    return desktop;
}

int play(plat::Engine& engine, plat::desktop::Desktop& desktop) {
    desktop.attach(engine);
    // A person plays: the outside links (store page, mail, social page) open on the desktop.
    plat::mobile::UrlOpener::setDesktopHandoff(true);
    engine.scenes().load(GameScenes::kLoading);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!desktop.quitRequested() && !plat::Application::quitRequested()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // A stall of 2 seconds reaches the engine as 0.1, so the game falls behind the clock
        // instead of leaping ahead in one frame.
        const float dt = std::clamp(static_cast<float>(static_cast<double>(now - last) / frequency), 0.f, 0.1f);
        last = now;
        engine.frame(dt);
        // Without vsync the loop keeps to about 60 frames a second by itself.
        if (!desktop.window().vsync()) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            // With 5 ms spent, about 11.67 ms are left and the cast cuts that to a delay of 11 ms.
            if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
        }
    }
    // The switch is static and outlives this call, so it is put back for whatever runs next in the
    // process.
    plat::mobile::UrlOpener::setDesktopHandoff(false);
    return 0;
}

int screenshotFirstRun(plat::Engine& engine, plat::desktop::Desktop& desktop, int frames, const std::string& path) {
    desktop.attach(engine);
    // Must be asked for before BootRun::run(), which plays the whole run before it returns.
    desktop.captureAt(frames, path);
    std::FILE* quiet = std::fopen("/dev/null", "w");
    BootRun::Options options;
    options.maxFrames = frames;
    options.out = quiet ? quiet : stdout;
    BootRun::run(options);
    if (quiet) std::fclose(quiet);
    // The run's own result is not looked at; only a captured frame makes this a success.
    if (!desktop.captured()) {
        plat::desktop::notice("no screenshot was written (" + std::to_string(desktop.framesDrawn()) + " frames drawn)");
        return 1;
    }
    std::printf("screenshot: frame %d of the first run written to %s\n", frames, path.c_str());
    return 0;
}

}  // namespace DesktopRun
