/*
 * Fills a character stat card from roster records or from a hand-made one, and checks its texts,
 * bars and idle figure. SetUp starts the root, registers a small skeleton in the asset catalog and
 * wires a card to fresh UI objects. SetCharacter followed by Init takes the roster path, while
 * InitCharacter shows a record handed to it. Figure loading finishes some frames later, so those
 * tests run the driver before looking. The last test covers the root's button styling.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/InforCharacter.h"
#include "game_state_fixture.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kIdle = "Skeletons/UI/TestHero";

class StatCard : public gametest::GameState {
protected:
    void SetUp() override {
        GameState::SetUp();
        r = &startRoot();
        // Puts a one-animation skeleton under the key that hero() refers to, so the load can
        // succeed without real art.
        plat::AssetCatalog::add<plat::SkeletonData>(
            kIdle,
            std::make_shared<plat::SkeletonData>("idle", std::vector<plat::SkeletonData::Animation>{{"IDLE", 1.f}}));
        plat::GameObject* object = plat::GameObject::createUI("Card");
        card = &object->addComponent<InforCharacter>();
        card->txt_name = &plat::GameObject::createUI("txt_name", object)->addComponent<plat::LocalizedLabel>();
        // Labels start as a dash, so a number or question mark seen later must have been written
        // by the card.
        auto text = [object](const char* name) {
            return plat::Ref<plat::ui::Text>(
                &plat::GameObject::createUI(name, object)->addComponent<plat::ui::Text>("-"));
        };
        auto bar = [object](const char* name) {
            return plat::Ref<plat::ui::Image>(
                &plat::GameObject::createUI(name, object)->addComponent<plat::ui::Image>());
        };
        card->txt_hp = text("hp");
        card->txt_atk = text("atk");
        card->txt_mp = text("mp");
        card->txt_crit = text("crit");
        card->hp_slider = bar("hp_bar");
        card->atk_slider = bar("atk_bar");
        card->mp_slider = bar("mp_bar");
        card->crit_slider = bar("crit_bar");
        card->skeletonGraphic = &plat::GameObject::createUI("figure", object)->addComponent<plat::SkeletonGraphic>();
    }
    void TearDown() override {
        // Takes out the entry SetUp added, so it does not stay behind for later tests.
        plat::AssetCatalog::remove(kIdle);
        GameState::TearDown();
    }
    // Builds a record that lives outside the roster, with round stats that make the bar fractions
    // easy to check.
    static IndexInformation hero(float hp, float atk, float mp, float crit) {
        IndexInformation h;
        h.id = CharacterState::HulkForm2;
        h.name = "Gigas Ascended";
        h.maxHp = hp;
        h.atk = atk;
        h.maxMp = mp;
        h.criticalPercent = crit;
        h.assetReferenceUI = kIdle;
        return h;
    }
    RootManager* r = nullptr;
    InforCharacter* card = nullptr;
};

TEST_F(StatCard, TheRandomChoiceShowsItsTermEmptyBarsAndQuestionMarks) {
    // SetCharacter only chooses the id; Init then looks it up and fills the card.
    card->SetCharacter(CharacterState::None);
    card->Init(false);
    EXPECT_EQ(card->txt_name->term(), "RANDOM");
    EXPECT_EQ(card->txt_hp->text(), "?");
    EXPECT_EQ(card->txt_crit->text(), "?");
    EXPECT_FLOAT_EQ(card->hp_slider->fillAmount(), 0.f);
    EXPECT_FLOAT_EQ(card->crit_slider->fillAmount(), 0.f);
}

TEST_F(StatCard, EveryBarIsFullAtSixHundred) {
    // All four bars share the scale of 600, crit included: 300 / 600 = 0.5, 450 / 600 = 0.75 and
    // 15 / 600 = 0.025.
    card->InitCharacter(hero(600, 300, 450, 15), {}, false, {});
    EXPECT_EQ(card->txt_name->text(), "Gigas Ascended");
    EXPECT_EQ(card->txt_hp->text(), "600");
    EXPECT_EQ(card->txt_atk->text(), "300");
    EXPECT_FLOAT_EQ(card->hp_slider->fillAmount(), 1.f);
    EXPECT_FLOAT_EQ(card->atk_slider->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(card->mp_slider->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(card->crit_slider->fillAmount(), 0.025f);
}

TEST_F(StatCard, AFormTheRosterLacksLeavesTheCardAsItWas) {
    card->SetCharacter(CharacterState::IronManForm1);
    card->Init(false);
    const IndexInformation* iron = card->GetIndexInformation();
    ASSERT_NE(iron, nullptr);
    EXPECT_EQ(iron, r->GetIndexInformation(CharacterState::IronManForm1));
    card->InitCharacter(hero(600, 300, 450, 15), {}, false, {});
    EXPECT_EQ(card->GetIndexInformation(), iron) << "a handed record is not kept";
    // An id without a record clears what the card holds but leaves its display alone, so the 600
    // from the handed record is still shown.
    card->SetCharacter(CharacterState::DeadpoolCreep1);
    card->Init(false);
    EXPECT_EQ(card->GetIndexInformation(), nullptr);
    EXPECT_EQ(card->txt_hp->text(), "600");
}

TEST_F(StatCard, TheIdleFigureLoadsOnceAndCallsBackOnce) {
    card->isShowCharacter = true;
    int loaded = 0;
    // The callback counts completions, so a load that reports twice would show up as 2.
    card->InitCharacter(hero(600, 300, 450, 15), {}, true, [&loaded] { ++loaded; });
    EXPECT_FALSE(card->skeletonGraphic->enabled()) << "hidden while it loads";
    driver().runFrames(10);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(card->skeletonGraphic->enabled());
    ASSERT_NE(card->skeletonGraphic->skeletonData(), nullptr);
    EXPECT_EQ(card->skeletonGraphic->skeletonData()->name(), "idle");
    // Asked again, the reference's earlier load serves.
    card->InitCharacter(hero(600, 300, 450, 15), {}, true, [&loaded] { ++loaded; });
    driver().runFrames(3);
    // The second request must call back as well, even though its data was already loaded.
    EXPECT_EQ(loaded, 2);
}

TEST_F(StatCard, AFigureGoneBeforeItsDataArrivesGetsNothing) {
    int loaded = 0;
    card->InitCharacter(hero(600, 300, 450, 15), {}, true, [&loaded] { ++loaded; });
    // Destroyed before a frame has run, so the data would arrive with no figure to receive it and
    // the callback must not fire.
    plat::destroy(&card->skeletonGraphic->gameObject());
    driver().runFrames(10);
    EXPECT_EQ(loaded, 0);
}

TEST_F(StatCard, AButtonLookOutsideTheLooksChangesNothing) {
    r->sprButton = {"look0", "look1", "look2"};
    plat::GameObject* object = plat::GameObject::createUI("btn");
    auto& image = object->addComponent<plat::ui::Image>("old");
    auto& button = object->addComponent<plat::ui::Button>();
    auto& label = plat::GameObject::createUI("txt", object)->addComponent<plat::ui::Text>("old text");
    const std::string claim = "CLAIM";
    struct Case {
        int index;
        const std::string* txt;
        std::string sprite, text;
    };
    // Index 1 picks look1 and writes the label. Indexes 7 and -1 lie outside the three looks and
    // give look0, and their null text leaves the label at CLAIM from the first case. The cases
    // therefore depend on their order.
    const Case cases[] = {
        {1, &claim, "look1", "CLAIM"}, {7, nullptr, "look0", "CLAIM"}, {-1, nullptr, "look0", "CLAIM"}};
    for (const Case& c : cases) {
        r->SelectedButton(c.index, &button, "#FF0000", c.txt);
        EXPECT_EQ(image.sprite(), c.sprite) << c.index;
        EXPECT_EQ(label.text(), c.text) << c.index;
    }
    EXPECT_FLOAT_EQ(label.color().r, 1.f);
    r->UnSelectedButon(2, &button, "#00FF00", nullptr);
    EXPECT_EQ(image.sprite(), "look2");
    EXPECT_FLOAT_EQ(label.color().g, 1.f);
    // A null button is ignored.
    r->SelectedButton(0, nullptr, "#00FF00", &claim);
    // With no looks at all there is not even look0 to fall back to, so the sprite keeps look2 from
    // the call before.
    r->sprButton.clear();
    r->SelectedButton(0, &button, "#0000FF", nullptr);
    EXPECT_EQ(image.sprite(), "look2");
}

}  // namespace
