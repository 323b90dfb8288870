// Sound output through SDL2_mixer on its dummy driver: what audio sources do reaches the mixer
// (play, one-shots over a clip, pause and resume, stop, a disabled source falling silent, the
// volume followed), and a clip without a file plays silence with one notice.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/DesktopRun.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/desktop/SoundOutput.h"
#include "support/GameFixture.h"

namespace {

using plat::desktop::SoundOutput;

class Sound : public gametest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string why;
        out = SoundOutput::open(DesktopRun::soundFolder(), &why);
        ASSERT_TRUE(out) << why;
        plat::AudioOutput::install(out.get());
        source = &plat::GameObject::create("Music")->addComponent<plat::AudioSource>();
    }
    void TearDown() override {
        out.reset();  // uninstalls itself
        GameFixture::TearDown();
    }
    static int playing() { return Mix_Playing(-1); }
    static int paused() { return Mix_Paused(-1); }

    std::unique_ptr<SoundOutput> out;
    plat::AudioSource* source = nullptr;
};

TEST_F(Sound, SourcesPlayPauseResumeAndStopOnTheMixer) {
    source->setClip(plat::AudioClip::create("Audio/MainMenuBGM", 96));
    source->setLoop(true);
    source->setVolume(0.5f);
    source->play();
    EXPECT_EQ(playing(), 1);
    source->playOneShot(plat::AudioClip::create("youWin", 2.5f));
    EXPECT_EQ(playing(), 2) << "a one-shot plays over the source's own clip";
    source->pause();
    EXPECT_EQ(paused(), 2);
    source->unPause();
    EXPECT_EQ(paused(), 0);
    // The music switch: the source's volume is followed.
    source->setVolume(0);
    out->frame();
    for (int ch = 0; ch < 32; ++ch)
        if (Mix_Playing(ch)) {
            EXPECT_EQ(Mix_Volume(ch, -1), 0);
        }
    source->play();  // starts over: the old clip stops, the one-shot goes on
    EXPECT_EQ(playing(), 2);
    source->stop();
    EXPECT_EQ(playing(), 0);

    source->play();
    source->gameObject().setActive(false);  // disabling stops it
    out->frame();
    EXPECT_EQ(playing(), 0);
}

TEST_F(Sound, AClipWithoutAFilePlaysSilenceWithOneNotice) {
    ::testing::internal::CaptureStderr();
    source->setClip(plat::AudioClip::create("no_such_clip", 1));
    source->play();
    source->play();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(playing(), 0);
    EXPECT_NE(said.find("no_such_clip"), std::string::npos) << said;
    EXPECT_EQ(said.find("no sound file"), said.rfind("no sound file")) << "said more than once: " << said;
}

}  // namespace
