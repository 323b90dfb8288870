#pragma once
// The home screen's red dots. It only shows and hides them; the game root's red-dot check and
// counters decide. The heroes dot is also stored, so it survives a restart.
#include "platform/app/Statics.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class NotifilecationUI : public plat::Behaviour {
public:
    static constexpr const char* kHeroKey = "KEY_NOTIFILECATION_HERO";

    // The badge UI of the current home scene (reads null once that scene is gone).
    static NotifilecationUI* Instance() { return instance_.get().get(); }

    plat::Ref<plat::GameObject> noti_Achivement;
    plat::Ref<plat::GameObject> noti_Quest;
    plat::Ref<plat::GameObject> noti_Shop;
    plat::Ref<plat::GameObject> noti_Heros;

    void NotifilecationQuest(bool isShow);
    void NotifilecationAchivement(bool isShow);
    void NotifilecationShop(bool isShow);
    // Also stores isShow under KEY_NOTIFILECATION_HERO.
    void NotifilecationHero(bool isShow);

    bool isQuestShown() const;
    bool isAchivementShown() const;
    bool isShopShown() const;
    bool isHeroShown() const;

    // The four dots as children of root, hidden.
    static void Build(plat::GameObject& root);

protected:
    void onCreate() override;

private:
    static inline plat::ProcessStatic<plat::Ref<NotifilecationUI>> instance_{};
};
