/*
 * Switches the home screen's red dots and the two buttons tied to them. onCreate registers the
 * component for its callers and then lets InitNotifilecation set the starting state from the
 * stored flags. Later changes go through show and clickable, which skip references that are not
 * set, and the isShown queries read the dots themselves, so no second copy of their state can
 * drift apart.
 */
#include "rewards/NotifilecationUI.h"

#include "core/ScreenLink.h"
#include "core/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {
void show(const plat::Ref<plat::GameObject>& dot, bool on) {
    if (auto* d = dot.get()) d->setActive(on);
}
bool shown(const plat::Ref<plat::GameObject>& dot) {
    auto* d = dot.get();
    // A dot that does not exist counts as hidden.
    return d && d->activeSelf();
}
void clickable(const plat::Ref<plat::ui::Button>& button, bool on) {
    if (auto* b = button.get()) b->setInteractable(on);
}
}  // namespace

void NotifilecationUI::onCreate() {
    instance_ = plat::Ref<NotifilecationUI>(this);
    // Code that knows only the HomeBadges interface reaches the dots through this link.
    ScreenLink<HomeBadges>::set(this);
    InitNotifilecation();
}

void NotifilecationUI::InitNotifilecation() {
    // The heroes dot is hidden with show and not with NotifilecationHero, which would overwrite
    // its stored flag with false.
    for (const plat::Ref<plat::GameObject>* dot :
         {&noti_Achivement, &noti_Quest, &noti_Shop, &noti_Spin, &noti_WatchVideo, &noti_Heros})
        show(*dot, false);
    clickable(btn_removeAds, true);
    clickable(btn_Gift, true);
    show(noti_RemoveAds, true);
    show(noti_Gift, true);
    // These checks must follow the four calls above, which would otherwise switch the dots and
    // buttons back on.
    if (Utils::GetDataBool("KEY_PACKED_BUY", false, "removeads")) NotifilecationRemoveAds(false);
    if (Utils::GetDataBool("KEY_GRAVENDOR_GIFT_CHARACTER", false)) NotifilecationGift(false);
}

void NotifilecationUI::NotifilecationAchivement(bool isShow) { show(noti_Achivement, isShow); }
void NotifilecationUI::NotifilecationQuest(bool isShow) { show(noti_Quest, isShow); }
void NotifilecationUI::NotifilecationShop(bool isShow) { show(noti_Shop, isShow); }
void NotifilecationUI::NotifilecationSpin(bool isShow) { show(noti_Spin, isShow); }
void NotifilecationUI::NotifilecationWatchVideo(bool isShow) { show(noti_WatchVideo, isShow); }

void NotifilecationUI::NotifilecationGift(bool isShow) {
    show(noti_Gift, isShow);
    clickable(btn_Gift, isShow);
}

void NotifilecationUI::NotifilecationRemoveAds(bool isShow) {
    show(noti_RemoveAds, isShow);
    clickable(btn_removeAds, isShow);
}

void NotifilecationUI::NotifilecationHero(bool isShow) {
    show(noti_Heros, isShow);
    // Hiding is stored as well as showing, so a dot that was switched off does not return from an
    // older stored value.
    Utils::SetBool(kHeroKey, isShow);
}

bool NotifilecationUI::isQuestShown() const { return shown(noti_Quest); }
bool NotifilecationUI::isAchivementShown() const { return shown(noti_Achivement); }
bool NotifilecationUI::isShopShown() const { return shown(noti_Shop); }
bool NotifilecationUI::isHeroShown() const { return shown(noti_Heros); }
bool NotifilecationUI::isGiftShown() const { return shown(noti_Gift); }
bool NotifilecationUI::isRemoveAdsShown() const { return shown(noti_RemoveAds); }

void NotifilecationUI::Build(plat::GameObject& root) {
    auto& ui = root.addComponent<NotifilecationUI>();
    auto dot = [&root](const char* name) {
        plat::GameObject* d = plat::GameObject::createUI(name, &root);
        d->rectTransform()->setSizeDelta({36, 36});
        auto& img = d->addComponent<plat::ui::Image>("red_dot");
        // The dot is only a mark: it must not catch clicks meant for a button beneath it.
        img.setRaycastTarget(false);
        d->setActive(false);
        return plat::Ref<plat::GameObject>(d);
    };
    ui.noti_Achivement = dot("noti_Achivement");
    ui.noti_Quest = dot("noti_Quest");
    ui.noti_Shop = dot("noti_Shop");
    ui.noti_Spin = dot("noti_Spin");
    ui.noti_WatchVideo = dot("noti_WatchVideo");
    ui.noti_Gift = dot("noti_Gift");
    ui.noti_RemoveAds = dot("noti_RemoveAds");
    ui.noti_Heros = dot("noti_Heros");
}
