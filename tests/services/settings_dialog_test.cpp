// The settings dialog opened from the home scene's top bar, its switches, language, links and
// sign-in button, and the rate prompt's answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../menus/home_fixture.h"
#include "core/DialogManager.h"
#include "platform/app/Application.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/mobile/GamesSignIn.h"
#include "platform/mobile/InstalledPackages.h"
#include "platform/mobile/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiQuery.h"
#include "services/OutsideLinks.h"
#include "services/RateDialog.h"
#include "services/SettingDialog.h"

namespace {

using plat::mobile::UrlOpener;

// These tests drive the settings dialog and the rate prompt by pressing named UI paths in a booted
// home scene, then compare what the player sees with what was stored or sent out. The fixture
// boots the scene before each test, and the helpers open the dialog through the top bar, press a
// button by path and read label terms. Sign-in results and installed packages are scripted before
// the press that uses them, and opened addresses are read from the UrlOpener log. Checks on a
// closed dialog come after settle(40), since leaving the stack is not expected at once.
class Settings : public gametest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        bootHome();
    }
    // Goes through the real top bar button, so a broken path fails here with the reason from
    // press. The checks are EXPECT because the ASSERT macros return void and cannot be used in a
    // function that returns a reference.
    SettingDialog& openFromTopBar() {
        auto pressed = plat::ui::press("TopMenu/Bar/btn_setting");
        EXPECT_TRUE(pressed) << pressed.reason;
        settle();
        SettingDialog* d = SettingDialog::Instance();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // A failed ASSERT leaves only this helper, not the calling test, so later checks still run and
    // may fail as a consequence.
    static void press(const std::string& path) {
        auto pressed = plat::ui::press(path);
        ASSERT_TRUE(pressed) << path << ": " << pressed.reason;
    }
    // An unset label gives "none", which matches neither "ON" nor "OFF", so the comparison fails
    // without touching a null reference.
    static std::string term(const plat::Ref<plat::LocalizedLabel>& label) { return label ? label->term() : "none"; }
    // Reads the label from the button's first child, so that child has to keep carrying the
    // LocalizedLabel if the layout is rearranged.
    static std::string signInTerm(SettingDialog& d) {
        auto& b = d.btn_loginGoogle->gameObject();
        return b.transform().child(0)->gameObject().getComponent<plat::LocalizedLabel>()->term();
    }
};

TEST_F(Settings, TopBarOpensTheDialogOnTheStackAndCloseTakesItOff) {
    SettingDialog& d = openFromTopBar();
    EXPECT_TRUE(d.gameObject().activeInHierarchy());
    ASSERT_NE(DialogManager::Instance(), nullptr);
    EXPECT_EQ(DialogManager::Instance()->GetTopDialog(), &d);
    press("SettingDialog/Panel/btn_close");
    settle(40);
    EXPECT_FALSE(DialogManager::Instance()->isOnStack(&d));
}

