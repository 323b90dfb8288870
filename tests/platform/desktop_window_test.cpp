// The real window under an X server (a private Xvfb): the first run's screens drawn (the
// loading bar's fill grows, the home scene, the tutorial fight with its health bars and both
// combatants apart), a fight's HUD with its timer, a pushed mouse click pressing the button
// under it (and not one that is covered), Tab and Enter pressing the focused button, Escape as
// the back key, and pushed keys moving the player and starting a combo in a running fight.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/BootRun.h"
#include "app/DesktopRun.h"
#include "app/GameScenes.h"
#include "app/HeadlessFight.h"
#include "core/DataUtils.h"
#include "core/LoadingDialog.h"
#include "core/Utils.h"
#include "desktop_support.h"
#include "fight/EnemyIngameController.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "menus/HomeMenu.h"
#include "menus/TopMenu.h"
#include "platform/anim/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "platform/desktop/Desktop.h"
#include "platform/mobile/UrlOpener.h"
#include "platform/time/Engine.h"
#include "platform/time/Time.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollCell.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/ScrollListDelegate.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "services/MarketingOrder.h"
#include "skills/CombatantBuilder.h"
#include "support/GameFixture.h"

namespace {

using plat::desktop::Desktop;

struct Rgb {
    int r, g, b;
};

// Runs after the window's draw in every frame (systems run in the order they were made).
class Probe : public plat::EngineSystem {
public:
    std::function<void()> onDraw;
    void draw() override {
        if (onDraw) onDraw();
    }
};

class Window : public gametest::GameFixture {
protected:
    void processStarted(plat::Engine&) override { HeadlessFight::prepare(); }
    void SetUp() override {
        std::string why;
        if (!desktoptest::haveDisplay(&why)) GTEST_SKIP() << "no X server can start here: " << why;
        GameFixture::SetUp();
        engine().system<plat::CameraSystem>().setRecording(false);
        desktop = DesktopRun::open({.vsync = false, .sound = false, .width = 1280, .height = 720});
        ASSERT_TRUE(desktop) << "the window did not open";
        desktop->attach(engine());
        probe = &engine().system<Probe>();
    }
    void TearDown() override {
        if (probe) probe->onDraw = nullptr;
        desktop.reset();
        GameFixture::TearDown();
    }

    // A canvas of the game's full size, and a plain 300x120 button on it.
    static plat::GameObject* fullCanvas() {
        plat::GameObject* canvas = plat::GameObject::createUI("Canvas");
        canvas->addComponent<plat::ui::Canvas>();
        canvas->rectTransform()->setSizeDelta({1920, 1080});
        return canvas;
    }
    static plat::ui::Button* pressable(plat::GameObject* canvas, const char* name, plat::Vector2 at) {
        plat::GameObject* g = plat::GameObject::createUI(name, canvas);
        g->rectTransform()->setAnchoredPosition(at);
        g->rectTransform()->setSizeDelta({300, 120});
        g->addComponent<plat::ui::Image>("btn_play");
        return &g->addComponent<plat::ui::Button>();
    }

