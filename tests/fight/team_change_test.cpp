// Teams of three: each fallen member is replaced by the next (lists, sprites, avatar cells and
// name), the last fall ends the fight, and the revive brings one fallen member back with its
// saved mana while the fallen lists stay aligned. Also the mana label's reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/CharacterIngameInforUI.h"
#include "fight/FightFixture.h"
#include "platform/loc/TextCase.h"

namespace {

using Base::GameState;
using fighttest::Body;
using fighttest::FightFixture;

// Fixture for a team of three. SetUp gives the hub the lists it works on, one entry per member at
// the same index, and fall plays one replacement from death to the next member's entry, so a test
// can chain falls and read the lists after each.
class TeamChange : public FightFixture {
protected:
    void configure() override {
        hub->typeCharacterMode = DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL;
        hub->playerIds = {CharacterState::IronManForm1, CharacterState::ThorForm1, CharacterState::HulkForm1};
    }

    void SetUp() override {
        FightFixture::SetUp();
        hub->panelWinGame = plat::GameObject::create("PanelWin");
        hub->panelWinGame->setActive(false);
        hub->panelLoseGame = plat::GameObject::create("PanelLose");
        hub->panelLoseGame->setActive(false);
        hub->playerName = &plat::GameObject::createUI("player_name")->addComponent<plat::ui::Text>();
        members = {playerBody, makeBody("Second", {-5, 0}), makeBody("Third", {-5, 0})};
        // The reserves start inactive, so the activeSelf check in fall passes only if the hub
        // itself switched the next member on.
        members[1].object->setActive(false);
        members[2].object->setActive(false);
        for (const Body& b : members) hub->players.emplace_back(b.object);
        hub->enemies.emplace_back(enemyBody.object);
        // One letter per member, so a rotated list can be read straight off: b, c, a means the
        // first member went to the back.
        hub->playerSprites = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            plat::GameObject* cell = plat::GameObject::createUI("cell");
            auto& ui = cell->addComponent<Base::CharacterIngameInforUI>();
            ui.avatar = &cell->addComponent<plat::ui::Image>();
            ui.off = plat::GameObject::createUI("off", cell);
            hub->playerAvatars.emplace_back(&ui);
        }
        playing();
    }

    // The active member falls with the given mana; the next one registers as its script would.
    void fall(int index, float mana) {
        // Set before the change, because this figure is expected in saveMpPlayers afterwards and
        // the entering member brings its own mana.
        player->Mp(mana);
        hub->ChangePlayer(nullptr);
        EXPECT_EQ(hub->GameState(), GameState::After);
        driver().runFor(1.05f);
        // The index may be 0 or 1: with three members, 2 would read past the end.
        const Body& next = members[static_cast<size_t>(index) + 1];
        ASSERT_TRUE(next.object->activeSelf());
        player->SetPlayer(record(), ratio(), next.animator, &next.object->transform(), next.cameraTarget,
                          TranformState::TranformAwaken, nullptr, Sex::Male);
        driver().runFor(1.f);
        EXPECT_EQ(hub->GameState(), GameState::Playing);
    }

    std::vector<std::string> cellSprites() const {
        std::vector<std::string> out;
        for (const auto& cell : hub->playerAvatars) out.push_back(cell->GetSprite());
        return out;
    }
    std::vector<bool> cellsOff() const {
        std::vector<bool> out;
        for (const auto& cell : hub->playerAvatars) out.push_back(cell->off->activeSelf());
        return out;
    }

    // Kept in the starting team order while the hub's lists shrink and rotate, so a test can name
    // a member by a fixed index.
    std::vector<Body> members;
};

