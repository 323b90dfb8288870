/*
 * Runs the bar shared by the screens: title, back button, coin and gem counters, settings.
 * SetDialog records whether Back acts on a dialog or on the screen beneath, and
 * SetAbstractBehaviour records the menus and the back code for the screen case, so opening a
 * screen takes both calls. BackTo then splits on typeBack into backScene, which switches on that
 * code, and backDialog, which closes the top dialog. Closings reported by DialogManager arrive in
 * DialogClosed, which passes the bar to the next dialog or to the visible screen.
 */
#include "menus/TopMenu.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/DialogLayout.h"
#include "core/DialogManager.h"
#include "core/MessengeDialog.h"
#include "core/RootManager.h"
#include "core/ScreenLink.h"
#include "fight/IngameCanvasController.h"
#include "menus/HeroesManager.h"
#include "menus/HomeMenu.h"
#include "menus/ModeManagerUI.h"
#include "menus/TopMenuEmpty.h"
#include "menus/TournamentManagerUI.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneManager.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/ShopManager.h"
#include "services/SettingDialog.h"
namespace {

std::string upper(std::string s) {
    // The cast to unsigned char matters: toupper is undefined for negative values, which bytes of
    // non-ASCII text can be where char is signed. lower does the same.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}

}  // namespace

// Registers the bar and finds its group ahead of onStart, so Show and Hide can already be used;
// onStart repeats the lookup in case this has not run.
void TopMenu::Init() {
    ScreenLink<TopBar>::set(this);
    if (!canvasGroup) canvasGroup = gameObject().getComponent<plat::ui::CanvasGroup>();
}

void TopMenu::onStart() {
    if (!canvasGroup) canvasGroup = gameObject().getComponent<plat::ui::CanvasGroup>();
    title = key_home;
    setCoin();
    setGem();
    plat::Ref<TopMenu> self(this);
    if (auto* b = btn_back.get())
        b->onClick.connect([self] {
            click();
            if (TopMenu* t = self.get()) t->BackTo();
        });
    if (auto* b = btn_Coin.get())
        b->onClick.connect([self] {
            click();
            if (TopMenu* t = self.get()) t->ShopTo(1);
        });
    if (auto* b = btn_Gem.get())
        b->onClick.connect([self] {
            click();
            if (TopMenu* t = self.get()) t->ShopTo(2);
        });
    if (auto* b = btn_setting.get())
        b->onClick.connect([] {
            click();
            // Only shown: the bar keeps the look of the screen under the settings.
            if (SettingDialog* settings = SettingDialog::Instance()) settings->Show();
        });
    showBack(false);
    // Listening here lets the bar follow dialogs that were closed by something other than its own
    // back button.
    if (DialogManager* manager =
            DialogManager::Require("TopMenu: no DialogManager; the loading scene builds it before the top bar starts"))
        closedListener_ = manager->closed.connect([self] {
            if (TopMenu* t = self.get()) t->DialogClosed();
        });
}

// Serves the Back key only while no dialog is stacked: first the panels outside the stack, then
// the screen itself. The key is consumed only when it was used here, so other listeners can still
// take it otherwise.
void TopMenu::update() {
    if (!plat::ui::BackKey::wentDown() || !isClearDialog()) return;
    if (closePanelDialog()) {
        plat::ui::BackKey::consume();
        return;
    }
    // The key follows the same limits as the button on the bar: the bar visible, its back button
    // on and its group accepting input.
    if (typeBack != DataUtils::TypeBack::SCENE || !isShown() || !isBackShown()) return;
    if (const plat::ui::CanvasGroup* g = canvasGroup.get(); g && !g->interactable()) return;
    // Only on a screen that keeps a back button (select mode, a mode panel); the bare home
    // canvas has the quit panel.
    const bool marked = std::any_of(topMenuEmpties.begin(), topMenuEmpties.end(), [](const plat::Ref<TopMenuEmpty>& m) {
        // Being active is not enough, because a screen faded out through its canvas group stays
        // active; the effective alpha rules that out.
        const TopMenuEmpty* e = m.get();
        return e && e->showBack && e->gameObject().activeInHierarchy() &&
               plat::ui::CanvasGroup::effectiveAlpha(e->gameObject()) > 0;
    });
    if (!marked) return;
    plat::ui::BackKey::consume();
    click();
    BackTo();
}

// Closes the first open panel of the three and tells whether there was one, so one key press
// closes one panel. Emitting its close button's onClick runs the same handlers as a tap; a panel
// without a usable close button is simply switched off.
bool TopMenu::closePanelDialog() {
    DialogManager* manager = DialogManager::Instance();
    if (!manager) return false;
    for (const plat::Ref<plat::GameObject>& ref :
         {manager->unlockCharacterVersus, manager->dialogPowerUp, manager->resultStoryDialog}) {
        plat::GameObject* panel = ref.get();
        if (!panel || !panel->activeInHierarchy()) continue;
        std::vector<plat::ui::Button*> buttons;
        panel->getComponentsInChildren<plat::ui::Button>(buttons);
        for (plat::ui::Button* b : buttons) {
            const std::string& name = b->gameObject().name();
            if ((name == "btn_Close" || name == "btn_close") && b->isInteractable()) {
                b->onClick.emit();
                return true;
            }
        }
        panel->setActive(false);
        return true;
    }
    return false;
}

void TopMenu::Show() {
    gameObject().setActive(true);
    if (auto* g = canvasGroup.get()) {
        g->setAlpha(1);
        g->setInteractable(true);
        g->setBlocksRaycasts(true);
    }
}

// Fades the bar out but leaves its object active, so update goes on running. Input is switched off
// as well, since an invisible group would otherwise still catch taps.
void TopMenu::Hide() {
    if (auto* g = canvasGroup.get()) {
        g->setAlpha(0);
        g->setInteractable(false);
        g->setBlocksRaycasts(false);
    }
}

// Covers both ways of being hidden, an inactive object and an alpha of 0. Without a group, an
// active object counts as shown.
bool TopMenu::isShown() const {
    const plat::ui::CanvasGroup* g = canvasGroup.get();
    return gameObject().activeInHierarchy() && (!g || g->alpha() > 0);
}

void TopMenu::setCoin() {
    if (auto* t = txt_Coin.get()) {
        t->setText(std::to_string(DataUtils::Coin.get()));
        plat::Log::info("TEXT COIN: ", t->text());
    }
}

void TopMenu::setGem() {
    if (auto* t = txt_Gem.get()) {
        t->setText(std::to_string(DataUtils::Gem.get()));
        plat::Log::info("TEXT GEM: ", t->text());
    }
}

void TopMenu::showBack(bool on) {
    if (auto* b = btn_back.get()) b->gameObject().setActive(on);
    if (auto* r = RootTitle.get()) r->setActive(on);
}

bool TopMenu::isBackShown() const {
    const auto* b = btn_back.get();
    // Asks for the button's own switch, whatever the state of the bar above it; update tests
    // isShown separately.
    return b && b->gameObject().activeSelf();
}

const std::string& TopMenu::shownTitle() const {
    // Static, so the returned reference stays valid when there is no title text.
    static const std::string none;
    const auto* t = txt_title.get();
    return t ? t->text() : none;
}

// The localized label is preferred and receives the term; with only a plain text, the term itself
// is written. A key that GetitleShow does not know gives an empty term and blanks the title.
void TopMenu::bindTitle(const std::string& key) {
    const std::string term = GetitleShow(key);
    if (auto* label = txt_titleTerm.get()) {
        if (term.empty())
            label->setText("");
        else
            label->setTerm(term);
    } else if (auto* t = txt_title.get()) {
        t->setText(term);
    }
}

void TopMenu::plainTitle(const std::string& text) {
    if (auto* label = txt_titleTerm.get())
        label->setText(text);
    else if (auto* t = txt_title.get())
        t->setText(text);
}

// Upper and lower case are treated alike, and a key outside the table returns an empty string.
// key_home is not listed, which is why ToHome writes it through plainTitle.
std::string TopMenu::GetitleShow(const std::string& keyword) {
    struct Entry {
        const std::string& key;
        const char* term;
    };
    static const Entry table[] = {{key_select, "TITLESELECTMODE"},
                                  {key_Mode, "TITLESELECTMODE"},
                                  {key_Map, "TITLESTORY"},
                                  {key_HEROSELECT, "TITLEHERO"},
                                  {key_Tournament, "TITLETOURNAMENT"},
                                  {key_ChangHero, "TITLEHERO"},
                                  {key_QuestAchivement, "TITLEACHIANDQUEST"},
                                  {key_SHOP, "TITLESHOP"},
                                  {key_SPIN, "TITLESPIN"},
                                  {key_VERSUS, "TITLEVERSUS"}};
    const std::string wanted = lower(keyword);
    for (const Entry& e : table)
        if (lower(e.key) == wanted) return e.term;
    return {};
}

// Only stores the values; they take effect when Back is pressed on a screen. The manager may be
// null for most codes, as backScene uses it for INDE_STORY_TWO alone.
void TopMenu::SetAbstractBehaviour(HomeMenu* home, ModeManagerUI* modeManager, int whenBack) {
    homeMenu = home;
    modeManagerUI = modeManager;
    whenBackNoDialog = whenBack;
}

// The SCENE step comes last, so a screen ends up with the bar and its back button shown even if
// the dialog branch hid them. With a null dialog and the DIALOG type, only the stored state and
// the title change and the visibility stays as it was.
void TopMenu::SetDialog(Dialog<>* dialog, const std::string& titleTop, DataUtils::TypeBack tpBack) {
    _dialog = dialog;
    title = titleTop;
    typeBack = tpBack;
    if (dialog) {
        // A dialog without a back button hides the whole bar.
        showBack(dialog->isButtonBack);
        if (dialog->isButtonBack)
            Show();
        else
            Hide();
    }
    bindTitle(titleTop);
    if (tpBack == DataUtils::TypeBack::SCENE) {
        showBack(true);
        Show();
    }
}

// Leaves typeBack and _dialog alone, so Back goes on acting on whatever was set before.
void TopMenu::setTitleTournament(const std::string& tile, bool showBackButton) {
    title = tile;
    bindTitle(tile);
    if (showBackButton)
        Show();
    else
        Hide();
    showBack(showBackButton);
}

// The name is compared in capitals, so Home, home and HOME all match anywhere within it.
bool TopMenu::inHomeScene() {
    return upper(plat::SceneManager::current().activeScene().name).find("HOME") != std::string::npos;
}

void TopMenu::ToHome() {
    // A fight hides the bar: a dialog closed over it (the settings from the pause panel)
    // leaves the bar hidden there.
    const bool inFight = Base::IngameCanvasController::Instance() != nullptr;
    // On select mode the bar keeps its title and back button. A caller that really leaves select
    // mode must therefore change title first, as selectModeToHome does.
    if (!inFight && title != key_Mode && title != key_select) {
        title = key_home;
        plainTitle(key_home);
        Show();
        showBack(false);
    }
    if (RootManager* root = RootManager::Instance()) root->NotificationChecked();
}

void TopMenu::ShopTo(int toTabCoin) {
    ShopManager* shop = ShopManager::Instance();
    // Nothing to do only while the shop is really open on that tab (however it was closed).
    const bool alreadyThere =
        shop ? shop->gameObject().activeInHierarchy() && shop->currentTab == toTabCoin : toTabCoin == indexTabShop;
    if (alreadyThere) return;
    SetDialog(shop, key_SHOP, DataUtils::TypeBack::DIALOG);
    // Remembered for the case where there is no shop object to ask for its tab; BackTo resets it
    // to -1.
    indexTabShop = toTabCoin;
    if (!shop) return;
    shop->setTab(toTabCoin);
    // A shop that is already open only changes its tab and is not shown a second time.
    if (!shop->gameObject().activeSelf()) shop->Show();
}

void TopMenu::OpenHeroList() {
    SetDialog(HeroesManager::Instance(), key_ChangHero, DataUtils::TypeBack::DIALOG);
    if (HeroesManager* heroes = HeroesManager::Instance()) heroes->Show();
}

void TopMenu::OpenShopTab(int tab, bool overHeroPick) {
    if (overHeroPick) {
        // The hero pick screen is left behind, hidden: the back button brings the hero list back.
        if (const std::function<void()>& hide = MessengeDialog::hideHeroPick.get()) hide();
        idBackWhenHerosPush = INDE_SHOP_BACK_TO_SPIN;
        SetDialog(HeroesManager::Instance(), key_SPIN, DataUtils::TypeBack::DIALOG);
    } else {
        // Drops a code left from an earlier visit, which restoreScreen would otherwise act on once
        // the shop is closed.
        idBackWhenHerosPush = -1;
    }
    ShopTo(tab);
}

bool TopMenu::isClearDialog() const {
    DialogManager* manager = DialogManager::Instance();
    // Without a manager there can be no stacked dialog, so that counts as clear.
    return !manager || manager->GetTopDialog() == nullptr;
}

void TopMenu::BackTo() {
    // Forgets the shop tab, so the same tab can be asked for again after going back.
    indexTabShop = -1;
    if (typeBack == DataUtils::TypeBack::SCENE)
        backScene();
    else
        backDialog();
}

// Leaves the current screen by the code its opener stored. The early returns leave everything in
// place, and left stays false when no case applied, so the panels outside the stack are hidden
// only after a screen was really left.
void TopMenu::backScene() {
    HomeMenu* home = homeMenu.get();
    bool left = false;  // a panel of the mode canvas or select mode was left
    auto selectModeToHome = [&] {
        if (home) home->BackSelectModeToHome();
        // From home a further Back should look for a dialog, not for a screen. The title is
        // changed before ToHome, which would skip its reset while it still named select mode.
        typeBack = DataUtils::TypeBack::DIALOG;
        title = key_home;
        ToHome();
        left = true;
    };
    switch (whenBackNoDialog) {
        case 1:
        case 2:
            // Select mode was opened from a quest: home, then the quest dialog on its daily tab.
            selectModeToHome();
            // The quest code is used up by this one Back, so the next one does not open the quest
            // dialog again.
            whenBackNoDialog = INDEX_HOME;
            if (home) home->showQuest(true);
            break;
        case INDEX_TOURNAMENT:
            if (title != key_ChangHero && title != key_Tournament) return;
            if (home) home->BackModeToSelectMode();
            // A failed tournament is deleted only when its screen is left, and clearing the flag
            // keeps a later Back from deleting a new one.
            if (TournamentManagerUI::isFailedTournament) {
                if (RootManager* root = RootManager::Instance()) root->DeleteTournament();
                TournamentManagerUI::isFailedTournament = false;
            }
            left = true;
            break;
        case INDE_STORY_ONE:
            if (!home) return;
            home->BackModeToSelectMode();
            left = true;
            break;
        case INDE_STORY_TWO:
            // The hero change was opened from the map, so this puts the map's title and panel
            // back. INDEX_HOME then leaves the next Back to the title check further down.
            SetDialog(nullptr, key_Map, DataUtils::TypeBack::SCENE);
            if (home) home->showMode();
            if (ModeManagerUI* modes = modeManagerUI.get()) modes->showMode();
            whenBackNoDialog = INDEX_HOME;
            left = true;
            break;
        case INDE_TOURNAMENT_ONE:
            if (home) home->BackModeToSelectMode();
            whenBackNoDialog = INDEX_HOME;
            left = true;
            break;
        case INDEX_HOME: {
            // Several screens share INDEX_HOME, so the title tells which one is open: select mode
            // goes home and the four listed titles go back to select mode. A title such as Map is
            // compared as MAP, and any other title does nothing.
            const std::string shown = upper(title);
            if (shown == upper(key_select)) {
                selectModeToHome();
            } else if (shown == "MAP" || shown == "HEROS" || shown == "VERSUS" || shown == "HERO SELECT") {
                if (home) home->BackModeToSelectMode();
                left = true;
            }
            break;
        }
        default:
            return;
    }
    // The panel dialogs that live outside the stack (story level, boost, locked hero) belong
    // to the panel just left.
    if (left)
        if (DialogManager* manager = DialogManager::Instance()) manager->HidePanelDialogs();
}

void TopMenu::backDialog() {
    DialogManager* manager = DialogManager::Instance();
    // Asks the stack again, because dialogs may have opened or closed since _dialog was stored.
    // With none open, the home scene resets the bar and other scenes are left alone.
    _dialog = manager ? manager->GetTopDialog() : nullptr;
    Dialog<>* closing = _dialog.get();
    if (!closing) {
        if (inHomeScene()) ToHome();
        return;
    }
    // A stacked dialog closes through the stack, which tells DialogClosed; another is only
    // closed, and the bar follows at once.
    if (closing->usingAddStack) {
        closing->OnBackPressed();
    } else {
        closing->Close();
        DialogClosed();
    }
    _dialog = nullptr;
}

// The dialog now on top decides what happens: one with a back button takes over the bar
// completely, one marked showAlone changes only the title, and any other leaves the bar as it is.
// With none left, the screen beneath takes over.
void TopMenu::DialogClosed() {
    DialogManager* manager = DialogManager::Instance();
    Dialog<>* next = manager ? manager->GetTopDialog() : nullptr;
    _dialog = nullptr;
    if (!next) {
        restoreScreen();
        return;
    }
    // The dialog below is on top again; one that shows the bar takes it back with its title.
    if (next->isButtonBack) {
        SetDialog(next, next->title, DataUtils::TypeBack::DIALOG);
    } else if (next->showAlone) {
        // bindTitle would blank a title that has no term, so such a title is written as plain
        // text.
        if (GetitleShow(next->title).empty())
            plainTitle(next->title);
        else
            bindTitle(next->title);
    }
    // What was opened over the hero collection or the quest dialog is gone: they are back.
    if (idBackWhenHerosPush == INDE_HERO_HEROSBACK || idBackWhenHerosPush == INDE_HERO_QUEST_TO_HEROS)
        idBackWhenHerosPush = -1;
}

void TopMenu::restoreScreen() {
    // The screen under the dialogs: the last visible marker gives its title and back button.
    for (const plat::Ref<TopMenuEmpty>& marker : topMenuEmpties) {
        // The loop does not stop at a match; each later one overwrites the title, which is how the
        // last marker wins. If none matches, the bar is not touched here.
        TopMenuEmpty* m = marker.get();
        if (!m || !m->gameObject().activeInHierarchy() || !m->showBack) continue;
        showBack(true);
        SetDialog(nullptr, m->nameTopMenu, DataUtils::TypeBack::SCENE);
    }
    // Runs after the markers, so these two codes override the title a marker has just set.
    switch (idBackWhenHerosPush) {
        case INDE_SELECTEDHERO_HEROBACK:
            SetDialog(nullptr, key_ChangHero, DataUtils::TypeBack::SCENE);
            break;
        case INDE_HERO_HEROS_VESUS:
            SetDialog(nullptr, key_VERSUS, DataUtils::TypeBack::SCENE);
            break;
        default:
            break;
    }
    // Nothing is stacked: no dialog is left to come back to.
    idBackWhenHerosPush = -1;
}

void TopMenu::Build(plat::GameObject& root) {
    // The sorting order of 100 draws the bar over canvases with a lower one.
    root.addComponent<plat::ui::Canvas>().setSortingOrder(100);
    root.rectTransform()->setSizeDelta({1920, 1080});
    auto& group = root.addComponent<plat::ui::CanvasGroup>();
    auto& menu = root.addComponent<TopMenu>();
    menu.canvasGroup = &group;

    // A strip along the top edge; it takes no touches, so the screen below stays pressable.
    plat::GameObject* bar = DialogLayout::panel(&root, "Bar", "top_strip_panel", {1920, 120});
    bar->rectTransform()->setAnchoredPosition({0, 480});
    bar->getComponent<plat::ui::Image>()->setRaycastTarget(false);

    plat::ui::Button& back = DialogLayout::button(bar, "btn_back", {-850, 0}, "BACK", {180, 90});
    back.gameObject().getComponent<plat::ui::Image>()->setSprite("button_back");
    menu.btn_back = &back;

    plat::GameObject* titleRoot = plat::GameObject::createUI("RootTitle", bar);
    titleRoot->rectTransform()->setAnchoredPosition({-480, 0});
    titleRoot->rectTransform()->setSizeDelta({520, 100});
    menu.RootTitle = titleRoot;
    plat::LocalizedLabel& titleLabel = DialogLayout::label(titleRoot, "txt_title", {0, 0}, "", {520, 100});
    menu.txt_titleTerm = &titleLabel;
    // Both components are kept: the localized label takes terms, while shownTitle reads the text
    // itself.
    menu.txt_title = titleLabel.gameObject().getComponent<plat::ui::Text>();

    // Fills the given text reference itself and returns the button, so one call sets up both
    // halves of a counter. The shown 0 stays until onStart writes the real amounts.
    auto counter = [bar](const char* name, const char* icon, float x, plat::Ref<plat::ui::Text>& text) {
        plat::ui::Button& button = DialogLayout::button(bar, name, {x, 0}, "", {300, 90});
        button.gameObject().getComponent<plat::ui::Image>()->setSprite("counter_frame");
        plat::GameObject* picture = plat::GameObject::createUI("icon", &button.gameObject());
        picture->rectTransform()->setAnchoredPosition({-115, 0});
        picture->rectTransform()->setSizeDelta({80, 80});
        picture->addComponent<plat::ui::Image>(icon).setRaycastTarget(false);
        // name + 4 skips the four characters of btn_, so btn_Coin gives txt_Coin; a name passed
        // here needs that prefix.
        plat::ui::Text& shown =
            DialogLayout::text(&button.gameObject(), std::string("txt_") + (name + 4), {30, 0}, "0", {200, 80});
        text = &shown;
        return &button;
    };
    menu.btn_Coin = counter("btn_Coin", "icon_coin", 190, menu.txt_Coin);
    menu.btn_Gem = counter("btn_Gem", "icon_gem", 520, menu.txt_Gem);

    plat::ui::Button& setting = DialogLayout::button(bar, "btn_setting", {845, 0}, "BTNSETTINGS", {190, 90});
    setting.gameObject().getComponent<plat::ui::Image>()->setSprite("button_setting");
    menu.btn_setting = &setting;

    // The back button and the title start hidden together, as on home, and showBack later switches
    // both.
    back.gameObject().setActive(false);
    titleRoot->setActive(false);
}
