/*
 * Sells a pack through the store that LocalPriceInapp supplies and runs the caller's action only
 * when the outcome is Bought; granting is left to that action. The pack's name serves both as the
 * product id and as the translation term for the shown name.
 */
#include "rewards/PackPurchase.h"

#include "core/MessengeDialog.h"
#include "platform/app/Log.h"
#include "platform/loc/Localization.h"
#include "platform/mobile/LocalPurchases.h"

std::string PackPurchase::shownName(Pack pack) { return plat::Localization::translate(LocalPriceInapp::name(pack)); }

void PackPurchase::buy(Pack pack, std::function<void()> bought) {
    using Outcome = plat::mobile::PurchaseStore::Outcome;
    const std::string id = LocalPriceInapp::name(pack);
    plat::mobile::PurchaseStore& store = LocalPriceInapp::store();
    // The stand-in's sheet speaks the game's language, as a phone's store speaks the phone's.
    if (auto* local = dynamic_cast<plat::mobile::LocalPurchases*>(&store))
        local->setWords(
            {plat::Localization::translate("PURCHASEBUY"), plat::Localization::translate("PURCHASECANCEL")});
    // The callback owns a copy of the id and the moved-in action, so it does not depend on the
    // locals of buy still being alive when the store answers. An empty action is allowed.
    store.buy({id, shownName(pack)}, [id, bought = std::move(bought)](Outcome outcome) {
        switch (outcome) {
            case Outcome::Bought:
                if (bought) bought();
                break;
            case Outcome::Cancelled:
                break;
            case Outcome::Failed:
                plat::Log::error("the store could not sell ", id);
                if (MessengeDialog* box = MessengeDialog::Instance()) {
                    box->SetMessenge(plat::Localization::translate("PURCHASEFAILED"), -1, false, false, false);
                    box->Show();
                }
                break;
        }
    });
}