    // The canvas as last drawn.
    void grab() { ASSERT_TRUE(desktop->window().readCanvas(pixels)); }
    Rgb at(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * 1920 + static_cast<size_t>(x)) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    static bool near(Rgb a, Rgb b, int tolerance = 40) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    // The share of a node's centre row that shows the colour.
    double rowShare(const plat::GameObject& g, Rgb colour) const {
        const auto r = g.rectTransform()->worldRect();
        const int y = static_cast<int>(540 - (r.y + r.height / 2));
        int hits = 0, all = 0;
        for (int x = static_cast<int>(r.x + 960); x < static_cast<int>(r.x + 960 + r.width); ++x, ++all)
            if (near(at(x, y), colour)) ++hits;
        return all ? static_cast<double>(hits) / all : 0;
    }
    // Pixels of a colour in a box of the canvas.
    int count(int x0, int y0, int x1, int y1, Rgb colour, int tolerance = 40) const {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(1080, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(1920, x1); ++x)
                if (near(at(x, y), colour, tolerance)) ++n;
        return n;
    }
    int bright(const plat::GameObject& g) const {
        const auto r = g.rectTransform()->worldRect();
        return count(static_cast<int>(r.x + 960), static_cast<int>(540 - r.y - r.height),
                     static_cast<int>(r.x + 960 + r.width), static_cast<int>(540 - r.y), {245, 245, 245}, 20);
    }
    // A world point on the canvas, through the main camera.
    static plat::Vector2 project(plat::Vector3 w) {
        plat::Camera* cam = plat::Engine::current().system<plat::CameraSystem>().mainCamera();
        const plat::Vector3 c = cam->transform().position();
        const float ppu = 1080.f / (2 * cam->orthographicSize());
        return {960 + (w.x - c.x) * ppu, 540 - (w.y - c.y) * ppu};
    }
    // Both fighters show their family's body colour about their torsos, well apart.
    void expectBothFighters(const plat::Transform& a, Rgb aColour, const plat::Transform& b, Rgb bColour) {
        const plat::Vector2 pa = project(a.position() + plat::Vector3{0, 1.3f, 0});
        const plat::Vector2 pb = project(b.position() + plat::Vector3{0, 1.3f, 0});
        EXPECT_GT(std::fabs(pa.x - pb.x), 120.f) << "the fighters overlap";
        for (const auto& [p, colour] : {std::pair{pa, aColour}, std::pair{pb, bColour}}) {
            const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
            EXPECT_GT(count(x - 60, y - 140, x + 60, y + 140, colour, 30), 400)
                << "no fighter drawn at " << x << "," << y;
        }
    }

