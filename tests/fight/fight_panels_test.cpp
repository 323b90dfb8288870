// The fight's panels as a player meets them in the "InGame" scene: each one, when up, is drawn
// on its own canvas above the fight controls, over a dim that takes the presses, with its title;
// the controls hide while it is up and come back when it goes. And the fight controls' layout:
// every control inside the 1920x1080 canvas, no two of them overlapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/game_state_fixture.h"
#include "core/DataUtils.h"
#include "core/Utils.h"
#include "fight/IngameCanvasController.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiQuery.h"

namespace {

using Base::IngameCanvasController;

const char* const kControls[] = {"Canvas/Joystick", "Canvas/attack", "Canvas/jump",     "Canvas/dash",
                                 "Canvas/skill1",   "Canvas/skill2", "Canvas/skill3",   "Canvas/ActiveButton/active",
                                 "Canvas/defend",   "Canvas/charge", "Canvas/btn_pause"};

plat::Vector2 centreOf(const plat::GameObject& g) {
    const auto r = g.rectTransform()->worldRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// The object a tap at the centre of path would reach.
plat::GameObject* reached(const char* path) {
    const plat::GameObject* g = plat::ui::find(path);
    if (!g) return nullptr;
    plat::ui::Graphic* hit = plat::ui::EventSystem::current().raycast(centreOf(*g));
    return plat::ui::EventSystem::handlerOf(hit ? &hit->gameObject() : nullptr);
}

bool within(const plat::GameObject* g, const plat::GameObject* panel) {
    for (; g; g = g->parent())
        if (g == panel) return true;
    return false;
}

class FightPanels : public gametest::GameState {
protected:
    void SetUp() override {
        GameState::SetUp();
        bootServices();
        stayInFirstScene();
        DataUtils::characterStates = {CharacterState::IronManForm1};
        DataUtils::enemyStates = {CharacterState::DeadpoolForm1};
        DataUtils::type_mode = DataUtils::TYPE_MODE::STORY;
        DataUtils::indexLevelStory = 2;  // a level without a story dialogue
        Utils::SetDataBool("Tutorial", true);
        DataUtils::type_AI = DataUtils::TYPE_AI::EASY;
        engine().scenes().load(GameScenes::kInGameName);
        driver().step();
        hub = IngameCanvasController::Instance();
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(driver().runUntil([&] { return hub->GameState() == Base::GameState::Playing; }, 900));
    }
    IngameCanvasController* hub = nullptr;
};

TEST_F(FightPanels, APanelThatIsUpIsModalOverTheFightControlsWithItsTitle) {
    const struct {
        plat::Ref<plat::GameObject> IngameCanvasController::*panel;
        const char* title;   // the title of the view it opens with
        const char* text;    // in English
        const char* button;  // one of its buttons, to be reachable
    } cases[] = {
        {&IngameCanvasController::panelPauseGame, "PanelPause/txt_title", "Paused", "PanelPause/btn_setting"},
        {&IngameCanvasController::panelWinGame, "PanelWin/rectWin/txt_title", "Victory",
         "PanelWin/after/btn_next_level"},
        {&IngameCanvasController::panelLoseGame, "PanelLose/before/rectFail/txt_title", "Revive your hero?",
         "PanelLose/before/btn_watch"},
        {&IngameCanvasController::panelEndTutorial, "PanelEndTutorial/rectLose/txt_title", "Defeat",
         "PanelEndTutorial/btn_home"},
    };
    std::vector<const char*> shown;  // the transform control shows only at full mana
    for (const char* control : kControls)
        if (plat::ui::isShown(control)) shown.push_back(control);
    ASSERT_GE(shown.size(), 10u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        plat::GameObject* panel = (hub->*c.panel).get();
        ASSERT_NE(panel, nullptr);
        panel->setActive(true);
        driver().runFrames(2);
        const auto* own = panel->getComponent<plat::ui::Canvas>();
        ASSERT_NE(own, nullptr) << "drawn on its own canvas";
        EXPECT_GT(own->sortingOrder(), plat::ui::find("Canvas")->getComponent<plat::ui::Canvas>()->sortingOrder());
        EXPECT_EQ(plat::ui::shownText(c.title).value_or(""), c.text);
        for (const char* control : kControls) {
            EXPECT_FALSE(plat::ui::isShown(control)) << control << " is drawn under the panel";
            EXPECT_FALSE(plat::ui::press(control)) << control << " takes a press under the panel";
            EXPECT_TRUE(within(reached(control), panel)) << "a tap where " << control << " was misses the panel";
        }
        EXPECT_TRUE(plat::ui::isShown(c.button)) << c.button << " hidden";
        EXPECT_EQ(reached(c.button), plat::ui::find(c.button))
            << c.button << " is covered by " << (reached(c.button) ? reached(c.button)->name() : "nothing");
        panel->setActive(false);
        driver().runFrames(2);
        for (const char* control : shown) {
            EXPECT_TRUE(plat::ui::isShown(control)) << control << " stays hidden after the panel";
            EXPECT_EQ(reached(control), plat::ui::find(control)) << control;
        }
    }
}

TEST_F(FightPanels, TheFightControlsFitTheCanvasWithoutOverlapping) {
    std::vector<plat::RectTransform::Rect> rects;
    for (const char* control : kControls) {
        const plat::GameObject* g = plat::ui::find(control);
        ASSERT_NE(g, nullptr) << control;
        const auto r = g->rectTransform()->worldRect();
        EXPECT_GE(r.x, -960.f) << control;
        EXPECT_LE(r.x + r.width, 960.f) << control;
        EXPECT_GE(r.y, -540.f) << control;
        EXPECT_LE(r.y + r.height, 540.f) << control;
        for (size_t i = 0; i < rects.size(); ++i) {
            const auto& o = rects[i];
            const bool apart =
                r.x >= o.x + o.width || o.x >= r.x + r.width || r.y >= o.y + o.height || o.y >= r.y + r.height;
            EXPECT_TRUE(apart) << control << " overlaps " << kControls[i];
        }
        rects.push_back(r);
    }
}

}  // namespace