TEST_F(TeamChange, ThreeMembersFallInTurnAndTheReviveKeepsTheFallenListsAligned) {
    fall(0, 111.f);
    EXPECT_FALSE(members[0].object->activeSelf());
    EXPECT_EQ(hub->players.size(), 2u);
    EXPECT_EQ(hub->deadPlayers.size(), 1u);
    EXPECT_EQ(hub->saveMpPlayers, (std::vector<float>{111.f}));
    // The fallen member's sprite moves to the back: a, b, c becomes b, c, a here and c, a, b after
    // the second fall. The cells that are off are therefore the last ones, as many as have fallen.
    EXPECT_EQ(hub->playerSprites, (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(cellSprites(), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(cellsOff(), (std::vector<bool>{false, false, true}));
    EXPECT_FLOAT_EQ(player->Mp(), 250.f) << "an entering member starts with half its mana";

    fall(1, 222.f);
    EXPECT_EQ(hub->players.size(), 1u);
    EXPECT_EQ(hub->saveMpPlayers, (std::vector<float>{111.f, 222.f}));
    EXPECT_EQ(hub->playerSprites, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(cellsOff(), (std::vector<bool>{false, true, true}));

    // The last member's fall ends the fight: no team change.
    player->Mp(333.f);
    hub->SetDead(members[2].cameraTarget, ClanSkill::Player);
    driver().runFor(6.f);
    ASSERT_TRUE(hub->panelLoseGame->activeSelf());
    EXPECT_TRUE(hub->players.empty());
    ASSERT_EQ(hub->deadPlayers.size(), 3u);
    EXPECT_EQ(hub->saveMpPlayers, (std::vector<float>{111.f, 222.f, 333.f}));

    // Reviving the second to fall.
    hub->Revival(1);
    // Index 1 counts in order of falling, from zero, so the mana is the second figure of 111, 222,
    // 333.
    EXPECT_FLOAT_EQ(hub->currentMpPlayer, 222.f);
    EXPECT_TRUE(hub->IsRevival());
    EXPECT_EQ(hub->GameState(), GameState::Playing);
    ASSERT_EQ(hub->players.size(), 1u);
    EXPECT_EQ(hub->players[0].get(), members[1].object);
    EXPECT_TRUE(members[1].object->activeSelf());
    ASSERT_EQ(hub->deadPlayers.size(), 2u);
    EXPECT_EQ(hub->deadPlayers[0].get(), members[0].object);
    EXPECT_EQ(hub->deadPlayers[1].get(), members[2].object);
    // The revive has to take the same index out of both lists. If the mana list lost its last
    // entry instead, the third member would be paired with 222 rather than 333.
    EXPECT_EQ(hub->saveMpPlayers, (std::vector<float>{111.f, 333.f})) << "each fallen member keeps its own mana";
    EXPECT_EQ(cellsOff(), (std::vector<bool>{false, false, false}));
}

TEST_F(TeamChange, TheReviveShowsTheRevivedMembersName) {
    Information::registerTemplates();
    Information::InformationDictionary* tables = Information::InformationDictionary::Instance();
    ASSERT_NE(tables, nullptr);
    fall(0, 100.f);
    player->Mp(50.f);
    hub->SetDead(members[1].cameraTarget, ClanSkill::Player);
    driver().runFor(6.f);
    // Index 0 is the first member to fall, so the expected name is that of the first id and not
    // that of the member who died last.
    hub->Revival(0);
    EXPECT_EQ(hub->playerName->text(),
              plat::TextCase::upper(tables->GetCharacterInformation(CharacterState::IronManForm1).name));
}

TEST_F(TeamChange, ManaBelowZeroReadsAsEmptyOnTheLabelAndTheBar) {
    hub->enemyMp = &plat::GameObject::createUI("enemy_mp")->addComponent<plat::ui::Image>();
    hub->enemyMpText = &plat::GameObject::createUI("enemy_mp_text")->addComponent<plat::ui::Text>();
    enemy->Mp(-30.f);
    EXPECT_EQ(hub->enemyMpText->text(), "0/500");
    EXPECT_FLOAT_EQ(hub->enemyMp->fillAmount(), 0.f);
    // The label drops the fraction instead of rounding, 249.6 giving 249, while the bar keeps it
    // and fills to 0.4992.
    enemy->Mp(249.6f);
    EXPECT_EQ(hub->enemyMpText->text(), "249/500");
    EXPECT_FLOAT_EQ(hub->enemyMp->fillAmount(), 249.6f / 500.f);
}

// A label is written again when the whole points, the maximum or the label itself change.
TEST_F(TeamChange, ManaLabelFollowsEachWholePointTheMaximumAndANewLabel) {
    hub->enemyMpText = &plat::GameObject::createUI("enemy_mp_text")->addComponent<plat::ui::Text>();
    struct Case {
        float current, max;
        bool newLabel;
        const char* shown;
    };
    // The rows run in order and build on what the label already shows. The fifth changes neither
    // whole points nor maximum, 11 of 600 as before, so just the fresh label can call for a write;
    // the last shows 9.99 cut to 9, not rounded to 10.
    const Case cases[] = {
        {10.2f, 500.f, false, "10/500"}, {10.9f, 500.f, false, "10/500"}, {11.f, 500.f, false, "11/500"},
        {11.f, 600.f, false, "11/600"},  {11.4f, 600.f, true, "11/600"},  {9.99f, 600.f, false, "9/600"},
    };
    for (const Case& c : cases) {
        if (c.newLabel)
            hub->enemyMpText = &plat::GameObject::createUI("enemy_mp_text_2")->addComponent<plat::ui::Text>();
        hub->SetEnemyMana(c.current, c.max);
        EXPECT_EQ(hub->enemyMpText->text(), c.shown) << c.current << " of " << c.max;
    }
}

}  // namespace