    std::unique_ptr<Desktop> desktop;
    Probe* probe = nullptr;
    std::vector<uint8_t> pixels;
};

constexpr Rgb kLoadingFill{255, 176, 32};
constexpr Rgb kHealth{232, 65, 60};

TEST_F(Window, TheFirstRunsScreensAreDrawn) {
    GameScenes::registerScenes(engine().scenes());
    struct Sample {
        float fill;
        double shown;
    };
    std::vector<Sample> loading;
    bool homeDrawn = false, fightChecked = false;
    int tutorialFrames = 0;
    // The window draws the frames looked at (drawing all of them under the sanitizers is slow).
    const auto wanted = [&](int scene) {
        if (scene == GameScenes::kLoading) return plat::Time::frameCount() % 3 == 2;
        if (scene == GameScenes::kHome) return !homeDrawn;
        return scene == GameScenes::kTutorial && tutorialFrames == 149;
    };
    bool drawNext = true;
    probe->onDraw = [&] {
        const int scene = engine().scenes().activeScene().buildIndex;
        const bool drawn = drawNext;
        if (scene == GameScenes::kTutorial) ++tutorialFrames;
        drawNext = wanted(scene);
        desktop->setDrawing(drawNext);
        if (!drawn) return;
        if (LoadingDialog* d = LoadingDialog::Instance(); d && d->isShowing() && scene == GameScenes::kLoading) {
            plat::ui::Image* bar = d->sliderLoading.get();
            if (!bar) return;
            grab();
            loading.push_back({bar->fillAmount(), rowShare(bar->gameObject(), kLoadingFill)});
        }
        if (scene == GameScenes::kHome && !homeDrawn) {
            grab();
            // Something of the home scene is on the canvas, not the empty clear colour.
            homeDrawn = count(0, 0, 1920, 1080, {12, 14, 24}, 6) < 1920 * 1080 - 5000;
        }
        if (scene == GameScenes::kTutorial && tutorialFrames == 150 && !fightChecked) {
            auto* hub = Base::IngameCanvasController::Instance();
            ASSERT_TRUE(hub);
            grab();
            EXPECT_GT(rowShare(hub->playerHp->gameObject(), kHealth), 0.75);
            EXPECT_GT(rowShare(hub->enemyHp->gameObject(), kHealth), 0.75);
            expectBothFighters(*hub->playerController->GetPlayerTransform(), {179, 32, 42},
                               *hub->enemyController->GetEnemyTransform(), {165, 29, 36});
            fightChecked = true;
        }
    };
    BootRun::Options options;
    options.maxFrames = 1000;
    options.out = std::tmpfile();
    BootRun::run(options);
    std::fclose(options.out);

    ASSERT_GE(loading.size(), 3u);
    for (const Sample& s : loading) EXPECT_NEAR(s.shown, s.fill, 0.08) << "the bar shows another fill than it holds";
    EXPECT_GT(loading.back().shown, loading.front().shown + 0.2) << "the loading bar did not grow";
    EXPECT_TRUE(homeDrawn);
    EXPECT_TRUE(fightChecked) << "the tutorial fight was not reached";
}

TEST_F(Window, AFightsHudAndFightersAreDrawnWhereTheHudPutsThem) {
    HeadlessFight::Options o;
    o.seed = 3;
    struct Context {
        Desktop* desktop;
        bool checked = false;
    } context{desktop.get()};
    probe->onDraw = [&] {
        auto* hub = Base::IngameCanvasController::Instance();
        if (!hub || context.checked || hub->gameState != Base::GameState::Playing) return;
        if (plat::Time::frameCount() < 90) return;
        const float a = project(hub->playerController->GetPlayerTransform()->position()).x;
        const float b = project(hub->enemyController->GetEnemyTransform()->position()).x;
        if (a < 80 || a > 1840 || b < 80 || b > 1840 || std::fabs(a - b) < 200) return;
        context.checked = true;
        grab();
        EXPECT_GT(rowShare(hub->playerHp->gameObject(), kHealth), 0.5);
        EXPECT_GT(rowShare(hub->enemyHp->gameObject(), kHealth), 0.5);
        ASSERT_TRUE(hub->timeText && hub->timeText->gameObject().activeInHierarchy());
        EXPECT_GT(bright(hub->timeText->gameObject()), 150) << "the timer " << hub->timeText->text() << " is not drawn";
        expectBothFighters(*hub->playerController->GetPlayerTransform(), {58, 74, 106},
                           *hub->enemyController->GetEnemyTransform(), {242, 193, 46});
    };
    HeadlessFight::run(engine(), o, [&context] {
        if (context.checked || plat::Time::frameCount() > 1500) context.desktop->setDrawing(false);
    });
    EXPECT_TRUE(context.checked);
}

// A window whose drawing area is the canvas's size is drawn into directly, and shows the
// picture the canvas of a smaller, letterboxed window holds: the fight's HUD, texts and
// fighters, read back before the frame is shown.
TEST_F(Window, AFullSizeWindowIsDrawnDirectlyWithTheCanvasPicture) {
    desktop->setDrawing(false);
    std::vector<uint8_t> canvas, direct;
    bool compared = false;
    const auto picture = [](Desktop& d, std::vector<uint8_t>& rgb) {
        d.window().beginFrame();
        d.renderer().draw(plat::Time::unscaledTime());
        const bool read = d.window().readCanvas(rgb);
        d.window().present();
        return read;
    };
    HeadlessFight::run(engine(), {}, [&] {
        if (compared || plat::Time::frameCount() < 150) return;
        compared = true;
        ASSERT_TRUE(picture(*desktop, canvas));
        EXPECT_FALSE(desktop->window().drawsDirectly());
        desktop.reset();
        desktop = DesktopRun::open({.vsync = false, .sound = false, .width = 1920, .height = 1080});
        ASSERT_TRUE(desktop) << "the full-size window did not open";
        desktop->setDrawing(false);
        ASSERT_TRUE(picture(*desktop, direct));
        EXPECT_TRUE(desktop->window().drawsDirectly());
    });
    ASSERT_TRUE(compared);
    ASSERT_EQ(canvas.size(), direct.size());
    pixels = direct;
    EXPECT_LT(count(0, 0, 1920, 1080, {12, 14, 24}, 6), 1920 * 1080 / 2) << "the direct picture is empty";
    // Edges that fall exactly between two pixel rows may land on either: a few rows of pixels.
    size_t differing = 0;
    for (size_t i = 0; i + 2 < canvas.size(); i += 3)
        if (std::abs(canvas[i] - direct[i]) > 40 || std::abs(canvas[i + 1] - direct[i + 1]) > 40 ||
            std::abs(canvas[i + 2] - direct[i + 2]) > 40)
            ++differing;
    EXPECT_LT(differing, 1920u * 1080u / 200u) << "the direct picture is not the canvas's";
}

// A mouse event as the window would get it, at a point of the reference canvas.
void pushMouse(Uint32 type, plat::Vector2 canvas) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Sint32>((canvas.x + 960) * 1280 / 1920);
    e.button.y = static_cast<Sint32>((540 - canvas.y) * 720 / 1080);
    SDL_PushEvent(&e);
}

