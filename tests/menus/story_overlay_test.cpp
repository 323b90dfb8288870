// The story dialogue overlay in a story fight launched from the level dialog: typing, taps,
// speakers, language, and how it ends by the fight's phase.
#include <gtest/gtest.h>

#include "fight/IngameCanvasController.h"
#include "fight/StoryIntroController.h"
#include "platform/app/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/UiQuery.h"
#include "story_fixture.h"

namespace {

using Phase = Base::GameState;
using Base::IngameCanvasController;
using Base::StoryIntroController;
using gametest::StoryFixture;

// The helpers compare speakers as strings: one who() reads the live widgets, the other spells what
// a line's teller should show, so a single EXPECT_EQ covers both figures and both arrows.
class StoryOverlay : public StoryFixture {
protected:
    // Story level 1 (it has an intro) from the map, up to the hub with its overlay.
    IngameCanvasController* launchLevelOne() {
        progress(1);
        bootHome();
        openMap();
        EXPECT_TRUE(plat::ui::press("StoryManager/Levels/level_1"));
        settle();
        EXPECT_TRUE(plat::ui::press("ResultStoryDialog/Panel/btn_Fight"));
        // Steps one frame at a time and returns on the first frame that has both the fight scene
        // and its hub, so the waits in the tests count from there. The bound of 3000 steps keeps a
        // failed launch from hanging; it ends in nullptr, which each test asserts on.
        for (int i = 0; i < 3000; ++i) {
            driver().step();
            if (engine().scenes().activeScene().name == GameScenes::kInGameName)
                if (IngameCanvasController* hub = IngameCanvasController::Instance()) return hub;
        }
        return nullptr;
    }
    static bool on(const plat::Ref<plat::GameObject>& g) { return g && g->activeSelf(); }
    // Builds the string from the active flags. Both figures on at once would start with
    // "npcenemy", which matches neither expected string, so a figure left on from the previous
    // line also fails.
    static std::string who(const StoryIntroController& o) {
        const bool npc = o.npc->gameObject().activeSelf(), enemy = o.enemy->gameObject().activeSelf();
        return std::string(npc ? "npc" : "") + (enemy ? "enemy" : "") +
               (on(o.arrowCharacter) ? "+arrowCharacter" : "") + (on(o.arrowNpc) ? "+arrowNpc" : "");
    }
    // The arrow names run crosswise to the teller: an Npc line goes with arrowCharacter, an enemy
    // line with arrowNpc.
    static std::string who(StoryTelling::Teller t) {
        return t == StoryTelling::Teller::Npc ? "npc+arrowCharacter" : "enemy+arrowNpc";
    }
};

TEST_F(StoryOverlay, TheIntroIsTypedLineByLineThenTheFightStarts) {
    IngameCanvasController* hub = launchLevelOne();
    ASSERT_NE(hub, nullptr);
    StoryIntroController* overlay = hub->_storyIntroController.get();
    ASSERT_NE(overlay, nullptr);
    const std::vector<StoryTelling>& lines = row(1).introContents;
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(overlay->storyTeller(), row(1).sttStoryTelling);
    EXPECT_EQ(hub->GameState(), Phase::Before);
    driver().runFor(1.05f);
    ASSERT_TRUE(overlay->isTyping()) << "the first line comes a second after the scene starts";
    ASSERT_NE(overlay->audioSource.get(), nullptr);
    driver().runFor(0.3f);
    EXPECT_TRUE(overlay->audioSource->isPlaying()) << "the typing sound plays while a line types";
    overlay->NextContentString();  // a tap while typing changes nothing
    EXPECT_EQ(overlay->lineIndex(), 0u);
    // While a line is told the fight controls are hidden under the overlay.
    EXPECT_FALSE(plat::ui::isShown("Canvas/attack"));
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        driver().runFor(i == 0 ? 0.3f : 0.6f);
        EXPECT_FALSE(overlay->isTyping());
        EXPECT_FALSE(overlay->audioSource->isPlaying()) << "the typing sound pauses at the line's end";
        EXPECT_EQ(overlay->content->text(), lines[i].content);
        EXPECT_EQ(who(*overlay), who(lines[i].teller));
        EXPECT_EQ(hub->GameState(), Phase::Before);
        // The Next button goes on (a tap on the line's box does too).
        const auto next = plat::ui::press(i == 0 ? "box/btn_next" : "StoryIntro/box");
        EXPECT_TRUE(next) << next;
        // Short enough that the next line is still typing when its sound is checked. After the
        // last line nothing types, hence the condition below.
        driver().runFor(0.25f);
        if (i + 1 < lines.size()) {
            EXPECT_TRUE(overlay->audioSource->isPlaying());
        }
    }
    EXPECT_FALSE(overlay->gameObject().activeSelf()) << "the tap after the last line ends it";
    driver().runFor(5.f);
    EXPECT_EQ(hub->GameState(), Phase::Playing);
}

