/*
 * Turns the wheel with the sound setting on and then off, and checks the logged plays, the
 * source's volume and that the sound does not loop.
 */
#include <gtest/gtest.h>

#include "../menus/home_fixture.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/UiQuery.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/SpinManager.h"
#include "services/SettingDialog.h"

namespace {

using gametest::HomeFixture;

class SpinSound : public HomeFixture {};

TEST_F(SpinSound, TheWheelPlaysItsTurningSoundOnceOnlyWithTheSoundSwitchOn) {
    bootHome();
    ASSERT_TRUE(plat::ui::press("HomeMenu/HomeCanvas/btn_spin"));
    settle(10);
    FortuneWheelManager* wheel = SpinManager::Instance()->fortuneWheel.get();
    ASSERT_NE(wheel, nullptr);
    struct Case {
        int setting;
        int plays;
        float volume;
    };
    for (const Case c : {Case{1, 1, 1.f}, Case{0, 0, 0.f}}) {
        SCOPED_TRACE(c.setting);
        Utils::SetInt(SettingDialog::kSoundKey, c.setting);
        // Cleared so that the count covers this turn alone.
        plat::AudioLog::clear();
        ASSERT_TRUE(wheel->TurnWheel({}));
        EXPECT_EQ(plat::AudioLog::count("spin", plat::AudioAction::Play), c.plays);
        EXPECT_FLOAT_EQ(wheel->spinSound->volume(), c.volume);
        EXPECT_FALSE(wheel->spinSound->loop());
        // Seven seconds finish the turn; while one is running, TurnWheel refuses the next and the
        // second case would fail.
        wheel->step(7.f);
        settle(4);
    }
}

}  // namespace
