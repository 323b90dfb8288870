/*
 * Checks the storage helpers in Utils and the small helpers around them: time sums, team lists,
 * the wallet and text colours. The storage tests write through one helper and read through
 * another, which pins the key format that ties them together. One level up, DataUtils loads its
 * static Coin and Gem from that storage in init, and its save calls write them back. The time
 * tests set the clock first, so their answers don't depend on the day of the run.
 */
#include "core/Utils.h"

#include <gtest/gtest.h>

#include "core/DataUtils.h"
#include "core/RootManager.h"
#include "core/YielderScript.h"
#include "platform/app/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace {

using StorageFacade = gametest::GameFixture;

// A plain key is stored as if its child were "none", so the data readers find what SetInt wrote
// and DeleteKeyData with that child removes it. After the delete, GetInt gives back the default it
// is passed, here -1.
TEST_F(StorageFacade, PlainKeyAndDataKeyWithChildNoneAreOneEntry) {
    Utils::SetInt("key_coin", 5);
    EXPECT_EQ(Utils::GetDataInt("key_coin", 0, "none"), 5);
    EXPECT_EQ(Utils::GetDataInt("key_coin"), 5);
    EXPECT_TRUE(Utils::isHashkeyData("key_coin"));
    Utils::DeleteKeyData("key_coin", "none");
    EXPECT_FALSE(Utils::isHashkey("key_coin"));
    EXPECT_EQ(Utils::GetInt("key_coin", -1), -1);
}

TEST_F(StorageFacade, ChildrenAreSeparateEntriesAndKeysCarryTheApplicationId) {
    Utils::SetDataBool("KEY_GRAVENDOR_UNLOCKED_CHARACTER", true, "thorform1");
    EXPECT_TRUE(Utils::GetDataBool("KEY_GRAVENDOR_UNLOCKED_CHARACTER", false, "thorform1"));
    EXPECT_FALSE(Utils::GetDataBool("KEY_GRAVENDOR_UNLOCKED_CHARACTER", false, "hulkform1"));
    EXPECT_FALSE(Utils::GetDataBool("KEY_GRAVENDOR_UNLOCKED_CHARACTER"));
    EXPECT_EQ(Utils::DataKey("K", "c"), "K_c_" + plat::Application::identifier());
    EXPECT_EQ(Utils::PlainKey("K"), "K_none_" + plat::Application::identifier());
}

// A child can never be taken for a bool default or value.
template <class... A>
concept GetDataBoolAccepts = requires(A... a) {
    Utils::GetDataBool(a...);
};
template <class... A>
concept SetDataBoolAccepts = requires(A... a) {
    Utils::SetDataBool(a...);
};
// A text pointer converts to bool without a cast, so a call with only key and child could compile
// and take the child as true. These checks keep that two-text form from compiling; a bool has to
// stand between them.
static_assert(!GetDataBoolAccepts<const char*, const char*>);
static_assert(!SetDataBoolAccepts<const char*, const char*>);
static_assert(GetDataBoolAccepts<const char*, bool, const char*>);

TEST_F(StorageFacade, TextReaderTakesChildBeforeDefaultAndDefaultsToNone) {
    EXPECT_EQ(Utils::GetDataString("NOPE"), "none");
    EXPECT_EQ(Utils::GetDataString("NOPE", "child", "fallback"), "fallback");
    Utils::SetDataString("NAME", "value", "child");
    EXPECT_EQ(Utils::GetDataString("NAME", "child"), "value");
    Utils::SetFloat("vol", 0.25f);
    EXPECT_FLOAT_EQ(Utils::GetDataFloat("vol"), 0.25f);
}

TEST_F(StorageFacade, NewDayTestComparesFieldByField) {
    struct Case {
        const char* stored;
        plat::DateTime now;
        bool newDay;
    };
    // Day, month and year are compared one by one, and one larger number is enough. Day 10 beats
    // the stored day 3 although February comes before March, while 1 February against 31 January
    // is new only by its month. Unreadable text counts as no new day.
    const Case cases[] = {
        {"2026-12-26T10:00:00", plat::DateTime(2026, 12, 26, 10, 1, 0), false},  // a minute ago
        {"2026-12-25T10:00:00", plat::DateTime(2026, 12, 26, 10, 0, 0), true},   // yesterday
        {"not a date", plat::DateTime(2026, 12, 26), false},
        {"2026-03-03T08:00:00", plat::DateTime(2026, 2, 10, 8, 0, 0), true},  // a later day number wins
        {"2026-01-31T23:00:00", plat::DateTime(2026, 2, 1, 0, 0, 0), true},   // the month rule
        {"2025-12-31T23:59:59", plat::DateTime(2026, 1, 1, 0, 0, 0), true},   // the year rule
    };
    for (const auto& c : cases) {
        plat::Clock::setFixed(c.now);
        EXPECT_EQ(Utils::CheckedTimer(c.stored), c.newDay) << c.stored << " at " << c.now.toIso();
    }
}

