// The still layers kept between frames: a frame drawn over the kept picture is, byte for
// byte, the frame drawn step by step; and whatever changes in a kept layer (a text, a number,
// a button's look or focus, a position as a scroll moves it, a colour, a node shown or hidden,
// the language's words) shows in the very next frame. With the renderer SDL picks under the
// X server and with SDL's software renderer, in a window of the canvas's size (drawn into
// directly) and in a smaller one (drawn into the canvas).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/DesktopRun.h"
#include "app/GameScenes.h"
#include "app/HeadlessFight.h"
#include "app/ScreenWalk.h"
#include "core/Utils.h"
#include "desktop_support.h"
#include "menus/HomeMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/desktop/Desktop.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace {

using plat::desktop::Desktop;

struct Look {
    const char* renderer;  // an SDL render driver, or "" for the one SDL picks
    int width, height;
};

void PrintTo(const Look& look, std::ostream* os) {
    *os << (*look.renderer ? look.renderer : "the renderer SDL picks") << ", " << look.width << "x" << look.height;
}

std::string lookName(const ::testing::TestParamInfo<Look>& info) {
    return std::string(*info.param.renderer ? info.param.renderer : "picked") + "_" + std::to_string(info.param.width);
}

class Layers : public gametest::GameFixture, public ::testing::WithParamInterface<Look> {
protected:
    void processStarted(plat::Engine&) override { HeadlessFight::prepare(); }
    void SetUp() override {
        std::string why;
        if (!desktoptest::haveDisplay(&why)) GTEST_SKIP() << "no X server can start here: " << why;
        GameFixture::SetUp();
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam().renderer);
        desktop =
            DesktopRun::open({.vsync = false, .sound = false, .width = GetParam().width, .height = GetParam().height});
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
        ASSERT_TRUE(desktop) << "the window did not open";
        desktop->attach(engine());
        desktop->setDrawing(false);
    }
    void TearDown() override {
        desktop.reset();
        GameFixture::TearDown();
    }

    // One frame of the window, drawn with the layers kept or step by step, read back.
    std::vector<uint8_t> picture(bool keep) {
        desktop->renderer().setKeepLayers(keep);
        desktop->renderer().setFocused(desktop->input().focused());
        desktop->window().beginFrame();
        desktop->renderer().draw(plat::Time::unscaledTime());
        std::vector<uint8_t> rgb;
        EXPECT_TRUE(desktop->window().readCanvas(rgb));
        desktop->window().present();
        return rgb;
    }
    // Frames with the layers kept until they come from the kept picture: the last one.
    std::vector<uint8_t> keptPicture() {
        std::vector<uint8_t> rgb;
        for (int i = 0; i < 4 && (rgb.empty() || desktop->renderer().keptSteps() == 0); ++i) rgb = picture(true);
        EXPECT_GT(desktop->renderer().keptSteps(), 0u) << "nothing was kept";
        return rgb;
    }
    // How many pixels two pictures differ in.
    static size_t differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        if (a.size() != b.size()) return a.size() + b.size();
        size_t n = 0;
        for (size_t i = 0; i + 2 < a.size(); i += 3)
            if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++n;
        return n;
    }

    std::unique_ptr<Desktop> desktop;
};

void pushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
}

