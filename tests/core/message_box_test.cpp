/*
 * Drives the shared message box through the real interface: a test sets a message or a yes/no
 * question, shows the box, presses buttons by path and checks what is visible and where the player
 * lands. The arguments of SetMessenge decide the jump behind the main button, the bonus, the way
 * back and the close button. Because one box serves all messages, several tests look for state
 * left over from an earlier one. Time is advanced by hand, since the no-thanks button appears with
 * a delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AnimationDialogEffector.h"
#include "core/DataUtils.h"
#include "core/DialogManager.h"
#include "core/MessengeDialog.h"
#include "game_state_fixture.h"
#include "menus/HeroesManager.h"
#include "menus/TopMenu.h"
#include "platform/loc/Localization.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiQuery.h"

namespace {

class MessageBox : public gametest::GameState {
protected:
    // The services have to be booted and the first scene entered before the box is fetched.
    void SetUp() override {
        GameState::SetUp();
        bootServices();
        stayInFirstScene();
        box = MessengeDialog::Instance();
        ASSERT_NE(box, nullptr);
    }
    static bool visible(std::string_view path) { return plat::ui::isShown(path); }
    // A failed assertion here leaves this helper only; the calling test goes on and is still
    // marked as failed.
    void press(std::string_view path) {
        auto result = plat::ui::press(path);
        ASSERT_TRUE(result) << result;
    }
    // The collection the dialog manager made at start-up.
    static HeroesManager& heroCollection() { return *HeroesManager::Instance(); }
    MessengeDialog* box = nullptr;
};

TEST_F(MessageBox, APlainMessageHasOneCloseButtonThatOnlyCloses) {
    box->SetMessenge("first", 1, false, false, true);  // an earlier box with a close button
    box->Show();
    press("Confim/btn_close");
    // A target of -1 means no jump, so the main button reads as close and no refusal button is
    // offered.
    box->SetMessenge("Not enough coins", -1, false, false, false);
    box->Show();
    EXPECT_EQ(plat::ui::shownText("Confim/txt_infor"), "Not enough coins");
    EXPECT_EQ(plat::ui::shownText("Confim/btn_confirm"), plat::Localization::translate("CLOSE"));
    EXPECT_FALSE(visible("Confim/btn_close"));
    // Longer than the one second after which a box with a jump would show the no-thanks button.
    driver().runFor(1.5f);
    EXPECT_FALSE(visible("Confim/btn_nothanks"));
    press("Confim/btn_confirm");
    EXPECT_FALSE(visible("MessengeDialog"));
    EXPECT_EQ(DialogManager::Instance()->stackSize(), 0);
}

TEST_F(MessageBox, AHeroListJumpOffersNoThanksAfterASecondAndOpensTheCollection) {
    HeroesManager& heroes = heroCollection();
    box->SetMessenge("Unlock this hero first", 1, false, false, false);
    box->Show();
    EXPECT_EQ(plat::ui::shownText("Confim/btn_confirm"), plat::Localization::translate("GOTOHEROLIST"));
    // The two waits bracket the delay: still hidden at 0.9 seconds, shown at 1.1.
    driver().runFor(0.9f);
    EXPECT_FALSE(visible("Confim/btn_nothanks"));
    driver().runFor(0.2f);
    EXPECT_TRUE(visible("Confim/btn_nothanks"));
    press("Confim/btn_confirm");
    EXPECT_FALSE(visible("MessengeDialog"));
    EXPECT_TRUE(heroes.gameObject().activeInHierarchy());
    // The dialog stack and the top menu each track the open dialog, so both have to agree on the
    // collection.
    EXPECT_EQ(DialogManager::Instance()->GetTopDialog(), &heroes);
    EXPECT_EQ(TopMenu::Instance()->_dialog.get(), &heroes);
    EXPECT_EQ(TopMenu::Instance()->title, TopMenu::key_ChangHero);
}

TEST_F(MessageBox, ANewMessageStopsTheNoThanksOfTheOneBefore) {
    box->SetMessenge("go to the shop", 2, false, false, false);
    box->Show();
    driver().runFor(0.5f);
    box->SetMessenge("just so you know", -1, false, false, false);
    // Two seconds after the first box was shown its delay has long run out, so a timer left
    // running would have revealed the button on the new message.
    driver().runFor(1.5f);
    EXPECT_FALSE(visible("Confim/btn_nothanks"));
}

TEST_F(MessageBox, AShopJumpOverTheHeroPickLeavesTheWayBackToTheHeroes) {
    box->SetMessenge("Not enough gems", 2, false, true, false);
    box->Show();
    press("Confim/btn_confirm");
    // The fourth argument says that the box lies over the hero pick, which makes the menu remember
    // a way back. The second box passes false and must reset it to -1.
    EXPECT_EQ(TopMenu::Instance()->idBackWhenHerosPush, TopMenu::INDE_SHOP_BACK_TO_SPIN);
    EXPECT_EQ(TopMenu::Instance()->indexTabShop, 2);
    box->SetMessenge("Not enough coins", 4, false, false, false);
    box->Show();
    press("Confim/btn_confirm");
    EXPECT_EQ(TopMenu::Instance()->idBackWhenHerosPush, -1);
    // The jump target is not the tab number: target 2 opens tab 2, but target 4 opens tab 1.
    EXPECT_EQ(TopMenu::Instance()->indexTabShop, 1);
}

TEST_F(MessageBox, EachYesNoQuestionAnswersOnlyItsOwnCallbackOnce) {
    std::vector<std::string> answers;
    box->SetMessYesNo("Start a new tournament?", [&answers](bool yes) { answers.push_back(yes ? "1:yes" : "1:no"); });
    box->Show();
    // Replaces the first question while it is still open. Its callback is discarded without an
    // answer, so no entry starting with 1 turns up.
    box->SetMessYesNo("Really?", [&answers](bool yes) { answers.push_back(yes ? "2:yes" : "2:no"); });
    EXPECT_EQ(plat::ui::shownText("YesNo/txt_inforYesno"), "Really?");
    press("YesNo/btn_yes");
    EXPECT_EQ(answers, std::vector<std::string>{"2:yes"});
    EXPECT_FALSE(visible("MessengeDialog"));
    box->SetMessYesNo("Quit?", [&answers](bool yes) { answers.push_back(yes ? "3:yes" : "3:no"); });
    box->Show();
    press("YesNo/btn_no");
    EXPECT_EQ(answers, (std::vector<std::string>{"2:yes", "3:no"}));
}

TEST_F(MessageBox, TheRemoveAdsBonusIsPaidOnceWhicheverWayTheBoxCloses) {
    enum class How { MainButton, NoThanks, CloseButton, BackKey };
    struct Way {
        How how;
        int gotoTarget;
        bool isClose;
    };
    // Each way needs its own setup: the no-thanks button exists only with a jump target, and the
    // close button only when the last argument is true.
    const Way ways[] = {{How::MainButton, -1, false},
                        {How::NoThanks, 2, false},
                        {How::CloseButton, 1, true},
                        {How::BackKey, -1, false}};
    for (const Way& way : ways) {
        SCOPED_TRACE(static_cast<int>(way.how));
        // Taken as a plain int before the message is set, so the later comparison covers whatever
        // is paid from then on.
        const int gems = DataUtils::Gem;
        box->SetMessenge("Ads removed!", way.gotoTarget, true, false, way.isClose);
        box->Show();
        switch (way.how) {
            case How::MainButton:
                press("Confim/btn_confirm");
                break;
            case How::NoThanks:
                driver().runFor(1.1f);
                press("Confim/btn_nothanks");
                break;
            case How::CloseButton:
                press("Confim/btn_close");
                break;
            case How::BackKey:
                plat::ui::BackKey::press();
                // The key press takes a frame to be handled.
                driver().step();
                break;
        }
        EXPECT_FALSE(visible("MessengeDialog"));
        EXPECT_EQ(DataUtils::Gem.get(), gems + MessengeDialog::kRemoveAdsGems);
        // Closes the box again, then shows it without a new message and backs out. The bonus must
        // have been used up by the first closing, so the gems stay the same.
        box->Close();
        box->Show();
        box->OnBackPressed();
        EXPECT_EQ(DataUtils::Gem.get(), gems + MessengeDialog::kRemoveAdsGems) << "paid once";
        // Leaves no dialog on the stack for the next way to close.
        DialogManager::Instance()->ClearStack();
    }
}

}  // namespace
