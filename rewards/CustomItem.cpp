/*
 * Switches a claim button and its decoration between the locked and the open look. LockedItem()
 * and UnLockItem() touch the same set of parts, so a part added to one belongs in the other. The
 * button's interactable flag is the only record of the state, and isOpen() reads it back.
 */
#include "rewards/CustomItem.h"

#include "core/DialogLayout.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// Falls back to the name "grey" when there is no RootManager.
std::string grey() {
    RootManager* root = RootManager::Instance();
    return root ? root->material : std::string("grey");
}
}  // namespace

// Looked up through the image on each call, so it is null once btn_cliam is unset or has no button
// beside it.
plat::ui::Button* CustomItem::button() const {
    plat::ui::Image* image = btn_cliam.get();
    return image ? image->gameObject().getComponent<plat::ui::Button>() : nullptr;
}

bool CustomItem::isOpen() const {
    const plat::ui::Button* b = button();
    return b && b->interactable();
}

// isClaimed changes the label alone; the look and the blocked press are the same either way.
void CustomItem::LockedItem(bool isClaimed) {
    const std::string material = grey();
    if (plat::ui::Image* image = btn_cliam.get()) image->setMaterial(material);
    for (auto& i : _lisImg)
        if (plat::ui::Image* image = i.get()) image->setMaterial(material);
    // A text has no material: it takes the grey colour of the locked look.
    for (auto& t : _lstText) Utils::SetTextColor(t.get(), "#757575");
    if (plat::ui::Button* b = button()) b->setInteractable(false);
    if (plat::LocalizedLabel* label = tzClaim.get()) label->setTerm(isClaimed ? "TITLECLAIMED" : "CLAIM");
}

void CustomItem::UnLockItem() {
    if (plat::ui::Image* image = btn_cliam.get()) image->setMaterial("");
    for (auto& i : _lisImg)
        if (plat::ui::Image* image = i.get()) image->setMaterial("");
    // Texts turn white whatever colour they had before locking.
    for (auto& t : _lstText) Utils::SetTextColor(t.get(), "#FFFFFF");
    if (plat::ui::Button* b = button()) b->setInteractable(true);
    if (plat::LocalizedLabel* label = tzClaim.get()) label->setTerm("CLAIM");
}

CustomItem& CustomItem::Build(plat::GameObject& parent, const std::string& name, float x, float y) {
    plat::ui::Button& b = DialogLayout::button(&parent, name, {x, y}, "CLAIM");
    auto& item = b.gameObject().addComponent<CustomItem>();
    item.btn_cliam = b.gameObject().getComponent<plat::ui::Image>();
    // The first child is taken as the label. Without one, tzClaim and _lstText stay empty, which
    // both look methods accept. _lisImg is not filled here.
    if (plat::GameObject* txt = b.gameObject().childCount() > 0 ? b.gameObject().child(0) : nullptr) {
        item.tzClaim = txt->getComponent<plat::LocalizedLabel>();
        item._lstText.emplace_back(txt->getComponent<plat::ui::Text>());
    }
    return item;
}
