// The purchase stand-in behaves as a phone's store: its sheet comes up with the product and its
// price, nothing is answered until Buy or Cancel is pressed, Buy is confirmed a moment later
// (and fails offline), one purchase at a time, an unknown product fails, and scripted answers
// close the sheet by themselves. Every answer arrives once, on the main thread, in a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/mobile/LocalPurchases.h"
#include "platform/testing/ProcessRestart.h"
#include "platform/ui/UiQuery.h"

namespace {

using plat::mobile::LocalPurchases;
using Outcome = plat::mobile::PurchaseStore::Outcome;

const char* nameOf(Outcome o) {
    switch (o) {
        case Outcome::Bought:
            return "bought";
        case Outcome::Cancelled:
            return "cancelled";
        case Outcome::Failed:
            return "failed";
    }
    return "?";
}

class Purchases : public ::testing::Test {
protected:
    void SetUp() override { plat::Log::setQuiet(true); }
    void TearDown() override {
        plat::Application::setInternetReachability(plat::NetworkReachability::ViaLocalArea);
        plat::Log::setQuiet(false);
    }
    void buy(const std::string& id) {
        store.buy({id, "Bunch of coins"}, [this](Outcome o) { answers.push_back(nameOf(o)); });
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) process.driver().step();
    }

    plat::testing::TestProcess process;
    LocalPurchases store{{{"bunch_of_coins", "$2.99"}}};
    std::vector<std::string> answers;
};

TEST_F(Purchases, TheSheetShowsTheProductAndItsPriceAndWaitsForThePlayer) {
    EXPECT_EQ(store.price("bunch_of_coins"), "$2.99");
    EXPECT_EQ(store.price("crate_of_gem"), "");
    buy("bunch_of_coins");
    run(120);
    EXPECT_TRUE(answers.empty()) << "the store answered before the player did";
    EXPECT_TRUE(store.busy());
    EXPECT_EQ(plat::ui::shownText("PurchaseSheet/Panel/txt_title").value_or(""), "Bunch of coins");
    EXPECT_EQ(plat::ui::shownText("PurchaseSheet/Panel/txt_price").value_or(""), "$2.99");
    // One purchase at a time: a second one fails at once and leaves the first waiting.
    buy("bunch_of_coins");
    run(1);
    EXPECT_EQ(answers, std::vector<std::string>{"failed"});
    EXPECT_TRUE(store.busy());
}

TEST_F(Purchases, BuyIsConfirmedAMomentLaterCancelAtOnceAndOfflineBuyFails) {
    struct Case {
        const char* press;
        bool offline;
        const char* answer;
    };
    for (const Case& c : {Case{"PurchaseSheet/Panel/btn_buy", false, "bought"},
                          Case{"PurchaseSheet/Panel/btn_cancel", false, "cancelled"},
                          Case{"PurchaseSheet/Panel/btn_buy", true, "failed"}}) {
        SCOPED_TRACE(std::string(c.press) + (c.offline ? " offline" : ""));
        answers.clear();
        plat::Application::setInternetReachability(c.offline ? plat::NetworkReachability::NotReachable
                                                             : plat::NetworkReachability::ViaLocalArea);
        buy("bunch_of_coins");
        run(2);
        ASSERT_TRUE(plat::ui::press(c.press)) << plat::ui::press(c.press);
        // A second press while the store confirms does nothing more.
        plat::ui::press(c.press);
        run(store.answerFrames + 2);
        EXPECT_EQ(answers, std::vector<std::string>{c.answer});
        EXPECT_FALSE(plat::ui::isShown("PurchaseSheet")) << "the sheet stayed up";
        EXPECT_FALSE(store.busy());
    }
}

TEST_F(Purchases, AnUnknownProductFailsAndScriptedAnswersComeInTurn) {
    buy("no_such_pack");
    run(1);
    EXPECT_EQ(answers, std::vector<std::string>{"failed"});
    EXPECT_FALSE(plat::ui::isShown("PurchaseSheet"));
    answers.clear();
    store.script(Outcome::Cancelled);
    store.script(Outcome::Bought);
    for (int i = 0; i < 2; ++i) {
        buy("bunch_of_coins");
        run(store.answerFrames + 2);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"cancelled", "bought"}));
    EXPECT_EQ(store.purchasesAsked(), 2);
    EXPECT_EQ(store.lastProduct(), "bunch_of_coins");
}

}  // namespace
