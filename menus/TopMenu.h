#pragma once
// The persistent top bar: coins, gems, the screen title, back and settings buttons.
#include <string>

#include "core/DataUtils.h"
#include "core/Dialog.h"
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
    // What is shown and what the back button returns from.
    std::string title = key_home;
    plat::Ref<Dialog<>> _dialog;
    DataUtils::TypeBack typeBack = DataUtils::TypeBack::DIALOG;
    int indexTabShop = -1;  // the shop tab last opened through ShopTo

    void setCoin();
    void setGem();
    void Show();
    void Hide();
    // Records the dialog (or none) and title key shown, and what the back button returns to.
    void SetDialog(Dialog<>* dialog, const std::string& titleTop, DataUtils::TypeBack tpBack);
    // The home look (unless a mode screen is up), then the home red dots are recomputed.
    void ToHome();
    // Opens the shop on a tab (1 coins, 2 gems) unless that tab was the last one opened.
    void ShopTo(int toTabCoin);

    static void Build(plat::GameObject& root);
};