// An interface of images, buttons and texts; each change is made to one of its nodes while the
// rest stays, and the next frame must show it exactly as drawing every step would.
TEST_P(Layers, AChangeInAKeptLayerShowsInTheNextFrame) {
    plat::GameObject* canvas = plat::GameObject::createUI("Canvas");
    canvas->addComponent<plat::ui::Canvas>();
    canvas->rectTransform()->setSizeDelta({1920, 1080});
    auto node = [&](const char* name, plat::Vector2 at, plat::Vector2 size) {
        plat::GameObject* g = plat::GameObject::createUI(name, canvas);
        g->rectTransform()->setAnchoredPosition(at);
        g->rectTransform()->setSizeDelta(size);
        return g;
    };
    auto& panel = node("panel", {0, 0}, {1400, 800})->addComponent<plat::ui::Image>("button_normal");
    plat::GameObject* play = node("btn_play", {-300, 100}, {300, 120});
    play->addComponent<plat::ui::Image>("btn_play");
    auto& button = play->addComponent<plat::ui::Button>();
    auto& count = node("count", {300, 100}, {300, 90})->addComponent<plat::ui::Text>("120");
    auto& words = node("words", {0, -150}, {900, 80})->addComponent<plat::ui::Text>("Play");
    plat::GameObject* badge = node("badge", {0, -300}, {200, 100});
    badge->addComponent<plat::ui::Image>("btn_play");
    driver().runFrames(1);

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a number", [&] { count.setText("121"); }},
        {"the language's words", [&] { words.setText("Chơi"); }},
        {"a locked button", [&] { button.setInteractable(false); }},
        {"a button unlocked", [&] { button.setInteractable(true); }},
        {"the focus",
         [&] {
             pushKey(SDL_KEYDOWN, SDLK_TAB);
             pushKey(SDL_KEYUP, SDLK_TAB);
             driver().runFrames(1);
         }},
        {"a scroll",
         [&] {
             badge->rectTransform()->setAnchoredPosition({0, -290});
         }},
        {"a colour", [&] { panel.setColor(plat::Color(0.8f, 0.9f, 1.f, 1.f)); }},
        {"a node hidden", [&] { badge->setActive(false); }},
        {"a node shown", [&] { badge->setActive(true); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> before = keptPicture();
        c.make();
        const std::vector<uint8_t> next = picture(true);
        const std::vector<uint8_t> drawn = picture(false);
        EXPECT_GT(differing(before, drawn), 0u) << "the change shows nowhere";
        EXPECT_EQ(differing(next, drawn), 0u) << "the frame after the change shows the kept picture";
        // Kept again with the change in it, and still the picture drawn step by step.
        EXPECT_EQ(differing(keptPicture(), drawn), 0u);
    }
}

// The home screen (nothing of the world under its interface: all of it kept) and a fight (its
// background's still layers kept under the fighters and the HUD): a frame over the kept picture
// is the frame drawn step by step, byte for byte.
TEST_P(Layers, AFrameOverTheKeptPictureIsTheFrameDrawnStepByStep) {
    GameScenes::registerScenes(engine().scenes());
    Utils::SetDataBool(HomeMenu::kTutorialKey, true);
    std::FILE* sink = std::tmpfile();
    ScreenWalk walk({.out = sink}, 30);
    ASSERT_TRUE(walk.home()) << "the home screen was not reached";
    for (int i = 0; i < 30; ++i) walk.step();
    const std::vector<uint8_t> home = keptPicture();
    EXPECT_GT(desktop->renderer().keptSteps(), 1u) << "only the background was kept, not the interface";
    EXPECT_EQ(differing(home, picture(false)), 0u) << "the kept home screen is not the one drawn";
    std::fclose(sink);
}

TEST_P(Layers, AFightsKeptBackgroundIsTheOneDrawn) {
    bool compared = false;
    HeadlessFight::run(engine(), {}, [&] {
        // Before any effect is shown (an effect drawn twice in one frame would age twice).
        if (compared || plat::Time::frameCount() < 30) return;
        compared = true;
        const std::vector<uint8_t> kept = keptPicture();
        EXPECT_EQ(differing(kept, picture(false)), 0u) << "the kept background is not the one drawn";
    });
    EXPECT_TRUE(compared);
}

INSTANTIATE_TEST_SUITE_P(Renderers, Layers,
                         ::testing::Values(Look{"", 1920, 1080}, Look{"software", 1920, 1080}, Look{"", 1280, 720},
                                           Look{"software", 1280, 720}),
                         lookName);

}  // namespace
