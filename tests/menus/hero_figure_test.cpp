/*
 * Drives the reveal component on a bare UI object with a skeleton graphic and a canvas group,
 * without any menu around it. In the plain case showAnimator hides the figure and plays the voice
 * at once, shows the figure with the entrance on track 0 after a short delay, and adds the loop on
 * track 1 when the entrance ends. The tests advance the clock in small steps and read the canvas
 * alpha, the tracks and the audio log between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AudioManager.h"
#include "core/game_state_fixture.h"
#include "menus/AddAnimatorSpine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/CanvasGroup.h"

namespace {

class HeroFigure : public gametest::GameState {
protected:
    void SetUp() override {
        GameState::SetUp();
        bootServices();
        stayInFirstScene();
        object = plat::GameObject::createUI("Figure");
        // The clip lengths set the time windows below: the loop is due 1.167 s after the entrance
        // starts.
        graphic = &object->addComponent<plat::SkeletonGraphic>(std::make_shared<plat::SkeletonData>(
            "hulk", std::vector<plat::SkeletonData::Animation>{{AddAnimatorSpine::kEntrance, 1.167f},
                                                               {AddAnimatorSpine::kLoop, 2.f}}));
        group = &object->addComponent<plat::ui::CanvasGroup>();
        reveal = &object->addComponent<AddAnimatorSpine>();
        reveal->skeleton = graphic;
        reveal->canvasGroup = group;
        AudioManager::Instance()->soundDictionaries[CharacterState::HulkForm1]._soundShowUp =
            plat::AudioClip::create("voice_hulk", 1.f);
        plat::AudioLog::clear();
    }
    // An empty track gives "-" and a repeating clip gets " loop" after its name, so one comparison
    // covers both clip and loop flag.
    std::string track(int i) const {
        plat::TrackEntry e = graphic->animationState().getCurrent(i);
        return e ? e.animationName() + (e.loop() ? " loop" : "") : "-";
    }
    static int voices(const char* clip) { return plat::AudioLog::count(clip, plat::AudioAction::PlayOneShot); }

    plat::GameObject* object = nullptr;
    plat::SkeletonGraphic* graphic = nullptr;
    plat::ui::CanvasGroup* group = nullptr;
    AddAnimatorSpine* reveal = nullptr;
};

TEST_F(HeroFigure, TheVoiceLeadsTheEntranceWhichRunsIntoTheLoop) {
    struct Case {
        const char* what;
        CharacterState hero;
        int voices;
    };
    for (const Case& c : {Case{"with a voice", CharacterState::HulkForm1, 1},
                          Case{"without a sound record", CharacterState::LokiForm3, 0}}) {
        SCOPED_TRACE(c.what);
        plat::AudioLog::clear();
        // Both cases share one figure. Without this reset the second would find the first one's
        // loop still on track 1, and alpha 1 makes the hiding visible.
        graphic->animationState().clearTracks();
        group->setAlpha(1);
        reveal->showAnimator(c.hero);
        EXPECT_EQ(group->alpha(), 0.f);
        EXPECT_EQ(voices("voice_hulk"), c.voices);
        driver().runFor(0.08f);
        EXPECT_EQ(group->alpha(), 0.f);
        EXPECT_EQ(track(0), "-");
        // At 0.08 s the figure is still hidden and at 0.12 s it is shown, so the entrance ends
        // between 1.247 and 1.287 s. The next two checks, at 1.22 and 1.32 s, lie on either side
        // of that.
        driver().runFor(0.04f);
        EXPECT_EQ(group->alpha(), 1.f);
        EXPECT_EQ(track(0), AddAnimatorSpine::kEntrance);
        EXPECT_EQ(track(1), "-");
        driver().runFor(1.1f);
        EXPECT_EQ(track(1), "-");
        driver().runFor(0.1f);
        EXPECT_EQ(track(1), std::string(AddAnimatorSpine::kLoop) + " loop");
        EXPECT_EQ(track(0), AddAnimatorSpine::kEntrance);  // the loop plays over the entrance's pose
    }
}

TEST_F(HeroFigure, ANewRevealCancelsTheOneRunning) {
    reveal->showAnimator(CharacterState::LokiForm3);
    driver().runFor(0.05f);
    reveal->showAnimator(CharacterState::HulkForm1);
    driver().runFor(0.07f);  // the first reveal would have shown the figure by now
    EXPECT_EQ(group->alpha(), 0.f);
    // The second reveal is now 0.11 s old, past its own delay, which counts from the second call.
    driver().runFor(0.04f);
    EXPECT_EQ(group->alpha(), 1.f);
    EXPECT_EQ(voices("voice_hulk"), 1);
    driver().runFor(1.1f);
    EXPECT_EQ(track(1), "-");
    driver().runFor(0.1f);
    EXPECT_EQ(track(1), std::string(AddAnimatorSpine::kLoop) + " loop");
}

TEST_F(HeroFigure, AnInactiveFigureStaysHiddenAndSilentAndOneWithoutSkeletonOnlySpeaks) {
    object->setActive(false);
    group->setAlpha(1);
    reveal->showAnimator(CharacterState::HulkForm1);
    // Activating the object later must not resume the reveal that was asked for while it was
    // inactive.
    object->setActive(true);
    driver().runFor(1.5f);
    EXPECT_EQ(group->alpha(), 0.f);
    EXPECT_EQ(voices("voice_hulk"), 0);

    reveal->skeleton = plat::Ref<plat::SkeletonGraphic>();
    reveal->showAnimator(CharacterState::HulkForm1);
    driver().runFor(1.5f);
    EXPECT_EQ(voices("voice_hulk"), 1);
    EXPECT_EQ(group->alpha(), 0.f);
}

}  // namespace
