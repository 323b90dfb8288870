/*
 * Covers how the game picks its language at start-up and how its audio manager plays effects,
 * music and voices. The language tests restart the process to separate what is stored from what
 * lives in memory, then add a LanguageManager, which makes the choice as it starts. The audio
 * tests build a manager from a template and judge it by its sources and by the platform's audio
 * log, running frames where a clip has to load or end.
 */
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/LanguageManager.h"
#include "core/Utils.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/loc/Localization.h"
#include "support/GameFixture.h"

namespace {

using Language = gametest::GameFixture;

TEST_F(Language, FirstRunTakesTheDeviceLanguageAndTellsTheLocalisationToo) {
    struct Case {
        const char* device;
        int stored;
        DataUtils::LAGUAGE language;
        const char* current;
    };
    const Case cases[] = {
        {"Vietnamese", 2, DataUtils::LAGUAGE::VI, "Vietnamese"},
        {"English", 1, DataUtils::LAGUAGE::ENG, "English"},
        {"French", 1, DataUtils::LAGUAGE::ENG, "English"},
    };
    for (const auto& c : cases) {
        // A stored choice would win over the device language, so each pass forgets it and restarts
        // before setting the next device language.
        Utils::DeleteKey("KEY_LANGUAGE");
        restart();
        plat::Application::setSystemLanguage(c.device);
        plat::GameObject::create("Language")->addComponent<LanguageManager>();
        // The default of 0 differs from both stored values, so a key that was never written cannot
        // pass.
        EXPECT_EQ(Utils::GetInt("KEY_LANGUAGE", 0), c.stored) << c.device;
        EXPECT_EQ(DataUtils::typeLaguage.get(), c.language) << c.device;
        EXPECT_EQ(plat::Localization::currentLanguage(), c.current) << c.device;
    }
    plat::Application::setSystemLanguage("English");
}

TEST_F(Language, AChoiceHoldsFromTheNextStartOn) {
    plat::Application::setSystemLanguage("English");
    auto& first = plat::GameObject::create("Language")->addComponent<LanguageManager>();
    first.SetLanguage_Vietnamese();
    // The device still reports English after the restart, so Vietnamese can only come from the
    // stored choice.
    restart();
    plat::GameObject::create("Language")->addComponent<LanguageManager>();
    EXPECT_EQ(DataUtils::typeLaguage.get(), DataUtils::LAGUAGE::VI);
    EXPECT_EQ(plat::Localization::currentLanguage(), "Vietnamese");
    EXPECT_EQ(LanguageManager::Instance()->_vietnamese, "Vietnamese");
}

class Audio : public gametest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The tests count plays by clip name, so each one has to start from an empty log.
        plat::AudioLog::clear();
        plat::GameObject* g = plat::instantiate(plat::Template("AudioManager", AudioManager::Build));
        audio = g->getComponent<AudioManager>();
        ASSERT_NE(audio, nullptr);
    }
    AudioManager* audio = nullptr;
};

TEST_F(Audio, EffectsUseTheFirstFreeSourceAndAreDroppedWhenAllAreBusy) {
    // No time passes between the calls, so each one takes another source until none is free.
    for (int i = 0; i < AudioManager::kEffectSources; ++i) audio->PlaySoundFX(audio->koSound);
    for (auto& s : audio->listFxSound) EXPECT_TRUE(s->isPlaying());
    audio->Clicked();
    // The click is dropped and not queued: after the sources free up, the count becomes 1 from the
    // second click alone.
    EXPECT_EQ(plat::AudioLog::count(audio->clickButtonPopup->name()), 0);
    // Runs slightly past the end of the clip so that the sources are free again.
    driver().runFor(audio->koSound->length() + 0.1f);
    audio->Clicked();
    EXPECT_EQ(plat::AudioLog::count(audio->clickButtonPopup->name()), 1);
}

TEST_F(Audio, VolumeSwitchesAreReadAtEveryPlay) {
    Utils::SetInt("enable_audio", 0);
    audio->PlaySoundFX(audio->punch);
    // Switched off, an effect is still played and logged, but at volume 0. That is why the punch
    // count at the end of this test is 2.
    EXPECT_EQ(plat::AudioLog::last()->volume, 0.f);
    Utils::SetInt("enable_audio", 1);
    audio->PlaySoundFX(audio->punch);
    EXPECT_EQ(plat::AudioLog::last()->volume, 1.f);
    audio->PlaySoundFX(nullptr);  // a missing clip plays nothing
    EXPECT_EQ(plat::AudioLog::count(audio->punch->name()), 2);
}

TEST_F(Audio, MenuMusicLoadsByAddressLoopsAndRestarts) {
    // Music reads a float where effects read an int. At 0 it plays silently, so the source below
    // is playing with volume 0.
    Utils::SetFloat("enable_music", 0);
    audio->MusicMenu();
    EXPECT_FALSE(audio->musicSources->isPlaying());  // still loading
    driver().runFrames(5);
    ASSERT_TRUE(audio->musicSources->isPlaying());
    EXPECT_TRUE(audio->musicSources->loop());
    EXPECT_EQ(audio->musicSources->volume(), 0.f);
    // Moves playback well past the 0.05 seconds checked below, so a small time can only mean a
    // restart.
    driver().runFor(1.f);
    audio->MusicMenu();  // loaded now: starts again at once
    EXPECT_LT(audio->musicSources->time(), 0.05f);
}

TEST_F(Audio, OfOverlappingMusicLoadsOnlyTheLatestPlays) {
    // Both loads are requested before a frame runs, so the first one finishes after it has already
    // been replaced and must not take over the source.
    audio->PlaySoundBG(audio->audioBgGame[0], true);
    audio->PlaySoundBG(audio->audioBgGame[1], true);
    driver().runFrames(5);
    ASSERT_TRUE(audio->musicSources->clip());
    EXPECT_EQ(audio->musicSources->clip()->name(), audio->audioBgGame[1].address());
}

TEST_F(Audio, VoiceTableCoversEveryHeroFormAndMissesGiveNull) {
    EXPECT_EQ(audio->GetShowSkillNew(CharacterState::None), nullptr);
    // The hero forms are numbered 1 to 42 without a gap; 0 is None and has no voice.
    for (int v = 1; v <= 42; ++v) EXPECT_NE(audio->GetShowSkillNew(static_cast<CharacterState>(v)), nullptr) << v;
    EXPECT_EQ(audio->clipOf(Base::SoundType::Landing), audio->hardPunch);
}

}  // namespace
