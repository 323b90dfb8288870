#pragma once
// The persistent top bar across every menu screen: coins and gems (each a button into the
// shop), the screen title, a back button and a settings button. It also holds the home
// scene's back navigation: what is shown (a dialog or a home canvas), its title key, the back
// index of the current canvas and what to restore after a dialog opened over a hero screen.
// Screens tell it what they show through SetAbstractBehaviour and SetDialog; BackTo undoes
// one step.
#include <string>
#include <vector>

#include "core/DataUtils.h"
#include "core/Dialog.h"
#include "core/Singleton.h"
#include "core/TopBar.h"
#include "platform/core/Ref.h"

class HomeMenu;
class ModeManagerUI;
class TopMenuEmpty;

namespace plat {
class LocalizedLabel;
namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace plat

class TopMenu : public Singleton<TopMenu>, public TopBar {
public:
    // Title keys of the screens, each shown through its localisation term (GetitleShow).
    static inline const std::string key_select = "SELECT MODE";
    static inline const std::string key_home = "HOME";
    static inline const std::string key_Mode = "MODE";
    static inline const std::string key_Map = "MAP";
    static inline const std::string key_HEROSELECT = "Hero Select";
    static inline const std::string key_Tournament = "Tournament";
    static inline const std::string key_ChangHero = "Heros";
    static inline const std::string key_QuestAchivement = "QUEST & ACHIEVEMENT";
    static inline const std::string key_SHOP = "SHOP";
    static inline const std::string key_SPIN = "SPIN";
    static inline const std::string key_VERSUS = "VERSUS";

    // Back indices: what the back button leaves while a home canvas is shown (whenBackNoDialog)
    // and what it restores after a dialog over a hero screen (idBackWhenHerosPush).
    static constexpr int INDEX_HOME = -1;
    static constexpr int INDEX_MODE = 100;
    static constexpr int INDEX_TOURNAMENT = 101;
    static constexpr int INDE_STORY_ONE = 102;
    static constexpr int INDE_STORY_TWO = 103;
    static constexpr int INDE_TOURNAMENT_ONE = 104;
    static constexpr int INDE_TOURNAMENT_HEROBACK = 105;
    static constexpr int INDE_SELECTEDHERO_HEROBACK = 106;
    static constexpr int INDE_HERO_HEROSBACK = 107;
    static constexpr int INDE_HERO_TRAINING = 108;
    static constexpr int INDE_HERO_HEROS_VESUS = 109;
    static constexpr int INDE_HERO_QUEST_TO_HEROS = 110;
    static constexpr int INDE_SHOP_BACK_TO_SPIN = 111;

    // The bar's parts.
    plat::Ref<plat::GameObject> RootTitle;  // the title group, shown and hidden with the back button
    plat::Ref<plat::ui::Text> txt_title;
    plat::Ref<plat::LocalizedLabel> txt_titleTerm;  // the title's term binding
    plat::Ref<plat::ui::Text> txt_Coin;
    plat::Ref<plat::ui::Text> txt_Gem;
    plat::Ref<plat::ui::Button> btn_back;
    plat::Ref<plat::ui::Button> btn_Coin;
    plat::Ref<plat::ui::Button> btn_Gem;
    plat::Ref<plat::ui::Button> btn_setting;
    plat::Ref<plat::ui::CanvasGroup> canvasGroup;

    // The back-navigation state.
    DataUtils::TypeBack typeBack = DataUtils::TypeBack::DIALOG;
    std::string title;
    plat::Ref<HomeMenu> homeMenu;
    plat::Ref<ModeManagerUI> modeManagerUI;
    int whenBackNoDialog = INDEX_HOME;
    int indexTabShop = -1;  // the shop tab last opened through ShopTo
    std::vector<plat::Ref<TopMenuEmpty>> topMenuEmpties;
    plat::Ref<Dialog<>> _dialog;
    int idBackWhenHerosPush = -1;

    // Shown: object active, alpha 1, input on. Hidden: alpha 0, input off, object still active.
    void Show();
    void Hide();
    bool isShown() const;
    void setCoin() override;
    void setGem() override;
    void SetAbstractBehaviour(HomeMenu* home, ModeManagerUI* modeManager, int whenBack);
    void SetDialog(Dialog<>* dialog, const std::string& titleTop, DataUtils::TypeBack tpBack);
    void setTitleTournament(const std::string& tile, bool showBack);
    // The home look (unless a mode screen is up or a fight is on), then the home red dots are
    // recomputed.
    void ToHome() override;
    // Opens the shop on a tab (0 packs, 1 coins, 2 gems, 3 free rewards) unless the shop is
    // open on that tab already.
    void ShopTo(int toTabCoin);
    // The message box's jumps (TopBar): the hero collection, titled "Heros"; a shop tab, over
    // the hero pick screen hiding it so that back brings the collection back.
    void OpenHeroList() override;
    void OpenShopTab(int tab, bool overHeroPick) override;
    // One step back.
    void BackTo();
    // A stacked dialog was closed: the bar takes the look of what is under it (the dialog
    // below, else the screen's marker or the hero screen it was opened over).
    void DialogClosed();
    void setIndexDialog(int idBackWhenHeros) { idBackWhenHerosPush = idBackWhenHeros; }
    // No dialog is open on the stack.
    bool isClearDialog() const;
    // The localisation term of a title key (compared without regard to case); empty for none.
    static std::string GetitleShow(const std::string& keyword);

    // What the label shows now (for a bound term, its words in the current language).
    const std::string& shownTitle() const;
    bool isBackShown() const;

    void Init() override;
    // The bar on the 1920x1080 canvas: counters and their shop buttons on the right, the back
    // button and title on the left, the settings button in the corner.
    static void Build(plat::GameObject& root);

    // The device back key on a screen with no dialog open: it closes a panel dialog of the
    // screen (story level, boosts, locked hero) or does what the back button does.
    void update() override;

protected:
    void onStart() override;

private:
    void showBack(bool on);
    void bindTitle(const std::string& key);
    void plainTitle(const std::string& text);
    void backScene();
    void backDialog();
    void restoreScreen();
    static bool inHomeScene();
    bool closePanelDialog();
    int closedListener_ = -1;
};
