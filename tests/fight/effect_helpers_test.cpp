/*
 * Checks the small helpers that sit on effects, buttons and skeleton figures: which sound a shown
 * effect plays, how a button image is scaled, and when a figure starts, changes or hides its
 * animation. Objects are built inactive where a test needs to choose the moment of showing, then
 * time is moved on by hand in fixed frames. Sounds are judged through the shared audio log, which
 * has to be cleared after the audio service starts or before a silent showing is measured, and
 * figures through the current entry of animation track 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/Utils.h"
#include "fight/ButtonEffectClick.h"
#include "fight/ButtonEffectEnter.h"
#include "fight/PlaySoundIngame.h"
#include "fight/SpineAutoHide.h"
#include "fight/SpineUIAutoPlay.h"
#include "fight/SpineUiLanguage.h"
#include "platform/audio/AudioLog.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "support/GameFixture.h"

namespace {

using Base::PlaySoundIngame;
using Base::SoundType;

// Shared base of the sound, button and figure tests. Its step of 0.05 s is what the frame counts
// below rely on: two frames make a tenth of a second.
class EffectHelpers : public gametest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        driver().setStepSize(0.05f);
    }
    AudioManager* startAudio() {
        plat::instantiate(plat::Template("AudioManager", AudioManager::Build));
        // Clears the log so that later counts and sizes cover only what a test plays itself.
        plat::AudioLog::clear();
        return AudioManager::Instance();
    }
    // An effect object with a sound component, inactive until shown.
    static plat::GameObject* soundEffect(SoundType type, bool withSource = false) {
        plat::GameObject* g = plat::GameObject::create("Effect");
        // Switched off before the component is added, so the sound waits for the test's own
        // setActive(true).
        g->setActive(false);
        g->addComponent<PlaySoundIngame>(type, withSource);
        return g;
    }
    // The lengths matter to the timing tests: intro lasts 0.5 s and idle 1 s. The skins eng and vi
    // are the ones the language test selects.
    static std::shared_ptr<const plat::SkeletonData> figureData() {
        return std::make_shared<const plat::SkeletonData>(
            "logo", std::vector<plat::SkeletonData::Animation>{{"intro", 0.5f}, {"idle", 1.f}},
            std::vector<std::string>{"default", "eng", "vi"});
    }
};

TEST_F(EffectHelpers, SoundTypesPickTheirClips) {
    AudioManager* audio = startAudio();
    ASSERT_NE(audio, nullptr);
    const std::pair<SoundType, plat::AudioClip const*> cases[] = {
        {SoundType::Landing, audio->hardPunch.get()},
        {SoundType::ChargeKi, audio->chargeMana.get()},
        {SoundType::PU, audio->pU.get()},
        {SoundType::KiBlast, audio->kiblast.get()},
        {SoundType::Mazu_lightning, audio->Mazu_lightning.get()},
    };
    for (const auto& [type, clip] : cases) {
        plat::GameObject* g = soundEffect(type);
        g->setActive(true);
        auto* sound = g->getComponent<PlaySoundIngame>();
        // Stops the test here if no source was made, since the next line reads through the
        // pointer.
        ASSERT_NE(sound->audioSource(), nullptr);
        EXPECT_EQ(sound->audioSource()->clip().get(), clip) << static_cast<int>(type);
        EXPECT_EQ(plat::AudioLog::last()->clip, clip->name());
    }
}

TEST_F(EffectHelpers, OwnSourcePlaysAtEveryShowingAtTheSoundSwitchVolume) {
    AudioManager* audio = startAudio();
    plat::GameObject* g = soundEffect(SoundType::Teleport);
    g->addComponent<plat::AudioSource>();  // its own source is used, none is added
    g->setActive(true);
    EXPECT_EQ(g->getComponent<PlaySoundIngame>()->audioSource(), g->getComponent<plat::AudioSource>());
    EXPECT_EQ(plat::AudioLog::count(audio->teleport->name(), plat::AudioAction::Play), 1);
    EXPECT_EQ(plat::AudioLog::last()->source, "Effect");
    EXPECT_FLOAT_EQ(plat::AudioLog::last()->volume, 1);

    g->setActive(false);
    // Switching sound off does not stop the play: the second showing is still logged, only at
    // volume 0.
    Utils::SetInt("enable_audio", 0);
    g->setActive(true);
    EXPECT_EQ(plat::AudioLog::count(audio->teleport->name(), plat::AudioAction::Play), 2);
    EXPECT_FLOAT_EQ(plat::AudioLog::last()->volume, 0);
}

TEST_F(EffectHelpers, WithSourceThePlayGoesThroughTheSharedEffectSources) {
    AudioManager* audio = startAudio();
    plat::GameObject* g = soundEffect(SoundType::SkillHit, true);
    g->setActive(true);
    // Has to be an ASSERT, because the entry returned by last() is read right after it.
    ASSERT_EQ(plat::AudioLog::count(audio->skillHit->name()), 1);
    const auto* e = plat::AudioLog::last();
    EXPECT_EQ(e->action, plat::AudioAction::PlayOneShot);
    EXPECT_NE(e->source, "Effect");
}

TEST_F(EffectHelpers, SilentWithoutTheAudioServiceOrWithATypeOutsideTheTable) {
    plat::GameObject* early = soundEffect(SoundType::KiBlast);
    early->setActive(true);  // created before the audio service: no clip, no source
    EXPECT_EQ(early->getComponent<PlaySoundIngame>()->audioSource(), nullptr);

    AudioManager* audio = startAudio();
    // Showing it again once the service runs does not help: the component still has no source, so
    // the log stays empty.
    early->setActive(false);
    early->setActive(true);
    EXPECT_EQ(plat::AudioLog::size(), 0u);

    // A type with no clip still gets a source, but the source's clip stays null.
    plat::GameObject* odd = soundEffect(static_cast<SoundType>(40));
    odd->setActive(true);
    ASSERT_NE(odd->getComponent<PlaySoundIngame>()->audioSource(), nullptr);
    EXPECT_EQ(odd->getComponent<PlaySoundIngame>()->audioSource()->clip(), nullptr);

    // This one is first shown while the service is alive, so it differs from the early effect: the
    // service disappears only between its two showings.
    plat::GameObject* late = soundEffect(SoundType::KiBlast);
    late->setActive(true);
    late->setActive(false);
    plat::destroy(&audio->gameObject());
    // Runs a frame so the destruction has taken effect before the last showing. Clearing the log
    // afterwards removes the first showing's play, so a size of 0 speaks for the last one alone.
    driver().step();
    plat::AudioLog::clear();
    late->setActive(true);
    EXPECT_EQ(plat::AudioLog::size(), 0u);
}

// Puts both button helpers on one button and points them at the same child image, so their
// measured scales can be compared.
class ButtonPunch : public EffectHelpers {
protected:
    void SetUp() override {
        EffectHelpers::SetUp();
        plat::GameObject* button = plat::GameObject::createUI("Button");
        image = &plat::GameObject::createUI("Image", button)->transform();
        // The scale must be set before the first frame, since that is when the helpers take their
        // resting scale. A value other than 1 shows that it is really measured.
        image->setLocalScale({2, 2, 1});
        click = &button->addComponent<ButtonEffectClick>(image);
        enter = &button->addComponent<ButtonEffectEnter>(image);
        driver().step();  // measured before the first frame
    }
    plat::Transform* image = nullptr;
    ButtonEffectClick* click = nullptr;
    ButtonEffectEnter* enter = nullptr;
};

TEST_F(ButtonPunch, RestingScaleIsMeasuredBeforeTheFirstFrame) {
    EXPECT_EQ(click->defaultScale, plat::Vector3(2, 2, 1));
    // The enlarged scale is 1.2 times the rest on each axis: 2 becomes 2.4, and z goes from 1 to
    // 1.2.
    EXPECT_FLOAT_EQ(click->scale.x, 2.4f);
    EXPECT_FLOAT_EQ(click->scale.z, 1.2f);
    EXPECT_EQ(enter->defaultScale, click->defaultScale);
    EXPECT_EQ(enter->scale, click->scale);
}

TEST_F(ButtonPunch, ClickPunchesUpAndBackInATenthOfASecondEach) {
    click->OnPointerClick({});
    // Two frames of 0.05 s are the 0.1 s of the way up; the next two are the way back.
    driver().runFrames(2);
    EXPECT_NEAR(image->localScale().x, 2.4f, 1e-4);
    driver().runFrames(2);
    EXPECT_NEAR(image->localScale().x, 2.f, 1e-4);
    EXPECT_FALSE(plat::tween::isTweening(*image));
}

TEST_F(ButtonPunch, ASecondClickMidPunchStartsAgainFromTheCurrentScale) {
    click->OnPointerClick({});
    driver().step();
    const float mid = image->localScale().x;
    // Makes sure the second click really lands in mid-punch, with the image already above its rest
    // of 2.
    ASSERT_GT(mid, 2.f);
    click->OnPointerClick({});  // at or above the rest: the first punch is killed
    driver().runFrames(2);
    EXPECT_NEAR(image->localScale().x, 2.4f, 1e-4);
    driver().runFrames(2);
    EXPECT_NEAR(image->localScale().x, 2.f, 1e-4);
}

TEST_F(ButtonPunch, BelowItsRestTheRunningTweenIsKeptAndBothRun) {
    // 1 is below the resting scale of 2, which is the case where a click leaves running tweens
    // alone.
    image->setLocalScale({1, 1, 1});
    plat::tween::scale(*image, plat::Vector3(3, 3, 1), 1.f);
    click->OnPointerClick({});
    // kill returns how many tweens it ended: the one-second tween started here and the click's own
    // punch. If the click had killed the first, the count would be 1.
    EXPECT_EQ(plat::tween::kill(*image), 2) << "the click did not kill the tween below the rest";
}

TEST_F(ButtonPunch, PointerOverGrowsTheImageAndLeavingSetsItBack) {
    enter->OnPointerEnter({});
    // No frame runs in between, so the scale is set at once and not tweened.
    EXPECT_EQ(image->localScale(), enter->scale);
    enter->OnPointerExit({});
    EXPECT_EQ(image->localScale(), plat::Vector3(2, 2, 1));
}

TEST_F(EffectHelpers, SpineAutoHideLoopingHidesAfterItsDelayPlusAFrame) {
    plat::GameObject* g = plat::GameObject::create("Aura");
    // The fields below must be filled in before the object is shown, because showing it starts the
    // helper.
    g->setActive(false);
    auto& figure = g->addComponent<plat::SkeletonAnimation>(figureData());
    auto& hide = g->addComponent<SpineAutoHide>();
    hide.skeletonAnimation = &figure;
    hide.anim = "idle";
    hide.loop = true;
    hide.delay = 2.f;
    g->setActive(true);
    EXPECT_FALSE(figure.animationState().getCurrent(0)) << "nothing plays before the end of the frame";
    driver().step();
    plat::TrackEntry entry = figure.animationState().getCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry.animationName(), "idle");
    EXPECT_TRUE(entry.loop());

    // With the frame above, this makes 2.0 s since the showing, exactly the delay, and the figure
    // is still visible. The extra frame puts the hiding just after it, inside the next 0.1 s.
    driver().runFor(1.95f);
    EXPECT_TRUE(g->activeSelf());
    driver().runFor(0.1f);
    EXPECT_FALSE(g->activeSelf());
}

TEST_F(EffectHelpers, SpineAutoHideOnceHidesWhenItsAnimationEnds) {
    plat::GameObject* g = plat::GameObject::create("Burst");
    g->setActive(false);
    auto& figure = g->addComponent<plat::SkeletonAnimation>(figureData());
    auto& hide = g->addComponent<SpineAutoHide>();
    hide.skeletonAnimation = &figure;
    hide.anim = "intro";  // 0.5 s
    hide.delay = 5.f;     // not used without loop
    // The second round shows that the helper starts afresh at each showing and does not work just
    // once.
    for (int shown = 0; shown < 2; ++shown) {
        g->setActive(true);
        // 0.45 s is just short of the 0.5 s animation; the next 0.25 s passes its end with a few
        // frames to spare.
        driver().runFor(0.45f);
        EXPECT_TRUE(g->activeSelf());
        driver().runFor(0.25f);
        EXPECT_FALSE(g->activeSelf());
    }
}

TEST_F(EffectHelpers, SpineUIAutoPlayPlaysItsOpeningOnceThenItsLoop) {
    plat::GameObject* g = plat::GameObject::createUI("Hero");
    auto& figure = g->addComponent<plat::SkeletonGraphic>(figureData());
    auto& play = g->addComponent<SpineUIAutoPlay>();
    play.skeletonGraphic = &figure;
    play.start = "intro";
    play.loop = "idle";
    driver().step();
    plat::TrackEntry first = figure.animationState().getCurrent(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.animationName(), "intro");
    EXPECT_FALSE(first.loop());
    // 0.6 s passes the end of the 0.5 s intro, so the looping idle has taken over the track.
    driver().runFor(0.6f);
    plat::TrackEntry then = figure.animationState().getCurrent(0);
    EXPECT_EQ(then.animationName(), "idle");
    EXPECT_TRUE(then.loop());
}

TEST_F(EffectHelpers, SpineUiLanguageShowsNothingInItsFrameThenThePlayersLanguage) {
    struct Case {
        DataUtils::LAGUAGE language;
        const char* skin;
    };
    for (const Case& c : {Case{DataUtils::LAGUAGE::ENG, "eng"}, Case{DataUtils::LAGUAGE::VI, "vi"}}) {
        SCOPED_TRACE(c.skin);
        // The language is set before AutoPlay, which picks the skin from it during the call.
        DataUtils::typeLaguage = c.language;
        plat::GameObject* g = plat::GameObject::createUI("Logo");
        auto& figure = g->addComponent<plat::SkeletonGraphic>(figureData());
        auto& logo = g->addComponent<Base::SpineUiLanguage>();
        logo.skeletonGraphic = &figure;
        logo.anim = "intro";
        logo.eng = "eng";
        logo.vi = "vi";
        logo.AutoPlay();
        // Within the call the skin is already chosen, but alpha is 0 and no animation is set. One
        // frame later the figure becomes visible together with its animation.
        EXPECT_FLOAT_EQ(figure.alpha(), 0);
        EXPECT_EQ(figure.skin(), c.skin);
        EXPECT_FALSE(figure.animationState().getCurrent(0));
        driver().step();
        EXPECT_FLOAT_EQ(figure.alpha(), 1);
        plat::TrackEntry entry = figure.animationState().getCurrent(0);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry.animationName(), "intro");
        EXPECT_FALSE(entry.loop());
    }
}

}  // namespace