TEST_F(StorageFacade, SecondsLeftUntilATimeOfDay) {
    struct Case {
        plat::DateTime now;
        int expected;
    };
    // While the target is ahead the result is the difference plus 2: one second before 23:59:59
    // gives 1 + 2 = 3. At the target itself it is 0, not 2.
    const Case cases[] = {
        {plat::DateTime(2026, 12, 26, 23, 59, 58), 3},
        {plat::DateTime(2026, 12, 26, 23, 59, 59), 0},
        {plat::DateTime(2026, 12, 26, 0, 0, 0), 86399 + 2},
    };
    for (const auto& c : cases) {
        plat::Clock::setFixed(c.now);
        EXPECT_EQ(Utils::getSecondsLeft(23, 59, 59), c.expected) << c.now.toIso();
    }
}

TEST_F(StorageFacade, TeamListHelpers) {
    EXPECT_FALSE(Utils::isAlreadyExist({}, CharacterState::ThorForm1));
    EXPECT_FALSE(Utils::isAlreadyExist({CharacterState::None}, CharacterState::None));
    EXPECT_TRUE(
        Utils::isAlreadyExist({CharacterState::HulkForm1, CharacterState::ThorForm1}, CharacterState::ThorForm1));
    EXPECT_EQ(Utils::GetCharacters(CharacterState::LokiForm2), std::vector<CharacterState>{CharacterState::LokiForm2});
    DataUtils::characterStates = {CharacterState::ThorForm1};
    EXPECT_TRUE(DataUtils::IsFindPlayer(CharacterState::ThorForm1));
    EXPECT_FALSE(DataUtils::IsFindPlayer(CharacterState::None));
}

// SaveCoin adds its argument and stores the sum with no floor at zero: 30 - 50 = -20. Gem is set
// in memory and reaches storage through SaveGemAll. After a restart, init must run again before
// the statics hold the stored values.
TEST_F(StorageFacade, WalletChangesAreStoredAndSurviveARestart) {
    Utils::SetInt("key_coin", 30);
    DataUtils::init();
    DataUtils::SaveCoin(-50);
    EXPECT_EQ(DataUtils::Coin.get(), -20);
    DataUtils::Gem = 12;
    DataUtils::SaveGemAll();
    restart();
    EXPECT_EQ(DataUtils::Coin.get(), 0);  // statics are back to their start-up values
    DataUtils::init();
    EXPECT_EQ(DataUtils::Coin.get(), -20);
    EXPECT_EQ(DataUtils::Gem.get(), 12);
}

TEST_F(StorageFacade, PushMoneySwitchShowsAMillionWithoutStoringIt) {
    Utils::SetInt("key_coin", 40);
    plat::GameObject* g = plat::GameObject::create("Root");
    // The object is inactive while the component is added, so isPushMoney is set before the
    // start-up hook reads it.
    g->setActive(false);
    g->addComponent<RootManager>().isPushMoney = true;
    g->setActive(true);  // the start-up hook loads the wallet
    EXPECT_EQ(DataUtils::Coin.get(), 1000000);
    EXPECT_EQ(DataUtils::Gem.get(), 1000000);
    EXPECT_EQ(Utils::GetInt("key_coin", 0), 40);
}

TEST_F(StorageFacade, TextColourFromHtmlTextOrTransparentBlack) {
    plat::GameObject* g = plat::GameObject::createUI("Label");
    auto& text = g->addComponent<plat::ui::Text>("x");
    // The last two hex digits are the alpha: 80 is 128, so about 0.5 after dividing by 255.
    Utils::SetTextColor(&text, "#FF000080");
    EXPECT_NEAR(text.color().r, 1.f, 1e-3);
    EXPECT_NEAR(text.color().a, 128.f / 255.f, 1e-3);
    Utils::SetTextColor(&text, "not a colour");
    EXPECT_EQ(text.color(), plat::Color(0, 0, 0, 0));
    Utils::SetTextColor(nullptr, "#FFFFFF");  // no label: nothing happens
}

TEST(YielderScript, SameSecondsGiveTheSameWait) {
    // Addresses are compared, not values: a repeated call must return the very same object.
    EXPECT_EQ(&YielderScript::GetTime(0.5f), &YielderScript::GetTime(0.5f));
    EXPECT_NE(&YielderScript::GetTime(0.5f), &YielderScript::GetTime(0.25f));
}

}  // namespace
