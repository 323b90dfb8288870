/*
 * Keeps three run-state flags and the buttons and marks that show them in step. build creates the
 * widgets, refresh copies the flags to them, and watch turns an earned video into a set flag and a
 * taken mark. Types run from 1 to 3 and the arrays from 0 to 2.
 */
#include "menus/FightBoosts.h"

#include <string>
#include <tuple>

#include "core/DialogLayout.h"
#include "core/MessengeDialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/AdsManager.h"

void FightBoosts::refresh() const {
    for (size_t i = 0; i < 3; ++i) {
        // A null flag pointer counts as not taken, so its button stays offered.
        const bool taken = flags[i] && flags[i]->get();
        if (plat::ui::Button* b = buttons[i].get()) b->setInteractable(!taken);
        if (plat::GameObject* mark = marks[i].get()) mark->setActive(taken);
    }
}

void FightBoosts::push(int type) const {
    if (type < 1 || type > 3) return;
    if (plat::ProcessStatic<bool>* flag = flags[static_cast<size_t>(type - 1)]) *flag = true;
}

void FightBoosts::showTaken(int type) const {
    // No range check here: watch has already refused other types, and 0 would wrap to a huge
    // index.
    const size_t i = static_cast<size_t>(type - 1);
    if (plat::ui::Button* b = buttons[i].get()) b->setInteractable(false);
    if (plat::GameObject* mark = marks[i].get()) mark->setActive(true);
}

void FightBoosts::watch(int type) const {
    AdsManager* ads = AdsManager::Instance();
    if (!ads || type < 1 || type > 3) return;
    // A copy is needed because the caller may be a temporary, as with DialogPowerUp::boosts(),
    // which is gone before the video ends.
    const FightBoosts self = *this;  // weak references and process flags: safe to keep
    ads->WatchVideoAds([self, type](bool ok) {
        if (!ok) {
            if (MessengeDialog* box = MessengeDialog::Instance()) {
                box->SetMessenge(plat::Localization::translate("NOTLOADEDAD"), -1, false, false, false);
                box->Show();
            }
            return;
        }
        // The flag does not depend on the widgets, so the boost is kept even if they no longer
        // exist.
        self.push(type);
        self.showTaken(type);
    });
}

void FightBoosts::build(plat::GameObject* parent, float y) {
    const std::tuple<const char*, const char*> kinds[] = {
        {"btn_30ATK", "BOOST30ATK"}, {"btn_30HP", "BOOST30HP"}, {"btn_fullPower", "BOOSTFULLPOWER"}};
    // The centres fall at -400, 0 and 400; with buttons 340 wide that leaves gaps of 60.
    float x = -400;
    size_t i = 0;
    for (const auto& [name, term] : kinds) {
        plat::ui::Button& b = DialogLayout::button(parent, name, {x, y}, term, {340, 110});
        buttons[i] = &b;
        plat::GameObject* mark = plat::GameObject::createUI("used", &b.gameObject());
        mark->rectTransform()->setAnchoredPosition({140, 40});
        mark->rectTransform()->setSizeDelta({50, 50});
        // The mark lies over the button's corner and must not catch taps meant for it.
        mark->addComponent<plat::ui::Image>("mark_used").setRaycastTarget(false);
        mark->setActive(false);
        marks[i++] = mark;
        x += 400;
    }
}
