#include "rewards/NotifilecationUI.h"

#include "core/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"

namespace {
void show(const plat::Ref<plat::GameObject>& dot, bool on) {
    if (auto* d = dot.get()) d->setActive(on);
}
bool shown(const plat::Ref<plat::GameObject>& dot) {
    auto* d = dot.get();
    return d && d->activeSelf();
}
}  // namespace

void NotifilecationUI::onCreate() { instance_ = plat::Ref<NotifilecationUI>(this); }

void NotifilecationUI::NotifilecationQuest(bool isShow) { show(noti_Quest, isShow); }
void NotifilecationUI::NotifilecationAchivement(bool isShow) { show(noti_Achivement, isShow); }
void NotifilecationUI::NotifilecationShop(bool isShow) { show(noti_Shop, isShow); }

void NotifilecationUI::NotifilecationHero(bool isShow) {
    show(noti_Heros, isShow);
    Utils::SetBool(kHeroKey, isShow);
}

bool NotifilecationUI::isQuestShown() const { return shown(noti_Quest); }
bool NotifilecationUI::isAchivementShown() const { return shown(noti_Achivement); }
bool NotifilecationUI::isShopShown() const { return shown(noti_Shop); }
bool NotifilecationUI::isHeroShown() const { return shown(noti_Heros); }

void NotifilecationUI::Build(plat::GameObject& root) {
    auto& ui = root.addComponent<NotifilecationUI>();
    auto dot = [&root](const char* name, plat::Vector2 at) {
        plat::GameObject* d = plat::GameObject::createUI(name, &root);
        d->rectTransform()->setAnchoredPosition(at);
        d->rectTransform()->setSizeDelta({36, 36});
        auto& img = d->addComponent<plat::ui::Image>("red_dot");
        img.setRaycastTarget(false);
        d->setActive(false);
        return plat::Ref<plat::GameObject>(d);
    };
    ui.noti_Achivement = dot("noti_Achivement", {-700, -300});
    ui.noti_Quest = dot("noti_Quest", {-500, -300});
    ui.noti_Shop = dot("noti_Shop", {500, -300});
    ui.noti_Heros = dot("noti_Heros", {700, -300});
}
