/*
 * Builds, finds and redraws the widgets that quest rows have in common. buildParts creates the
 * named objects, findParts turns those names into references, and setupCoinGem, setProgress and
 * setLook draw through the references, so findParts has to run before they can show anything. The
 * names used on both sides must agree: a part that is not found stays an empty reference and the
 * drawing steps skip it. No quest is kept here; each redraw takes what it needs from its
 * arguments.
 */
#include "rewards/QuestRowParts.h"

#include "core/DialogLayout.h"
#include "core/QuestEmpty.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

void setActive(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

// Gives an empty reference both when the path is missing and when the object there lacks the
// component, so callers test one thing only.
template <class T>
plat::Ref<T> part(plat::GameObject& root, const char* path) {
    plat::GameObject* o = root.findChild(path);
    return plat::Ref<T>(o ? o->getComponent<T>() : nullptr);
}

}  // namespace

// Both icons are hidden first because a redrawn row may still show the previous quest's rewards.
// The amounts are children of the icons and hide with them. Rewards of 50 coins and 5 gems light
// both icons; two items of one type share an icon, and the later amount stays.
void QuestRowParts::setupCoinGem(const QuestEmpty& quest) {
    setActive(icon_Coin.get(), false);
    setActive(icon_Gems.get(), false);
    if (quest.rewardEmpties.empty() || quest.rewardEmpties.size() > 2) return;
    for (const QuestChild& item : quest.rewardEmpties) {
        const bool coin = item.type == RewardEmpty::TypeReward::COIN;
        const bool gem = item.type == RewardEmpty::TypeReward::GEM;
        if (!coin && !gem) continue;
        setActive((coin ? icon_Coin : icon_Gems).get(), true);
        if (plat::ui::Text* t = (coin ? txt_coin : txt_gems).get()) t->setText(std::to_string(item.reward));
    }
}

// The text and the bar take separate numbers so that a row can print one value and fill by
// another. With shown 3, progress 3 and target 8 the text is "3/8" and the fill 0.375. A target of
// 0 or less gives a full bar instead of a division by zero.
void QuestRowParts::setProgress(int shown, int progress, int target) {
    if (plat::ui::Text* t = txt_valueProgress.get()) t->setText(std::to_string(shown) + "/" + std::to_string(target));
    if (plat::ui::Image* bar = progess.get())
        bar->setFillAmount(target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 1.f);
}

// GoTo and Claim are the looks that can be pressed. Done and NotYet share the dimmed colour and
// sprite 5, and differ only in the label: NotYet still reads "CLAIM".
void QuestRowParts::setLook(Look look, bool withMaterial) {
    const bool claim = look == Look::Claim;
    const char* term = look == Look::GoTo ? "GOTOQUEST" : look == Look::Done ? "DONE" : "CLAIM";
    const bool bright = look == Look::GoTo || claim;
    const std::string colour = bright ? "#FFFFFF" : "#445b81";
    const int sprite = look == Look::GoTo ? 2 : claim ? 4 : 5;
    plat::ui::Button* button = btn_claim.get();
    if (button) {
        button->setInteractable(bright);
        if (RootManager* root = RootManager::Instance()) root->SelectedButton(sprite, button, colour, nullptr);
        if (auto* img = button->gameObject().getComponent<plat::ui::Image>()) {
            if (claim)
                img->setMaterial("");
            else if (withMaterial && look != Look::GoTo)
                if (RootManager* root = RootManager::Instance()) img->setMaterial(root->material);
        }
    }
    if (plat::LocalizedLabel* label = txt_claim.get()) label->setTerm(term);
    // Needs both backgrounds in spritebg, which findParts fills; with fewer the background stays
    // as it is.
    if (plat::ui::Image* back = bg.get(); back && spritebg.size() > 1) back->setSprite(spritebg[claim ? 0 : 1]);
    setActive(iconQuest.get(), claim);
}

// Paths are relative to the row's root, so renaming or moving an object in buildParts needs the
// same change here.
void QuestRowParts::findParts(plat::GameObject& root) {
    bg = plat::Ref<plat::ui::Image>(root.getComponent<plat::ui::Image>());
    iconQuest = plat::Ref<plat::GameObject>(root.findChild("iconQuest"));
    txt_name = part<plat::LocalizedLabel>(root, "txt_name");
    progess = part<plat::ui::Image>(root, "progress/fill");
    txt_valueProgress = part<plat::ui::Text>(root, "txt_valueProgress");
    txt_coin = part<plat::ui::Text>(root, "icon_Coin/txt_coin");
    txt_gems = part<plat::ui::Text>(root, "icon_Gems/txt_gems");
    icon_Coin = plat::Ref<plat::GameObject>(root.findChild("icon_Coin"));
    icon_Gems = plat::Ref<plat::GameObject>(root.findChild("icon_Gems"));
    btn_claim = part<plat::ui::Button>(root, "btn_claim");
    txt_claim = part<plat::LocalizedLabel>(root, "btn_claim/txt");
    spritebg = {"quest_row_claimable_frame", "quest_row_frame"};
}

void QuestRowParts::buildParts(plat::GameObject& root, float width) {
    root.rectTransform()->setSizeDelta({width, 170});
    root.addComponent<plat::ui::Image>("quest_row_frame");
    // Positions count from the row's centre. At width 1500, left is -750, the name sits at -350,
    // the coin icon at 230, the gem icon at 380 and the button at 600.
    const float left = -width / 2;
    plat::GameObject* marker = plat::GameObject::createUI("iconQuest", &root);
    marker->rectTransform()->setAnchoredPosition({left + 30, 55});
    marker->rectTransform()->setSizeDelta({40, 40});
    marker->addComponent<plat::ui::Image>("notif_quest").setRaycastTarget(false);
    DialogLayout::label(&root, "txt_name", {left + 400, 40}, "QUESTINFOR0", {700, 60});
    plat::GameObject* bar = plat::GameObject::createUI("progress", &root);
    bar->rectTransform()->setAnchoredPosition({left + 330, -35});
    bar->rectTransform()->setSizeDelta({560, 34});
    bar->addComponent<plat::ui::Image>("quest_bar_back").setRaycastTarget(false);
    plat::GameObject* fill = plat::GameObject::createUI("fill", bar);
    fill->rectTransform()->setSizeDelta({560, 34});
    fill->addComponent<plat::ui::Image>("quest_bar_fill").setRaycastTarget(false);
    DialogLayout::text(&root, "txt_valueProgress", {left + 720, -35}, {}, {200, 50});
    auto icon = [&](const char* node, const char* sprite, const char* text, float x) {
        plat::GameObject* o = plat::GameObject::createUI(node, &root);
        o->rectTransform()->setAnchoredPosition({x, 0});
        o->rectTransform()->setSizeDelta({70, 70});
        o->addComponent<plat::ui::Image>(sprite).setRaycastTarget(false);
        DialogLayout::text(o, text, {0, -55}, {}, {160, 40});
    };
    icon("icon_Coin", "icon_coin", "txt_coin", width / 2 - 520);
    icon("icon_Gems", "icon_gem", "txt_gems", width / 2 - 370);
    DialogLayout::button(&root, "btn_claim", {width / 2 - 150, 0}, "GOTOQUEST", {240, 100});
}