TEST_F(Window, AMouseClickPressesTheButtonUnderItAndNotACoveredOne) {
    plat::GameObject* canvas = fullCanvas();
    auto button = [&](const char* name, plat::Vector2 at) { return pressable(canvas, name, at); };
    int play = 0, quit = 0;
    button("btn_play", {-400, 100})->onClick.connect([&] { ++play; });
    button("btn_quit", {400, 100})->onClick.connect([&] { ++quit; });
    // A dialog over the quit button.
    plat::GameObject* cover = plat::GameObject::createUI("Dialog", canvas);
    cover->rectTransform()->setAnchoredPosition({400, 100});
    cover->rectTransform()->setSizeDelta({600, 400});
    cover->addComponent<plat::ui::Image>("panel_sure");
    driver().runFrames(2);

    const auto centre = [](const char* path) {
        const auto r = plat::ui::find(path)->rectTransform()->worldRect();
        return plat::Vector2{r.x + r.width / 2, r.y + r.height / 2};
    };
    pushMouse(SDL_MOUSEBUTTONDOWN, centre("Canvas/btn_play"));
    driver().runFrames(1);
    EXPECT_EQ(desktop->input().pressed().size(), 1u) << "the held button is drawn pressed";
    pushMouse(SDL_MOUSEBUTTONUP, centre("Canvas/btn_play"));
    driver().runFrames(1);
    EXPECT_EQ(play, 1);
    EXPECT_TRUE(desktop->input().pressed().empty());

    pushMouse(SDL_MOUSEBUTTONDOWN, centre("Canvas/btn_quit"));
    pushMouse(SDL_MOUSEBUTTONUP, centre("Canvas/btn_quit"));
    driver().runFrames(1);
    EXPECT_EQ(quit, 0) << "a covered button was pressed";
    EXPECT_FALSE(plat::ui::press("Canvas/btn_quit")) << "ui::press and the mouse disagree";

    // Tab moves the focus from button to button; Enter presses the focused one.
    plat::GameObject* playButton = plat::ui::find("Canvas/btn_play");
    for (int i = 0; i < 3 && desktop->input().focused() != playButton; ++i) {
        desktoptest::pushKey(SDL_KEYDOWN, SDLK_TAB);
        driver().runFrames(1);
    }
    ASSERT_EQ(desktop->input().focused(), playButton);
    desktoptest::pushKey(SDL_KEYDOWN, SDLK_RETURN);
    driver().runFrames(2);
    EXPECT_EQ(play, 2);
    // Escape is the device back key.
    desktoptest::pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    driver().runFrames(1);
    EXPECT_TRUE(plat::ui::BackKey::wentDown());
}

