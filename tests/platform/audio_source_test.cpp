/*
 * Plays short clips on one AudioSource while the clock advances in steps of 0.1 seconds, and
 * checks both the state of the source and the events it leaves in AudioLog. The clip lengths are
 * chosen against that step: click lasts 0.5 seconds and music 2. AudioLog is static, so SetUp
 * clears it before a test counts or reads events. Expected positions allow 0.11 seconds, a little
 * more than one step.
 */
#include <gtest/gtest.h>

#include "platform/app/Log.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/time/Time.h"

namespace {

using plat::AudioAction;
using plat::AudioClip;
using plat::AudioLog;
using plat::AudioSource;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Log::setQuiet(true);
        AudioLog::clear();
        process.driver().setStepSize(0.1f);
        // The object's name matters: AudioLog reports it as the source of an event.
        source = &plat::GameObject::create("AudioManager")->addComponent<AudioSource>();
    }
    void TearDown() override { plat::Log::setQuiet(false); }
    void run(float seconds) { process.driver().runFor(seconds); }

    plat::testing::TestProcess process;
    AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> click = AudioClip::create("clickButtonPopup", 0.5f);
    std::shared_ptr<const AudioClip> music = AudioClip::create("mainMenuBGM", 2.f);
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOfUnscaledTime) {
    source->setClip(click);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    // With the scale at zero, scaled time stands still, so the clip can only end if the source
    // counts unscaled time: 0.3 seconds is still inside its 0.5, 0.6 is past it.
    plat::Time::setTimeScale(0.f);  // a paused game does not pause sound
    run(0.3f);
    EXPECT_TRUE(source->isPlaying());
    run(0.3f);
    EXPECT_FALSE(source->isPlaying());
    // The time scale is put back by hand, as TearDown does not do it.
    plat::Time::setTimeScale(1.f);
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedAndPlayStartsOver) {
    source->setClip(music);
    source->setLoop(true);
    source->setVolume(0.6f);
    source->play();
    run(5.05f);
    EXPECT_TRUE(source->isPlaying());
    // 5.05 seconds over a 2 second clip is two full rounds plus 1.05.
    EXPECT_NEAR(source->time(), 1.05f, 0.11f);
    source->play();
    EXPECT_FLOAT_EQ(source->time(), 0.f);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    // The two calls to play() make the two events; going round the loop adds none.
    EXPECT_EQ(AudioLog::count("mainMenuBGM", AudioAction::Play), 2);
    const auto* last = AudioLog::last();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->action, AudioAction::Stop);
    EXPECT_EQ(last->source, "AudioManager");
    EXPECT_TRUE(last->loop);
    EXPECT_FLOAT_EQ(last->volume, 0.6f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
    source->setClip(music);
    source->play();
    run(1.f);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // Five seconds is longer than the whole clip, so a position that kept moving during the pause
    // could not still be near 1 afterwards.
    run(5.f);
    source->unPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1.f, 0.11f);
    // 1 second before the pause and 1.1 after it make 2.1, just past the end of the clip.
    run(1.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipWithoutReplacingIt) {
    source->setClip(music);
    source->setVolume(0.5f);
    source->playOneShot(click, 1.f);
    EXPECT_TRUE(source->isPlaying()) << "a one-shot makes the source busy";
    EXPECT_EQ(source->clip(), music);
    // The logged volume is the product of the source's 0.5 and the call's own 1.
    EXPECT_FLOAT_EQ(AudioLog::last()->volume, 0.5f);
    EXPECT_EQ(AudioLog::last()->clip, "clickButtonPopup");
    EXPECT_EQ(AudioLog::last()->action, AudioAction::PlayOneShot);
    run(0.6f);
    EXPECT_FALSE(source->isPlaying());

    source->playOneShot(click);
    source->stop();
    EXPECT_FALSE(source->isPlaying()) << "stop ends one-shots too";
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrWhileDisabledAndDisablingStops) {
    plat::Log::Capture log;
    source->play();
    source->playOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioLog::size(), 0u);
    // One warning comes from play() and one from the null one-shot; neither reaches AudioLog.
    EXPECT_EQ(log.count("has no clip to play"), 2);

    source->setClip(music);
    source->play();
    // Deactivating the object disables its components, which has to end the sound and log a Stop
    // without a call to stop().
    source->gameObject().setActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioLog::last()->action, AudioAction::Stop);
    source->play();
    EXPECT_TRUE(log.contains("cannot play while it is disabled"));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndTheLogKeepsTheMostRecentEvents) {
    source->setVolume(3.f);
    EXPECT_FLOAT_EQ(source->volume(), 1.f);
    source->setVolume(-1.f);
    EXPECT_FLOAT_EQ(source->volume(), 0.f);

    source->setClip(click);
    // Plays ten times more than the log can hold, so old events must give way and the size must
    // stay at kCapacity.
    for (size_t i = 0; i < AudioLog::kCapacity + 10; ++i) source->play();
    EXPECT_EQ(AudioLog::size(), AudioLog::kCapacity);
    EXPECT_EQ(AudioLog::events().size(), AudioLog::kCapacity);
    EXPECT_FLOAT_EQ(AudioLog::events().front().volume, 0.f);
}

}  // namespace
