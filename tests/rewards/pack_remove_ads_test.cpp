// The remove-ads dialog of the home screen: its grant, paid once, and the screens after it.
#include <gtest/gtest.h>

#include <string>

#include "../menus/home_fixture.h"
#include "core/DataUtils.h"
#include "core/DialogManager.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "rewards/NotifilecationUI.h"
#include "rewards/RemoveAdsDialog.h"

namespace {

class RemoveAds : public gametest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        bootHome();
    }
    void press(std::string_view path) {
        auto result = plat::ui::press(path);
        ASSERT_TRUE(result) << path << ": " << result;
        settle(30);
    }
    static std::string shown(std::string_view path) { return plat::ui::shownText(path).value_or("<none>"); }
};

TEST_F(RemoveAds, TheHomeButtonOpensTheOfferAndTakingItRemovesAdsWithThreeHundredGemsOnce) {
    ASSERT_FALSE(DataUtils::isRemoveAds());
    ASSERT_TRUE(NotifilecationUI::Instance()->isRemoveAdsShown());
    press("HomeCanvas/btn_removeads");
    RemoveAdsDialog* dialog = RemoveAdsDialog::Instance();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(plat::ui::isShown("RemoveAdsDialog/Panel/btn_buy"));
    EXPECT_EQ(shown("RemoveAdsDialog/Panel/txt_name"), "No ads");

    const int gems = DataUtils::Gem;
    // Two taps in one frame, before the dialog has gone: one grant.
    dialog->btn_buy->onClick.emit();
    dialog->btn_buy->onClick.emit();
    settle(30);
    EXPECT_EQ(DataUtils::Gem - gems, 300) << "the grant pays the gems, once";
    EXPECT_TRUE(DataUtils::isRemoveAds());
    EXPECT_TRUE(Utils::GetDataBool(RootManager::kPackTakenKey, false, "removeads"));
    EXPECT_FALSE(home()->btn_removeads->gameObject().activeSelf()) << "the home button is hidden";
    EXPECT_FALSE(NotifilecationUI::Instance()->isRemoveAdsShown());
    EXPECT_FALSE(dialog->gameObject().activeSelf()) << "the dialog closes itself";
    EXPECT_EQ(shown("Confim/txt_infor"), plat::Localization::translate("REMOVEADS_CONTENT"));

    // The message box pays nothing more, and once it is gone no dialog is left on the stack:
    // the top bar is home again and the shop opens and closes as usual.
    press("Confim/btn_confirm");
    EXPECT_EQ(DataUtils::Gem - gems, 300);
    EXPECT_EQ(DialogManager::Instance()->stackSize(), 0);
    EXPECT_TRUE(top().isClearDialog());
    press("HomeCanvas/btn_shop");
    top().BackTo();
    settle(30);
    EXPECT_EQ(DialogManager::Instance()->stackSize(), 0);
    EXPECT_EQ(top().shownTitle(), plat::Localization::translate("HOME"));

    reloadHome();
    EXPECT_FALSE(home()->btn_removeads->gameObject().activeSelf());
    EXPECT_FALSE(NotifilecationUI::Instance()->isRemoveAdsShown());
}

}  // namespace