// A list in the window: the wheel and the arrow keys scroll the list under the mouse, and a
// row scrolled partly out of its frame is drawn only inside the frame.
class WindowRows : public plat::Behaviour, public plat::ui::ScrollListDelegate {
public:
    plat::Template rowTemplate = plat::Template::makeUi("Row", [](plat::GameObject& g) {
        g.rectTransform()->setSizeDelta({600, 96});
        g.addComponent<plat::ui::Image>("btn_play");
        g.addComponent<plat::ui::Button>();
        g.addComponent<WindowRow>();
    });
    int numberOfCells(plat::ui::ScrollList&) override { return 20; }
    float cellViewSize(plat::ui::ScrollList&, int) override { return 100; }
    plat::ui::ScrollCell* cellView(plat::ui::ScrollList& list, int) override { return list.getCellView(rowTemplate); }

private:
    class WindowRow : public plat::ui::ScrollCell {
    public:
        void refreshCellView() override {}
    };
};

void pushMotion(plat::Vector2 canvas) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Sint32>((canvas.x + 960) * 1280 / 1920);
    e.motion.y = static_cast<Sint32>((540 - canvas.y) * 720 / 1080);
    SDL_PushEvent(&e);
}

void pushWheel(int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

TEST_F(Window, AListScrollsByWheelAndArrowKeysAndIsDrawnOnlyInsideItsFrame) {
    plat::GameObject* canvas = fullCanvas();
    plat::GameObject* viewport = plat::GameObject::createUI("vScroller", canvas);
    viewport->rectTransform()->setSizeDelta({800, 400});
    auto& list = viewport->addComponent<plat::ui::ScrollList>();
    auto& rows = plat::GameObject::create("Rows")->addComponent<WindowRows>();
    list.setDelegate(&rows);
    list.reloadData();
    driver().runFrames(1);

    pushMotion({0, 0});
    pushWheel(-1);
    driver().runFrames(1);
    EXPECT_FLOAT_EQ(list.scrollPosition(), 100) << "a notch towards the player moves a row down the list";
    desktoptest::pushKey(SDL_KEYDOWN, SDLK_DOWN);
    desktoptest::pushKey(SDL_KEYUP, SDLK_DOWN);
    driver().runFrames(1);
    EXPECT_FLOAT_EQ(list.scrollPosition(), 200);
    desktoptest::pushKey(SDL_KEYDOWN, SDLK_UP);
    desktoptest::pushKey(SDL_KEYUP, SDLK_UP);
    driver().runFrames(1);
    EXPECT_FLOAT_EQ(list.scrollPosition(), 100);

    // Scrolled by 30, row 4 hangs 70 units below the frame's lower edge (canvas y -200, pixel
    // row 740): nothing of it is drawn there, while the rows inside the frame are.
    list.setScrollPosition(30);
    driver().runFrames(1);
    grab();
    const Rgb clear{12, 14, 24};
    const int below = 600 * 60 - count(660, 742, 1260, 802, clear, 6);
    const int inside = 600 * 58 - count(660, 680, 1260, 738, clear, 6);
    EXPECT_LT(below, 50) << "a row is drawn outside the list's frame";
    EXPECT_GT(inside, 10000) << "the rows in the frame are drawn";
}

// A countdown ring shows its fill and its dark track while it runs, and nothing once it has
// run out (no empty dark circle left behind).
TEST_F(Window, ACountdownRingThatRanOutLeavesNothingBehind) {
    plat::GameObject* canvas = fullCanvas();
    plat::GameObject* back = plat::GameObject::createUI("back", canvas);
    back->rectTransform()->setSizeDelta({600, 600});
    back->addComponent<plat::ui::Image>("button_normal");  // a light ground the track shows on
    plat::GameObject* g = plat::GameObject::createUI("ring", canvas);
    g->rectTransform()->setSizeDelta({200, 200});
    auto& ring = g->addComponent<plat::ui::Image>("ring_countdown");
    auto frame = [&](bool shown, float fill) {
        g->setActive(shown);
        ring.setFillAmount(fill);
        driver().runFrames(1);
        grab();
        return pixels;
    };
    const std::vector<uint8_t> none = frame(false, 0);
    auto changed = [&](const std::vector<uint8_t>& shot) {
        int n = 0;
        for (size_t i = 0; i + 2 < shot.size(); i += 3)
            if (std::abs(shot[i] - none[i]) + std::abs(shot[i + 1] - none[i + 1]) +
                    std::abs(shot[i + 2] - none[i + 2]) >
                24)
                ++n;
        return n;
    };
    EXPECT_GT(changed(frame(true, 0.5f)), 4000) << "a running countdown is drawn";
    EXPECT_LT(changed(frame(true, 0.f)), 50) << "a countdown that ran out is still drawn";
}

// Space and Enter go on with a text box (a submit button) whatever the mouse last rested on, a
// covered or locked control included; a button picked with Tab keeps them.
TEST_F(Window, SpaceAndEnterPressTheSubmitButtonUnlessTabPickedAnother) {
    plat::GameObject* canvas = fullCanvas();
    auto button = [&](const char* name, plat::Vector2 at) { return pressable(canvas, name, at); };
    int box = 0, locked = 0, other = 0;
    plat::ui::Button* text = button("TextBox", {0, 200});
    text->onClick.connect([&] { ++box; });
    button("attack", {400, -300})->onClick.connect([&] { ++locked; });
    button("btn_other", {-400, -300})->onClick.connect([&] { ++other; });
    plat::GameObject* fog = plat::GameObject::createUI("fog", canvas);  // locks the attack control
    fog->rectTransform()->setAnchoredPosition({400, -300});
    fog->rectTransform()->setSizeDelta({300, 120});
    fog->addComponent<plat::ui::Image>("fog_control");
    driver().runFrames(2);

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = (400 + 960) * 1280 / 1920;
    move.motion.y = (540 + 300) * 720 / 1080;
    SDL_PushEvent(&move);  // the mouse rests on the locked control
    driver().runFrames(1);
    desktoptest::pushKey(SDL_KEYDOWN, SDLK_SPACE);
    driver().runFrames(2);
    EXPECT_EQ(box, 0) << "a box without the submit mark";
    text->setSubmit(true);
    for (SDL_Keycode key : {SDLK_SPACE, SDLK_RETURN}) {
        desktoptest::pushKey(SDL_KEYDOWN, key);
        desktoptest::pushKey(SDL_KEYUP, key);
        driver().runFrames(2);
    }
    EXPECT_EQ(box, 2);
    EXPECT_EQ(locked, 0);

    plat::GameObject* otherButton = plat::ui::find("Canvas/btn_other");
    for (int i = 0; i < 4 && desktop->input().focused() != otherButton; ++i) {
        desktoptest::pushKey(SDL_KEYDOWN, SDLK_TAB);
        driver().runFrames(1);
    }
    ASSERT_EQ(desktop->input().focused(), otherButton);
    desktoptest::pushKey(SDL_KEYDOWN, SDLK_RETURN);
    driver().runFrames(2);
    EXPECT_EQ(other, 1) << "the button picked with Tab";
    EXPECT_EQ(box, 2);
}

TEST_F(Window, KeysMoveThePlayerAndStartACombo) {
    desktop->setDrawing(false);  // the window still takes its events in every frame
    GameScenes::registerScenes(engine().scenes());
    Base::CombatantBuilder::registerTemplates();
    DataUtils::characterStates = std::vector<CharacterState>{CharacterState::ThorForm1};
    DataUtils::enemyStates = std::vector<CharacterState>{CharacterState::WolverineForm1};
    // A training fight: the opponent makes no decisions, so only the keys move the player.
    DataUtils::type_mode = DataUtils::TYPE_MODE::TRANINING;
    DataUtils::type_AI = DataUtils::TYPE_AI::EASY;
    DataUtils::type_character_mode = DataUtils::TYPE_CHARACTER_MODE::ONEVSONE;
    engine().scenes().load(GameScenes::kInGameName);
    ASSERT_TRUE(driver().runUntil(
        [] {
            auto* hub = Base::IngameCanvasController::Instance();
            return hub && hub->gameState == Base::GameState::Playing;
        },
        1200));
    auto* hub = Base::IngameCanvasController::Instance();
    Base::PlayerIngameController* p = hub->playerController.get();
    const float start = p->GetPlayerTransform()->position().x;

    desktoptest::pushKey(SDL_KEYDOWN, SDLK_RIGHT);
    driver().runFrames(40);
    desktoptest::pushKey(SDL_KEYUP, SDLK_RIGHT);
    driver().runFrames(2);
    EXPECT_GT(p->GetPlayerTransform()->position().x, start + 0.5f) << "Right did not walk the player";

    plat::Animator* animator = p->GetPlayerTransform()->gameObject().getComponent<plat::Animator>();
    ASSERT_TRUE(animator);
    std::vector<std::string> states;
    for (int i = 0; i < 8; ++i) {
        desktoptest::pushKey(SDL_KEYDOWN, SDLK_j);
        driver().runFrames(1);
        desktoptest::pushKey(SDL_KEYUP, SDLK_j);
        for (int f = 0; f < 9; ++f) {
            driver().runFrames(1);
            const std::string& s = animator->currentStateName();
            if (states.empty() || states.back() != s) states.push_back(s);
        }
    }
    const auto seen = [&](const char* s) { return std::find(states.begin(), states.end(), s) != states.end(); };
    EXPECT_TRUE(seen("attack1")) << "J started no attack";
    EXPECT_TRUE(seen("attack2")) << "J did not go on to the combo's second step";
}

}  // namespace