TEST_F(Settings, SwitchesStoreWhatTheAudioReadsAndRedraw) {
    struct Case {
        const char* name;
        const char* button;
        bool music;
        // For the sound rows this is cast to int before storing, because the sound key holds an
        // integer while the music key holds a float volume.
        float stored;  // before the press
        float after;
        bool shownOnBefore, shownOnAfter;
    };
    // Music is on only above 0.5: a stored 0.5 is drawn as "OFF" and the press then writes 0.6.
    // Sound simply swaps 0 and 1.
    const std::vector<Case> cases{
        {"music on turns off", "btn_music", true, 0.6f, 0.f, true, false},
        {"music at 0.5 counts as off and turns on", "btn_music", true, 0.5f, 0.6f, false, true},
        {"sound on turns off", "btn_sound", false, 1.f, 0.f, true, false},
        {"sound off turns on", "btn_sound", false, 0.f, 1.f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The value is stored before the dialog opens, because the label is checked before any
        // press and so must already show it.
        if (c.music)
            Utils::SetFloat(SettingDialog::kMusicKey, c.stored);
        else
            Utils::SetInt(SettingDialog::kSoundKey, static_cast<int>(c.stored));
        SettingDialog& d = openFromTopBar();
        // References to the dialog's own members, so the checks after the press read the redrawn
        // label and knob.
        auto& status = c.music ? d.status_music : d.status_Sound;
        auto& knob = c.music ? d.img_music : d.img_Sound;
        EXPECT_EQ(term(status), c.shownOnBefore ? "ON" : "OFF");
        press(std::string("SettingDialog/Panel/") + c.button);
        // The fallback of -1 is none of the expected values, so a key that was never written
        // cannot pass for a switch turned off.
        const float now = c.music ? Utils::GetFloat(SettingDialog::kMusicKey, -1)
                                  : static_cast<float>(Utils::GetInt(SettingDialog::kSoundKey, -1));
        EXPECT_FLOAT_EQ(now, c.after);
        EXPECT_EQ(term(status), c.shownOnAfter ? "ON" : "OFF");
        EXPECT_EQ(knob->sprite(), c.shownOnAfter ? "switch_on" : "switch_off");
        EXPECT_FLOAT_EQ(knob->gameObject().rectTransform()->anchoredPosition().x, c.shownOnAfter ? 62.f : -62.f);
        // Closing here lets the next case open the dialog again and draw from its own stored
        // value.
        press("SettingDialog/Panel/btn_close");
        settle(40);
    }
}

TEST_F(Settings, LanguageButtonsSwitchTheLanguageAndTheMarks) {
    SettingDialog& d = openFromTopBar();
    press("SettingDialog/Panel/btn_vi");
    EXPECT_EQ(DataUtils::typeLaguage.get(), DataUtils::LAGUAGE::VI);
    EXPECT_TRUE(d.selectLagVi->activeSelf());
    EXPECT_FALSE(d.selectLagUs->activeSelf());
    // The term is the lookup key, so it stays the same when the language changes; only its
    // translation below differs.
    EXPECT_EQ(signInTerm(d), "SIGN_IN_GAMES");
    EXPECT_EQ(plat::Localization::translate("SIGN_IN_GAMES"), "Đăng nhập bằng Google");
    press("SettingDialog/Panel/btn_us");
    EXPECT_EQ(DataUtils::typeLaguage.get(), DataUtils::LAGUAGE::ENG);
    EXPECT_FALSE(d.selectLagVi->activeSelf());
    EXPECT_TRUE(d.selectLagUs->activeSelf());
}

TEST_F(Settings, LinksOpenTheirEndpointsAndTheMailEscapesSpaces) {
    const OutsideLinks& links = OutsideLinks::current();
    openFromTopBar();
    // The log may already hold addresses, so only those added after this point are compared.
    const size_t before = UrlOpener::opened().size();
    press("SettingDialog/Panel/btn_feedback");
    press("SettingDialog/Panel/btn_privacy");
    press("SettingDialog/Panel/btn_rateus");
    press("SettingDialog/Panel/btn_folloeus");
    // The second press of the follow button differs from the first only by this package list:
    // without the social app the web page opens, with it the deep link does.
    plat::mobile::InstalledPackages::script({"com.other.app", links.socialPackage});
    press("SettingDialog/Panel/btn_folloeus");
    const std::vector<std::string> opened(UrlOpener::opened().begin() + static_cast<long>(before),
                                          UrlOpener::opened().end());
    ASSERT_EQ(opened.size(), 5u);
    const std::string& mail = opened[0];
    // rfind with position 0 matches only at the very start, so this is a prefix test.
    EXPECT_EQ(mail.rfind("mailto:" + links.feedbackAddress + "?subject=Feedback%20", 0), 0u) << mail;
    EXPECT_NE(mail.find("&body=Please%20tell%20us%20what%20we%20can%20improve%20in%20the%20game."), std::string::npos)
        << mail;
    // A plus sign would mean form encoding, which mail programs may show literally; spaces have to
    // travel as %20.
    EXPECT_EQ(mail.find('+'), std::string::npos);
    EXPECT_EQ(mail.find(' '), std::string::npos);
    EXPECT_EQ(opened[1], links.privacyPage);
    EXPECT_EQ(opened[2], links.storePagePrefix + plat::Application::identifier());
    EXPECT_EQ(opened[3], links.socialPage) << "the social app is not installed";
    EXPECT_EQ(opened[4], links.socialDeepLink);
}

TEST_F(Settings, EscapingWritesEveryReservedCharacterAsAPercentCode) {
    EXPECT_EQ(SettingDialog::MyEscapeURL("a b+c&d=e?"), "a%20b%2Bc%26d%3De%3F");
    // Escaping works on UTF-8 bytes, not characters: the single letter "ệ" is three bytes and
    // becomes %E1%BB%87, while plain letters pass unchanged.
    EXPECT_EQ(SettingDialog::MyEscapeURL("Việt"), "Vi%E1%BB%87t");
}

TEST_F(Settings, InstalledPackageQueryAnswersForThePackageAsked) {
    plat::mobile::InstalledPackages::script({"com.a", "com.b"});
    EXPECT_TRUE(SettingDialog::checkPackageAppIsPresent("com.b"));
    // "com" is a prefix of both listed packages, so a substring or prefix match would wrongly
    // answer true.
    EXPECT_FALSE(SettingDialog::checkPackageAppIsPresent("com"));
    EXPECT_FALSE(SettingDialog::checkPackageAppIsPresent(""));
}

TEST_F(Settings, SignInButtonSignsInThenOutAndAFailureChangesNothing) {
    SettingDialog& d = openFromTopBar();
    EXPECT_FALSE(d.signedInLook());
    // A scripted failure must leave the look, the service state and the label as they were before
    // the press.
    plat::mobile::GamesSignIn::script(false, "no account");
    press("SettingDialog/Panel/btn_loginGoogle");
    EXPECT_FALSE(d.signedInLook());
    EXPECT_FALSE(plat::mobile::GamesSignIn::isAuthenticated());
    EXPECT_EQ(signInTerm(d), "SIGN_IN_GAMES");

    plat::mobile::GamesSignIn::script(true, "ok");
    press("SettingDialog/Panel/btn_loginGoogle");
    EXPECT_TRUE(d.signedInLook());
    EXPECT_TRUE(Utils::GetBool("KEY_GOOGLE_PLAY_SERVIES_CLOUD", false));
    EXPECT_EQ(signInTerm(d), "SIGN_OUT");
    EXPECT_EQ(d.btn_loginGoogle->gameObject().getComponent<plat::ui::Image>()->material(), "grey");

    press("SettingDialog/Panel/btn_close");
    settle(40);
    openFromTopBar();
    EXPECT_TRUE(d.signedInLook()) << "Show asks the service";
    // The same button now signs out, because the service already reports a signed-in player. The
    // reference d is still valid here since reopening shows the same dialog instance.
    press("SettingDialog/Panel/btn_loginGoogle");
    EXPECT_FALSE(d.signedInLook());
    EXPECT_FALSE(plat::mobile::GamesSignIn::isAuthenticated());
    EXPECT_EQ(signInTerm(d), "SIGN_IN_GAMES");
}

TEST_F(Settings, RatePromptAnswersStoreTheFlagAndOnlyFiveStarsOpenTheStore) {
    struct Case {
        int star;  // the star clicked (0-based), -1 none
        bool opensStore;
    };
    // Star 2 is the third star and stays out of the store, star 4 is the fifth and opens it, and
    // -1 presses no star at all.
    for (const Case c : {Case{2, false}, Case{4, true}, Case{-1, false}}) {
        SCOPED_TRACE(c.star);
        // The previous case left the flag true, so without this reset the later check would pass
        // even if nothing were stored.
        Utils::SetDataBool(RateDialog::kRatedKey, false);
        RateDialog* rate = RateDialog::Instance();
        ASSERT_NE(rate, nullptr);
        rate->Show();
        settle();
        EXPECT_EQ(rate->countStar, 0);
        if (c.star >= 0) press("RateDialog/Panel/star" + std::to_string(c.star));
        // The clicked index plus one: star 2 gives 3, and -1 gives 0 for no choice.
        EXPECT_EQ(rate->countStar, c.star + 1);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(rate->buttons[static_cast<size_t>(i)]->sprite(), i <= c.star ? "star_full" : "star_empty");
        const size_t before = UrlOpener::opened().size();
        press("RateDialog/Panel/btn_rate");
        // The difference counts only what this press opened, so addresses logged by earlier cases
        // do not matter.
        EXPECT_EQ(UrlOpener::opened().size() - before, c.opensStore ? 1u : 0u);
        // The flag is set for every answer sent with the rate button, even with no star chosen.
        EXPECT_TRUE(Utils::GetDataBool(RateDialog::kRatedKey, false));
        settle(40);
        EXPECT_FALSE(DialogManager::Instance()->isOnStack(rate)) << "closed through the stack";
    }
}

TEST_F(Settings, RatePromptCloseStoresNothingAndLeavesTheStack) {
    RateDialog* rate = RateDialog::Instance();
    ASSERT_NE(rate, nullptr);
    rate->Show();
    settle();
    EXPECT_TRUE(DialogManager::Instance()->isOnStack(rate));
    press("RateDialog/Panel/btn_close");
    settle(40);
    EXPECT_FALSE(DialogManager::Instance()->isOnStack(rate));
    EXPECT_FALSE(rate->gameObject().activeInHierarchy());
    // Only the rate button stores the flag; closing leaves it unset, which reads as the default
    // false.
    EXPECT_FALSE(Utils::GetDataBool(RateDialog::kRatedKey, false));
}

TEST_F(Settings, TheSecondSignInButtonSignsNobodyIn) {
    SettingDialog& d = openFromTopBar();
    // Success is scripted on purpose: if this button reached the sign-in service, the player would
    // end up authenticated and the checks below would fail.
    plat::mobile::GamesSignIn::script(true, "ok");
    press("SettingDialog/Panel/btn_loginGGplay");
    EXPECT_FALSE(plat::mobile::GamesSignIn::isAuthenticated());
    EXPECT_FALSE(d.signedInLook());
    EXPECT_FALSE(Utils::GetBool("KEY_GOOGLE_PLAY_SERVIES_CLOUD", false));
}

}  // namespace