TEST_F(StoryOverlay, VietnameseLinesAreTypedInVietnamese) {
    IngameCanvasController* hub = launchLevelOne();
    ASSERT_NE(hub, nullptr);
    // The language changes after the hub is up but before the first line comes, so the overlay has
    // to choose its text later than the launch.
    DataUtils::typeLaguage = DataUtils::LAGUAGE::VI;
    driver().runFor(1.7f);
    EXPECT_EQ(hub->_storyIntroController->content->text(), row(1).introContents[0].contentVietnamese);
}

TEST_F(StoryOverlay, NoLinesEndAtOnceAndAnUnknownStorytellerIsIgnored) {
    IngameCanvasController* hub = launchLevelOne();
    ASSERT_NE(hub, nullptr);
    StoryIntroController& overlay = *hub->_storyIntroController;
    // Kept to show that a refused index leaves the figure as it was, both above the range (99) and
    // below it (-1).
    const auto figure = overlay.enemy->skeletonData();
    {
        plat::Log::Capture log;
        overlay.SetData(row(1).introContents, 99);
        EXPECT_TRUE(log.contains("no storyteller figure 99"));
        overlay.SetData(row(1).introContents, -1);
        EXPECT_TRUE(log.contains("no storyteller figure -1"));
    }
    EXPECT_EQ(overlay.enemy->skeletonData(), figure);
    // With an empty list there is no line to wait for, so the first tap closes the overlay. The
    // fight is still in Before, and that close has to start it.
    overlay.SetData({}, 0);
    overlay.NextContentString();
    EXPECT_FALSE(overlay.gameObject().activeSelf());
    driver().runFor(5.f);
    EXPECT_EQ(hub->GameState(), Phase::Playing) << "the fight starts";
}

TEST_F(StoryOverlay, TheLastTapOfAnOutroRunsTheEndOfTheFight) {
    IngameCanvasController* hub = launchLevelOne();
    ASSERT_NE(hub, nullptr);
    StoryIntroController& overlay = *hub->_storyIntroController;
    // Gets the intro out of the way with an empty list, since the overlay must be closed again in
    // Playing, where its end leads to the end of the fight instead of the start.
    overlay.SetData({}, 0);
    overlay.NextContentString();
    driver().runFor(5.f);
    ASSERT_EQ(hub->GameState(), Phase::Playing);
    const std::vector<StoryTelling>& outro = row(1).introContents;  // any lines will do
    overlay.SetData(outro, row(1).sttStoryTelling);
    // The lines are set before the activation because the first speaker is checked right after it,
    // with no frame run in between.
    overlay.gameObject().setActive(true);
    EXPECT_EQ(who(overlay), who(outro[0].teller)) << "the activation picks the first speaker";
    // Taps once more than there are lines, so two lines get three taps, each followed by 0.6 s for
    // typing.
    for (size_t i = 0; i <= outro.size(); ++i) {
        overlay.NextContentString();
        driver().runFor(0.6f);
    }
    EXPECT_FALSE(overlay.gameObject().activeSelf());
    driver().runFor(3.f);
    // Either panel will do: the test sets no winner and only needs the end to have run.
    EXPECT_TRUE(hub->panelWinGame->activeSelf() || hub->panelLoseGame->activeSelf()) << "the end-of-fight steps ran";
}

}  // namespace
