/*
 * Plays a player's pointer, joystick and back key against small UI trees. The helpers build the
 * nodes; pointer and back key calls queue input that takes effect in the next driver step, so the
 * tests check state before and after stepping. ui::press works differently: it answers straight
 * away with a result that says whether the click got through and, if not, why. Screen positions
 * are found by adding a node's offset to its parent's centre on the 1920x1080 screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/app/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"

namespace {

namespace ui = plat::ui;
using plat::GameObject;
using plat::Vector2;

// The offset runs from the parent's centre to the node's centre; a root has no parent, so there it
// is the place on the screen.
GameObject* node(const char* name, GameObject* parent, Vector2 at, Vector2 size) {
    GameObject* g = GameObject::createUI(name, parent);
    g->rectTransform()->setAnchoredPosition(at);
    g->rectTransform()->setSizeDelta(size);
    return g;
}

// A canvas covering the 1920x1080 reference screen.
GameObject* canvas(const char* name, int order) {
    GameObject* c = node(name, nullptr, {960, 540}, {1920, 1080});
    c->addComponent<ui::Canvas>(order);
    return c;
}

GameObject* fullScreen(const char* name, GameObject* parent) {
    GameObject* g = node(name, parent, {0, 0}, {1920, 1080});
    // The Image is what makes the node a target for touches.
    g->addComponent<ui::Image>();
    return g;
}

// The home screen with one button: an image, a label and an icon on it. Its centre is at
// (1060, 340) on the reference screen.
struct Screen {
    // The label and the icon lie over the button's own image, so a touch on them has to climb to
    // the parent to count as a press.
    Screen() {
        root = canvas("Canvas", 0);
        home = node("HomeMenu", root, {0, 0}, {1920, 1080});
        group = &home->addComponent<ui::CanvasGroup>();
        start = node("btn_start", home, {100, -200}, {200, 100});
        start->addComponent<ui::Image>("btn");
        node("label", start, {0, 0}, {180, 80})->addComponent<ui::Text>("START");
        node("icon", start, {-60, 0}, {40, 40})->addComponent<ui::Image>("icon");
        button = &start->addComponent<ui::Button>();
        // Captures this, so a Screen must stay where it was built and outlive the clicks on its
        // button.
        button->onClick.connect([this] { ++clicks; });
    }
    // The button's offset added to the canvas centre: 960 + 100 and 540 - 200.
    static constexpr Vector2 kCentre{1060, 340};
    // These point into the running process and go stale when it restarts.
    GameObject* root;
    GameObject* home;
    ui::CanvasGroup* group;
    GameObject* start;
    ui::Button* button;
    int clicks = 0;
};

class UiInput : public ::testing::Test {
protected:
    plat::testing::TestProcess process;
    plat::testing::FrameDriver& driver = process.driver();
};

TEST_F(UiInput, PressReachesAButtonOnlyWhenAPlayerCouldPressIt) {
    struct Case {
        const char* name;
        std::function<void(Screen&)> setup;
        const char* refusal;  // null: pressed
    };
    // The first case changes nothing and shows that the press works; the others alter the screen
    // before it. A refusal needs to be just a part of the reason, so the words around it are free
    // to change.
    const Case cases[] = {
        {"plain", [](Screen&) {}, nullptr},
        {"button inactive", [](Screen& s) { s.start->setActive(false); }, "hidden"},
        {"screen inactive", [](Screen& s) { s.home->setActive(false); }, "hidden"},
        {"button not interactable", [](Screen& s) { s.button->setInteractable(false); }, "not interactable"},
        {"button disabled", [](Screen& s) { s.button->setEnabled(false); }, "not interactable"},
        {"group not interactable", [](Screen& s) { s.group->setInteractable(false); },
         "group above it is not interactable"},
        {"group lets touches through", [](Screen& s) { s.group->setBlocksRaycasts(false); }, "lets touches through"},
        {"group faded out", [](Screen& s) { s.group->setAlpha(0); }, "faded out"},
        {"full-screen blocker above", [](Screen& s) { fullScreen("blocker", s.root); }, "covered by 'blocker'"},
        {"invisible overlay on a higher canvas",
         [](Screen&) {
             GameObject* overlay = canvas("Loading", 10);
             // Alpha 0 hides the overlay but does not let touches through, so it still covers the
             // button.
             overlay->addComponent<ui::CanvasGroup>().setAlpha(0);
             fullScreen("bg", overlay);
         },
         "covered by 'bg'"},
        {"overlay that lets touches through",
         [](Screen&) {
             GameObject* overlay = canvas("Loading", 10);
             overlay->addComponent<ui::CanvasGroup>().setBlocksRaycasts(false);
             fullScreen("bg", overlay);
         },
         nullptr},
        {"blocker that is no raycast target",
         [](Screen& s) { fullScreen("tint", s.root)->getComponent<ui::Image>()->setRaycastTarget(false); }, nullptr},
        {"blocker below the screen", [](Screen& s) { fullScreen("backdrop", s.root)->setSiblingIndex(0); }, nullptr},
        {"later root canvas of a lower order", [](Screen&) { fullScreen("bg", canvas("Back", -5)); }, nullptr},
        {"blocker beside the button",
         [](Screen& s) {
             // Spans x 160 to 560, clear of the button at 960 to 1160.
             node("side", s.root, {-600, 0}, {400, 400})->addComponent<ui::Image>();
         },
         nullptr},
        {"no canvas above", [](Screen& s) { s.root->getComponent<ui::Canvas>()->setEnabled(false); },
         "nothing touchable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The restart comes before the Screen is built, so no case inherits nodes from the one
        // before.
        process.restart();
        Screen s;
        c.setup(s);
        ui::PressResult r = ui::press("HomeMenu/btn_start");
        if (c.refusal) {
            EXPECT_FALSE(r);
            EXPECT_NE(r.reason.find(c.refusal), std::string::npos) << r.reason;
            EXPECT_EQ(s.clicks, 0);
        } else {
            EXPECT_TRUE(r) << r;
            EXPECT_EQ(s.clicks, 1);
        }
    }
}

TEST_F(UiInput, QueriesFindNodesByTheirLastNamesAndReadWhatIsShown) {
    Screen s;
    // A path is matched by its last names, so it may leave out the upper ancestors, but the names
    // it gives must fit: btn_start under Other is not found.
    EXPECT_EQ(ui::find("btn_start/label"), s.start->findChild("label"));
    EXPECT_EQ(ui::find("Canvas/HomeMenu/btn_start"), s.start);
    EXPECT_EQ(ui::find("Other/btn_start"), nullptr);
    EXPECT_EQ(ui::shownText("HomeMenu/btn_start"), "START");  // the first text below it
    // With no text on the icon or below it the answer is nullopt, not an empty string.
    EXPECT_EQ(ui::shownText("btn_start/icon"), std::nullopt);
    EXPECT_TRUE(ui::isShown("HomeMenu"));
    s.group->setAlpha(0);
    EXPECT_FALSE(ui::isShown("btn_start"));
    s.group->setAlpha(1);
    s.start->setActive(false);
    EXPECT_EQ(ui::find("btn_start"), s.start);  // found, though hidden
    EXPECT_FALSE(ui::isShown("btn_start"));
    EXPECT_NE(ui::press("nowhere").reason.find("no such node"), std::string::npos);
    EXPECT_NE(ui::press("HomeMenu").reason.find("not a button"), std::string::npos);
}

// Records the pointer callbacks its object gets.
class PointerLog : public plat::Behaviour {
public:
    std::vector<std::string> seen;
    void onPointerDown(const plat::PointerEvent&) override { seen.push_back("down"); }
    void onPointerUp(const plat::PointerEvent&) override { seen.push_back("up"); }
    void onPointerClick(const plat::PointerEvent&) override { seen.push_back("click"); }
    void onPointerEnter(const plat::PointerEvent&) override { seen.push_back("enter"); }
    void onPointerExit(const plat::PointerEvent&) override { seen.push_back("exit"); }
};

// The touch point is the icon's centre, 1060 - 60 = 1000. The log sits on the button, so its
// entries show the event climbing from the icon, and one list for all callbacks keeps their order.
TEST_F(UiInput, TouchesAreHandledInTheInputPhaseAndBubbleToTheButton) {
    Screen s;
    auto& log = s.start->addComponent<PointerLog>();
    ui::EventSystem& events = ui::EventSystem::current();
    events.pointerDown({1000, 340});  // on the icon, which passes it to the button
    EXPECT_TRUE(log.seen.empty());
    driver.step();
    EXPECT_EQ(log.seen, (std::vector<std::string>{"enter", "down"}));
    events.pointerUp({1000, 340});
    driver.step();
    EXPECT_EQ(log.seen, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    EXPECT_EQ(s.clicks, 1);

    // Released away from the button: up, but no click.
    log.seen.clear();
    // Three events queued for one step are handled in order. The up still goes to the button that
    // was pressed, although the pointer has left it, and the exit comes first.
    events.pointerDown(Screen::kCentre);
    events.pointerMove({200, 900});
    events.pointerUp({200, 900});
    driver.step();
    EXPECT_EQ(log.seen, (std::vector<std::string>{"enter", "down", "exit", "up"}));
    EXPECT_EQ(s.clicks, 1);
}

// The press lands on the button's centre, (960 + 700, 540 - 300). Nothing is sent during the ten
// frames, and held stays true until the release callback clears it.
TEST_F(UiInput, PointerTriggerReportsPressAndReleaseForHoldControls) {
    GameObject* root = canvas("Hud", 0);
    GameObject* attack = node("btn_attack", root, {700, -300}, {150, 150});
    attack->addComponent<ui::Image>();
    auto& trigger = attack->addComponent<ui::PointerTrigger>();
    bool held = false;
    trigger.pointerDown.connect([&](const plat::PointerEvent&) { held = true; });
    trigger.pointerUp.connect([&](const plat::PointerEvent&) { held = false; });
    ui::EventSystem::current().pointerDown({1660, 240}, 3);
    driver.step();
    EXPECT_TRUE(held);
    driver.runFrames(10);
    ui::EventSystem::current().pointerUp({1660, 240}, 3);
    driver.step();
    EXPECT_FALSE(held);
}

// The axis is the distance from the centre divided by half the width, 100, and kept within -1 to
// 1: x 310 gives 50 / 100 = 0.5, while 600 would give 3.4 and is cut to 1.
TEST_F(UiInput, JoystickGivesTheAxisFromItsCentreWhileHeld) {
    GameObject* root = canvas("Hud", 0);
    GameObject* area = node("joystick", root, {-700, -300}, {200, 200});  // centre (260, 240)
    area->addComponent<ui::Image>();
    auto& stick = area->addComponent<ui::Joystick>();
    int downs = 0, ups = 0;
    stick.onTouchDown.connect([&] { ++downs; });
    stick.onTouchUp.connect([&] { ++ups; });
    ui::EventSystem& events = ui::EventSystem::current();

    events.pointerDown({310, 240});
    driver.step();
    EXPECT_TRUE(stick.isTouched());
    EXPECT_FLOAT_EQ(stick.axisX(), 0.5f);
    events.pointerMove({600, 240});  // dragged beyond the area: full right
    driver.step();
    EXPECT_FLOAT_EQ(stick.axisX(), 1);
    events.pointerMove({160, 240});
    driver.step();
    EXPECT_FLOAT_EQ(stick.axisX(), -1);
    events.pointerUp({160, 240});
    driver.step();
    EXPECT_FALSE(stick.isTouched());
    EXPECT_FLOAT_EQ(stick.axisX(), 0);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);

    events.pointerDown({200, 240});
    driver.step();
    // No step follows, so switching the object off must release the stick by itself; otherwise the
    // axis of the press 60 units left of the centre would stay.
    area->setActive(false);  // the HUD goes away while held
    EXPECT_FLOAT_EQ(stick.axisX(), 0);
    EXPECT_FALSE(stick.isTouched());
}

// Closes something on the back key when it has something open.
class BackHandler : public plat::Behaviour {
public:
    bool open = true;
    int closed = 0;

protected:
    void update() override {
        // The order of the conditions matters: consume() takes the press away from later handlers,
        // so it may be reached only when something is open.
        if (open && ui::BackKey::wentDown() && ui::BackKey::consume()) ++closed;
    }
};

TEST_F(UiInput, BackKeyIsSeenForOneFrameAndTakenByTheFirstHandler) {
    auto& dialogs = GameObject::create("DialogManager")->addComponent<BackHandler>();
    auto& home = GameObject::create("HomeMenu")->addComponent<BackHandler>();
    driver.step();
    ui::BackKey::press();
    EXPECT_FALSE(ui::BackKey::wentDown());  // seen from the next input phase
    // dialogs, created first, takes the press in its update, so neither home nor the check after
    // the step sees it.
    driver.step();
    EXPECT_EQ(dialogs.closed, 1);
    EXPECT_EQ(home.closed, 0);
    EXPECT_FALSE(ui::BackKey::wentDown());

    dialogs.open = false;  // nothing open: the press goes on to the screen
    ui::BackKey::press();
    driver.step();
    EXPECT_EQ(home.closed, 1);
    driver.runFrames(3);
    EXPECT_EQ(home.closed, 1);

    // dialogs still has nothing open, so home takes both: 1 from before plus 2 makes 3, and the
    // third frame adds nothing.
    ui::BackKey::press();
    ui::BackKey::press();  // two quick presses: one per frame
    driver.runFrames(3);
    EXPECT_EQ(home.closed, 3);
}

}  // namespace