namespace {

// F9 is the interface switch of the home scene: the first press shows the interface (it is
// shown already), the second hides it, the third shows it again.
TEST_F(Window, F9ShowsTheHomeSceneWithoutItsInterface) {
    GameScenes::registerScenes(engine().scenes());
    Utils::SetDataBool(HomeMenu::kTutorialKey, true);
    desktop->setDrawing(false);
    engine().scenes().load(GameScenes::kLoading);
    ASSERT_TRUE(driver().runUntil(
        [] {
            const LoadingDialog* overlay = LoadingDialog::Instance();
            return plat::Engine::current().scenes().activeScene().buildIndex == GameScenes::kHome &&
                   MarketingOrder::ofHome() && (!overlay || !overlay->isShowing());
        },
        3000));
    driver().runFrames(10);
    for (const bool shown : {true, false, true}) {
        desktoptest::pushKey(SDL_KEYDOWN, SDLK_F9);
        desktoptest::pushKey(SDL_KEYUP, SDLK_F9);
        driver().runFrames(2);
        EXPECT_EQ(plat::ui::isShown("HomeCanvas/btn_start"), shown);
        EXPECT_EQ(TopMenu::Instance()->isShown(), shown);
        EXPECT_TRUE(plat::ui::isShown("HomeCanvas/Background"));
    }
}

// Only the window's own run, where a person plays, hands the links to the desktop's opener.
TEST_F(Window, ThePlayedWindowHandsLinksToTheDesktopWhileItRuns) {
    GameScenes::registerScenes(engine().scenes());
    desktop->setDrawing(false);
    EXPECT_FALSE(plat::mobile::UrlOpener::desktopHandoff());
    bool duringPlay = false;
    probe->onDraw = [&duringPlay] { duringPlay = plat::mobile::UrlOpener::desktopHandoff(); };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(DesktopRun::play(engine(), *desktop), 0);
    EXPECT_TRUE(duringPlay);
    EXPECT_FALSE(plat::mobile::UrlOpener::desktopHandoff());
}

}  // namespace
