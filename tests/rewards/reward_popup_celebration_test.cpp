/*
 * Plays the unlock celebration on the test driver's clock and samples it at chosen moments. Show
 * starts a burst, after which the hero's figure grows and its name and the fireworks appear;
 * confirming closes the dialog and ends the sequence. The run times in each test add up from the
 * latest Show, so changing one of them shifts each check after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/DialogManager.h"
#include "core/RootManager.h"
#include "core/game_state_fixture.h"
#include "platform/core/Transform.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiQuery.h"
#include "rewards/DialogUnlockCharacter.h"

namespace {

class Celebration : public gametest::GameState {
protected:
    void SetUp() override {
        GameState::SetUp();
        bootServices();
        stayInFirstScene();
        c = DialogManager::Instance()->unlockCharacter.get();
        ASSERT_NE(c, nullptr);
        // Each test needs a closed dialog to start from; a failed assertion in SetUp keeps the
        // test body from running.
        ASSERT_FALSE(c->isShown());
    }
    void show(CharacterState hero) {
        // The hero has to be set before Show, which starts the sequence for it.
        c->characterStateBuy = hero;
        c->Show();
    }
    bool confirmShown() { return plat::ui::isShown("DialogUnlockCharacter/btn_confirm"); }
    bool messageShown() { return c->objectText->activeInHierarchy(); }
    bool fireworks() { return c->particalFireWork->gameObject().activeInHierarchy(); }
    float figureScale() { return c->skeletonGraphic->gameObject().transform().localScale().x; }
    std::string heroName() {
        const auto& params = c->txt_mess->parameters();
        for (const auto& p : params)
            if (p.name == "HERONAME") return p.value;
        return "<none>";
    }
    DialogUnlockCharacter* c = nullptr;
};

TEST_F(Celebration, BurstThenTheFigureGrowsWithItsNameAndFireworks) {
    show(CharacterState::HulkForm1);
    EXPECT_TRUE(c->isShown());
    EXPECT_FALSE(confirmShown());
    EXPECT_EQ(figureScale(), 0.f);
    driver().runFor(0.55f);
    EXPECT_TRUE(confirmShown());
    EXPECT_TRUE(c->buyHeroUI->gameObject().activeInHierarchy());
    driver().runFor(3.f);
    // 3.55 s after Show the burst is gone, but the message is still to come.
    EXPECT_FALSE(c->buyHeroUI->gameObject().activeInHierarchy());
    EXPECT_FALSE(messageShown());
    driver().runFor(0.3f);
    // At 3.85 s the figure has reached its full size of 1.5.
    EXPECT_FLOAT_EQ(figureScale(), 1.5f);
    EXPECT_TRUE(messageShown());
    EXPECT_TRUE(fireworks());
    EXPECT_EQ(heroName(), root().GetIndexInformation(CharacterState::HulkForm1)->name);
    driver().runFor(0.3f);
    EXPECT_EQ(c->skeletonGraphic->gameObject().getComponent<plat::ui::CanvasGroup>()->alpha(), 1.f);
    ASSERT_TRUE(plat::ui::press("DialogUnlockCharacter/btn_confirm"));
    EXPECT_FALSE(c->isShown());
    EXPECT_FALSE(fireworks());
}

TEST_F(Celebration, ConfirmingDuringTheBurstEndsItAndNoneLeavesAnEmptyOverlay) {
    show(CharacterState::HulkForm1);
    driver().runFor(1.f);
    ASSERT_TRUE(plat::ui::press("DialogUnlockCharacter/btn_confirm"));
    EXPECT_FALSE(c->isShown());
    // The full sequence is over in less than 5 s, so a step left running after the close would
    // show by now.
    driver().runFor(5.f);
    EXPECT_FALSE(messageShown());
    EXPECT_FALSE(fireworks());
    EXPECT_EQ(figureScale(), 0.f);

    // With no hero the dialog still opens and can be confirmed, but no figure or message follows.
    show(CharacterState::None);
    driver().runFor(5.f);
    EXPECT_TRUE(c->isShown());
    EXPECT_TRUE(confirmShown());
    EXPECT_FALSE(messageShown());
    EXPECT_EQ(figureScale(), 0.f);
}

TEST_F(Celebration, TwoUnlocksInQuickSuccessionCelebrateTheSecond) {
    show(CharacterState::HulkForm1);
    driver().runFor(1.f);
    show(CharacterState::LokiForm3);
    driver().runFor(3.f);
    // 4 s after the first Show, when its message would be up, but only 3 s after the second.
    EXPECT_FALSE(messageShown());  // the first sequence was cut short
    driver().runFor(1.f);
    EXPECT_TRUE(messageShown());
    EXPECT_EQ(heroName(), root().GetIndexInformation(CharacterState::LokiForm3)->name);
    EXPECT_EQ(c->skeletonGraphic->skeletonData()->name(), "LokiForm3");
}

}  // namespace
