#pragma once
// The home screen's red dots. It only shows and hides them (the gift and remove-ads dots also
// switch their buttons); the game root's red-dot check, its counters and the reward screens
// decide (through HomeBadges). The heroes dot is also stored, so it survives a restart.
#include "core/HomeBadges.h"
#include "platform/app/Statics.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat::ui {
class Button;
}

class NotifilecationUI : public plat::Behaviour, public HomeBadges {
public:
    // The badge UI of the current home scene (reads null once that scene is gone).
    static NotifilecationUI* Instance() { return instance_.get().get(); }

    plat::Ref<plat::GameObject> noti_Achivement;
    plat::Ref<plat::GameObject> noti_Quest;
    plat::Ref<plat::GameObject> noti_Shop;
    plat::Ref<plat::GameObject> noti_Spin;
    plat::Ref<plat::GameObject> noti_WatchVideo;
    plat::Ref<plat::GameObject> noti_Gift;
    plat::Ref<plat::GameObject> noti_RemoveAds;
    plat::Ref<plat::GameObject> noti_Heros;
    plat::Ref<plat::ui::Button> btn_removeAds;
    plat::Ref<plat::ui::Button> btn_Gift;

    // Every dot hidden but the gift and remove-ads ones, which show (with their buttons
    // clickable) unless the gift hero was claimed or ad removal is owned. The stored heroes
    // dot is left as it is.
    void InitNotifilecation();
    void NotifilecationAchivement(bool isShow) override;
    void NotifilecationQuest(bool isShow) override;
    void NotifilecationShop(bool isShow) override;
    void NotifilecationSpin(bool isShow);
    void NotifilecationWatchVideo(bool isShow);
    // Also makes the gift button clickable or not.
    void NotifilecationGift(bool isShow);
    // Also makes the remove-ads button clickable or not.
    void NotifilecationRemoveAds(bool isShow);
    // Also stores isShow under KEY_NOTIFILECATION_HERO.
    void NotifilecationHero(bool isShow) override;

    bool isQuestShown() const;
    bool isAchivementShown() const;
    bool isShopShown() const;
    bool isHeroShown() const;
    bool isGiftShown() const;
    bool isRemoveAdsShown() const;

    // The eight dots as children of root, hidden.
    static void Build(plat::GameObject& root);

protected:
    void onCreate() override;

private:
    static inline plat::ProcessStatic<plat::Ref<NotifilecationUI>> instance_{};
};
