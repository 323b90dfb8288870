#include "rewards/FreeShopEmty.h"

#include "core/DialogLayout.h"
#include "core/IndexInformation.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/app/Clock.h"
#include "platform/app/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// A hero with a record that the player does not own yet.
bool onOffer(CharacterState s) {
    RootManager* root = RootManager::Instance();
    IndexInformation* info = root ? root->GetIndexInformation(s) : nullptr;
    return info && info->unlockType != UnlockType::None;
}

std::string grey() {
    RootManager* r = RootManager::Instance();
    return r ? r->material : std::string("grey");
}

}  // namespace

void FreeShopEmty::setLockedFree(bool isLocked) {
    locked_ = isLocked;
    const std::string material = isLocked ? grey() : std::string();
    if (plat::ui::Image* image = root.get()) image->setMaterial(material);
    if (plat::ui::Button* b = btn_claim.get()) {
        if (auto* image = b->gameObject().getComponent<plat::ui::Image>()) image->setMaterial(material);
        b->setInteractable(!isLocked);
    }
}

void FreeShopEmty::LockedItem(const std::string& claimed) {
    if (plat::ui::Text* old = txt_money_old.get()) old->gameObject().setActive(false);
    if (plat::ui::Text* t = txt_money.get()) t->setText(claimed);
}

bool FreeShopEmty::isCheckedUnlocked() const {
    for (CharacterState s : _listBuy0_99)
        if (onOffer(s)) return false;
    return true;
}

bool FreeShopEmty::CheckedIndexLocked(int index) const {
    if (index < 0 || index >= static_cast<int>(_listBuy0_99.size())) return false;
    return onOffer(_listBuy0_99[static_cast<size_t>(index)]);
}

int FreeShopEmty::GetIndexLocked() const {
    for (int i = 0; i < static_cast<int>(_listBuy0_99.size()); ++i)
        if (CheckedIndexLocked(i)) return i;
    return 0;
}

void FreeShopEmty::UnLockedItem() {
    if (!isLoadCharacter) return;
    saleOpen_ = false;
    const int count = static_cast<int>(_listBuy0_99.size());
    // Every sale hero owned: the cell stays disabled and nothing is stored.
    if (count == 0 || isCheckedUnlocked()) {
        setLockedFree(true);
        return;
    }
    const int today = plat::Clock::now().day();
    int i = Utils::GetDataInt(KEY_INDEX, 0, "SHOP");
    if (i < 0 || i >= count) i = 0;
    if (Utils::GetDataInt(KEY_DATE, 1, "SHOP") != today) {
        // A new day offers the next sale hero the player does not own yet (never an owned one,
        // which the deal would hand over for nothing).
        for (int step = 1; step <= count; ++step) {
            const int j = (i + step) % count;
            if (CheckedIndexLocked(j)) {
                i = j;
                break;
            }
        }
        saleOpen_ = true;
    } else if (CheckedIndexLocked(i)) {
        // The same day: the first sale hero not owned is on offer.
        i = GetIndexLocked();
        saleOpen_ = true;
    }  // else today's hero is owned now: the cell stays disabled until the next day
    setLockedFree(!saleOpen_);
    Utils::WriteGroup group;
    Utils::SetDataInt(KEY_DATE, today, "SHOP");
    Utils::SetDataInt(KEY_INDEX, i, "SHOP");
    group.commit();
    currentCharacter = _listBuy0_99[static_cast<size_t>(i)];
}

FreeShopEmty& FreeShopEmty::Build(plat::GameObject& parent, const std::string& name, float x, float y) {
    plat::GameObject* cell = plat::GameObject::createUI(name, &parent);
    cell->rectTransform()->setAnchoredPosition({x, y});
    cell->rectTransform()->setSizeDelta({460, 300});
    return cell->addComponent<FreeShopEmty>();
}
