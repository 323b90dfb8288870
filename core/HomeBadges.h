#pragma once
// What the game root asks of the home screen's red dots (its quest counters and red-dot check
// decide them): the badge UI implements it and registers through ScreenLink<HomeBadges>.
class HomeBadges {
public:
    // The heroes dot is also stored under this key, so it survives a restart.
    static constexpr const char* kHeroKey = "KEY_NOTIFILECATION_HERO";

    virtual void NotifilecationAchivement(bool isShow) = 0;
    virtual void NotifilecationQuest(bool isShow) = 0;
    virtual void NotifilecationShop(bool isShow) = 0;
    virtual void NotifilecationHero(bool isShow) = 0;

protected:
    ~HomeBadges() = default;
};
