/*
 * Walks the shop, a pack offer, the gift hero and the remove-ads offer in one pass over a single
 * ScreenWalk, printing what it finds. Failing to reach home or open the shop ends the walk,
 * because the tab steps depend on it. Later misses are mostly added to a failure count so that the
 * remaining screens are still visited, and any count above zero makes the result 1.
 */
#include "app/ShopTour.h"

#include <string>

#include "core/IndexInformation.h"
#include "core/LocalPriceInapp.h"
#include "core/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "rewards/GiftOnlyHomeDialog.h"
#include "rewards/PackDialog.h"
#include "rewards/PackGrants.h"
#include "rewards/ShopManager.h"

namespace ShopTour {
namespace {

class Walk {
public:
    // Presses made through walk_ settle 30 frames; the direct plat::ui::press below does not
    // settle and needs its own call.
    explicit Walk(const Options& o) : walk_(o, 30) {}

    int run() {
        if (!walk_.home()) return 1;
        int failures = 0;
        if (!walk_.press("HomeCanvas/btn_shop")) return 1;
        ShopManager* shop = ShopManager::Instance();
        if (!ScreenWalk::shown(shop)) {
            std::fprintf(walk_.out(), "the shop did not open\n");
            return 1;
        }
        std::fprintf(walk_.out(), "shop: open on tab %d\n", shop->currentTab);
        walk_.hold();
        // A tab that cannot be pressed is counted and passed over, so the others are still tried.
        // The number printed comes from the shop's own currentTab, which shows whether the press
        // took effect.
        for (int tab = 0; tab < 4; ++tab) {
            const std::string path = "Panel/tab" + std::to_string(tab);
            if (!walk_.press(path.c_str())) {
                ++failures;
                continue;
            }
            std::fprintf(walk_.out(), "shop: tab %d shown\n", shop->currentTab);
            walk_.hold();
        }
        // The loop ends on the last tab, so the one holding the free coins is opened again first.
        // A miss here is printed by press() but leaves the result unchanged.
        if (walk_.press("Panel/tab1") && walk_.press("page1/btn_clamCoin")) {
            // An inactive countdown may still hold text, so its text is used only while its object
            // is active; otherwise a dash is printed.
            const plat::ui::Text* countdown = shop->txt_countDownCoin.get();
            std::fprintf(walk_.out(), "shop: free coins claimed, next in %s\n",
                         countdown && countdown->gameObject().activeSelf() ? countdown->text().c_str() : "-");
            walk_.press("Reward/btn_claim");
        }
        shop->OnBackPressed();
        walk_.settle(30);

        // A pack offer of the home screen: the pack offer dialog, then its next page.
        bool offered = false;
        for (const char* cell : {"HomeCanvas/pack_spooder_pack", "HomeCanvas/pack_steelman_pack",
                                 "HomeCanvas/pack_convenit_pack", "HomeCanvas/pack_megaheros_pack"}) {
            // Goes straight to plat::ui::press so that a cell that is not up is passed over
            // without a printed failure. The first cell that takes the press is the one tried.
            if (!plat::ui::press(cell)) continue;
            walk_.settle(30);
            PackDialog* dialog = PackDialog::Instance();
            // Leaves offered false, so a press that brings up no dialog is reported and counted
            // below.
            if (!ScreenWalk::shown(dialog)) break;
            std::fprintf(walk_.out(), "pack offer: %s, page %d of %zu\n",
                         LocalPriceInapp::name(dialog->key_inapp).c_str(), dialog->currentPage, dialog->newPack.size());
            walk_.hold();
            if (walk_.press("Panel/btn_next"))
                std::fprintf(walk_.out(), "pack offer: next shows %s, page %d\n",
                             LocalPriceInapp::name(dialog->key_inapp).c_str(), dialog->currentPage);
            walk_.hold();
            dialog->OnBackPressed();
            walk_.settle(30);
            offered = true;
            break;
        }
        if (!offered) {
            std::fprintf(walk_.out(), "no pack offer opened the pack offer dialog\n");
            ++failures;
        }

        // The gift hero for one video, then the remove-ads offer (looked at, not taken).
        if (Utils::GetDataBool(PackGrants::kGiftKey, false)) {
            // A gift already stored is a normal state on a second run over the same data folder,
            // so it is not a failure.
            std::fprintf(walk_.out(), "gift: given already (the home button is off)\n");
        } else if (walk_.press("HomeCanvas/btn_gift") &&
                   (walk_.hold(), walk_.press("GiftOnlyHomeDialog/Panel/btn_buy"))) {
            walk_.settle(300);                            // the video plays, then the celebration
            if (plat::ui::isShown("Confim/txt_infor")) {  // refused, or no video
                // The message is read before Confirm is pressed, while it is still on screen. This
                // outcome is printed but not counted as a failure.
                std::fprintf(walk_.out(), "gift: %s\n", plat::ui::shownText("Confim/txt_infor").value_or("-").c_str());
                walk_.press("Confim/btn_confirm");
                walk_.press("GiftOnlyHomeDialog/Panel/btn_close");
            } else {
                const GiftOnlyHomeDialog* gift = GiftOnlyHomeDialog::Instance();
                std::fprintf(walk_.out(), "gift: %s is yours\n",
                             gift && gift->information ? gift->information->name.c_str() : "the hero");
                walk_.hold();
                // The celebration's button is pressed only when shown, which avoids a printed
                // failure when it is not up.
                if (plat::ui::isShown("DialogUnlockCharacter/btn_confirm"))
                    walk_.press("DialogUnlockCharacter/btn_confirm");
            }
        } else {
            ++failures;
        }
        // A button that is not shown is taken to mean the offer is owned, and the walk passes over
        // it without counting a failure.
        if (plat::ui::isShown("HomeCanvas/btn_removeads")) {
            if (walk_.press("HomeCanvas/btn_removeads"))
                std::fprintf(walk_.out(), "remove-ads: %s\n",
                             plat::ui::shownText("RemoveAdsDialog/Panel/txt_des").value_or("-").c_str());
            else
                ++failures;
            walk_.hold();
            walk_.press("RemoveAdsDialog/Panel/btn_close");
        } else {
            std::fprintf(walk_.out(), "remove-ads: owned\n");
        }
        return failures == 0 ? 0 : 1;
    }

private:
    ScreenWalk walk_;
};

}  // namespace

int run(const Options& options) {
    Walk walk(options);
    return walk.run();
}

}  // namespace ShopTour
