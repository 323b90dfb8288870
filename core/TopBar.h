#pragma once
// What the game state asks of the persistent top bar: redraw the wallet counters, take the home
// look when the dialog stack empties, and the message box's jumps to the hero list and the shop.
// The top bar implements it and registers through ScreenLink<TopBar>.
class TopBar {
public:
    virtual void setCoin() = 0;
    virtual void setGem() = 0;
    virtual void ToHome() = 0;
    // Opens the hero collection over what is shown, titled "Heros".
    virtual void OpenHeroList() = 0;
    // Opens the shop on a tab (1 coins, 2 gems). Over the hero pick screen (overHeroPick) that
    // screen is hidden and the back button brings the hero collection back.
    virtual void OpenShopTab(int tab, bool overHeroPick) = 0;

protected:
    ~TopBar() = default;
};
