#pragma once
// The persistent top bar: coins, gems, the screen title, back and settings buttons.
#include <string>

#include "core/Singleton.h"
#include "platform/core/Ref.h"

namespace plat::ui {
class Text;
}

class TopMenu : public Singleton<TopMenu> {
public:
    static inline const std::string key_ChangHero = "Heros";
    static inline const std::string key_SPIN = "SPIN";
    static inline const std::string key_SHOP = "SHOP";
    static inline const std::string key_home = "HOME";
    static inline const std::string key_Mode = "MODE";
    static inline const std::string key_select = "SELECT MODE";

    plat::Ref<plat::ui::Text> txtCoin;
    plat::Ref<plat::ui::Text> txtGem;
    // What the back button restores after closing a dialog opened over a hero screen.
    int idBackWhenHerosPush = -1;

    void setCoin();
    void setGem();
    void Show();
    void Hide();

    static void Build(plat::GameObject& root);
};
