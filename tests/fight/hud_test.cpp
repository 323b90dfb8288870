// The combo counter: its count, its label's swell and settle, and its expiry 3 s after the
// last hit while the fight plays.
#include <gtest/gtest.h>

#include "fight/FightFixture.h"

namespace {

using Base::GameState;
using Base::Physics::SpeciesDamage;
using fighttest::FightFixture;

class ComboCounter : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        hub->comboObject = plat::GameObject::createUI("Combo");
        hub->comboObject->setActive(false);
        hub->comboText =
            &plat::GameObject::createUI("txt_combo", hub->comboObject.get())->addComponent<plat::ui::Text>();
        hub->comboText->transform().setLocalPosition({300, 0, 0});
        playing();
    }
    plat::Transform& label() { return hub->comboText->transform(); }
};

TEST_F(ComboCounter, CountsHitsSwellsItsLabelAndExpiresThreeSecondsAfterTheLastHit) {
    enemy->AddDamage(5, false, false, SpeciesDamage::Normal, true);
    EXPECT_EQ(hub->comboText->text(), "1");
    EXPECT_TRUE(hub->comboObject->activeSelf());
    enemy->StopAction(true);
    enemy->AddDamage(5, false, true, SpeciesDamage::Normal, true);
    EXPECT_EQ(hub->comboText->text(), "3") << "a critical hit counts twice";

    driver().runFor(0.26f);  // (1.5 - 1) / 2 = 0.25 s to full size
    EXPECT_NEAR(label().localScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(label().localPosition().x, 250.f, 1e-2f);
    driver().runFor(0.7f);  // held 0.5 s, back in 0.125 s
    EXPECT_NEAR(label().localScale().x, 1.f, 1e-3f);
    EXPECT_NEAR(label().localPosition().x, 300.f, 1e-2f);
    EXPECT_FALSE(hub->_comboTween);

    // A cinematic holds the count; only Playing runs it down.
    hub->GameState(GameState::Motion);
    driver().runFor(3.f);
    EXPECT_TRUE(hub->comboObject->activeSelf());
    playing();
    driver().runFor(2.2f);
    EXPECT_FALSE(hub->comboObject->activeSelf());
    EXPECT_EQ(hub->combo, 0);
}

}  // namespace
