/*
 * Registers the game's templates by resource path and its scenes by name, and builds the loading
 * scene with the services that stay for the whole session. registerTemplates() has to run before
 * the loading scene is built, because copyOf() and buildDialogManager() find their templates
 * through plat::Resources, and the fly effects and notifications use settings it reads into
 * file-level variables. registerScenes() only stores builders, which run when a scene is loaded.
 * Within buildLoading() the order counts too: the top bar must exist before the dialog manager,
 * which ties its currency counters to the fly effects.
 */
#include "app/GameScenes.h"

#include <optional>

#include "core/AudioManager.h"
#include "core/DialogControl.h"
#include "core/DialogManager.h"
#include "core/FlyEffectSettings.h"
#include "core/GameTables.h"
#include "core/InformationDictionary.h"
#include "core/InternetDialog.h"
#include "core/LanguageManager.h"
#include "core/LoadingDialog.h"
#include "core/LoadingScene.h"
#include "core/MessengeDialog.h"
#include "core/QuestData.h"
#include "core/RootManager.h"
#include "core/RoyalCollectingController.h"
#include "core/RoyalItemDisplayer.h"
#include "fight/BackgroundCatalogue.h"
#include "fight/BackgroundInGameManager.h"
#include "fight/EffectCatalogue.h"
#include "fight/FightScene.h"
#include "fight/IngameCanvasController.h"
#include "fight/ObjectPoolerManager.h"
#include "fight/ResultPanels.h"
#include "fight/TutorialScene.h"
#include "menus/AddAnimatorSpine.h"
#include "menus/HeroesManager.h"
#include "menus/HeroesSelectedManager.h"
#include "menus/HomeScene.h"
#include "menus/TopMenu.h"
#include "menus/VersusManagerUI.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/DialogUnlockCharacter.h"
#include "rewards/GiftOnlyHomeDialog.h"
#include "rewards/PackDialog.h"
#include "rewards/QuestManager.h"
#include "rewards/RemoveAdsDialog.h"
#include "rewards/ResutlsDialog.h"
#include "rewards/RewardPackUnlock.h"
#include "rewards/ShopManager.h"
#include "rewards/SpinManager.h"
#include "services/AdsManager.h"
#include "services/HandleFireBase.h"
#include "services/PlayCloudDataManager.h"
#include "services/RateDialog.h"
#include "services/SampleNotificationController.h"
#include "services/SettingDialog.h"
#include "skills/CombatantBuilder.h"

namespace GameScenes {
namespace {
constexpr const char* kLoadingDialogPath = "LoadingDialog/LoadingDialog";
constexpr const char* kTopMenuPath = "TopMenu/TopMenu";
constexpr const char* kAudioManagerPath = "AudioManager/AudioManager";
// The popups of the dialog stack, one row each: its resource path and its builder. The dialog
// manager copies them at start-up in this order (docs/menus.md, "Adding a popup").
struct Popup {
    // The path is the key shared by registerTemplates() and buildDialogManager().
    const char* path;
    const char* name;
    void (*build)(plat::GameObject&);
};
// One table feeds both the registration and the dialog manager's list, so a new row here is enough
// for a popup to be registered and copied.
constexpr Popup kPopups[] = {
    {"DialogManager/QuestManager", "QuestManager", QuestManager::Build},
    {"DialogManager/SettingDialog", "SettingDialog", SettingDialog::Build},
    {"DialogManager/ShopManager", "ShopManager", ShopManager::Build},
    {"DialogManager/SpinManager", "SpinManager", SpinManager::Build},
    {"DialogManager/ResutlsDialog", "ResutlsDialog", ResutlsDialog::Build},
    {"DialogManager/RateDialog", "RateDialog", RateDialog::Build},
    {"DialogManager/InternetDialog", "InternetDialog", InternetDialog::Build},
    {"DialogManager/HeroesManager", "HeroesManager", HeroesManager::Build},
    {"DialogManager/PackDialog", "PackDialog", PackDialog::Build},
    {"DialogManager/DialogControl", "DialogControl", DialogControl::Build},
    {"DialogManager/RewardPackUnlock", "RewardPackUnlock", RewardPackUnlock::Build},
    {"DialogManager/MessengeDialog", "MessengeDialog", MessengeDialog::Build},
    {"DialogManager/RemoveAdsDialog", "RemoveAdsDialog", RemoveAdsDialog::Build},
    {"DialogManager/GiftOnlyHomeDialog", "GiftOnlyHomeDialog", GiftOnlyHomeDialog::Build},
};
// Kept out of kPopups because this dialog is not put in the manager's template list:
// buildDialogManager() instantiates it directly on its own layer.
constexpr const char* kUnlockCharacterPath = "DialogManager/DialogUnlockCharacter";
constexpr const char* kCoinIconPath = "RoyalCollecting/CoinIcon";
constexpr const char* kGemIconPath = "RoyalCollecting/GemIcon";

// The fly-effect tunables, read with the templates (once per process).
std::optional<FlyEffectSettings> gFlySettings;
// The notification plan, read with the templates.
std::optional<NotificationData> gNotificationPlan;
// The listeners the registration puts on the tables' first indexing and on the first lookup of
// a combatant; a second registration in the same process replaces them rather than adding others.
plat::ProcessStatic<int> gTablesListener{0};
// 0 stands for no listener connected yet, so the first registration skips the disconnect.
plat::ProcessStatic<int> gCombatantsListener{0};

// The looks of SelectedButton: 0 normal or claimable, 1 selected, 2 go to, 3 locked, 4 claim,
// 5 done or dimmed.
// 3 and 4 are the Fight button's looks, ready and not ready (hero pick, versus select).
const std::vector<std::string> kButtonLooks{"button_normal", "button_selected", "button_goto",
                                            "button_claim",  "button_locked",   "button_done"};

// Gives null when nothing is registered under the path, so a caller that uses the copy has to
// check it.
plat::GameObject* copyOf(const char* path) {
    const plat::Template* tpl = plat::Resources::load(path);
    return tpl ? plat::instantiate(*tpl) : nullptr;
}

// Builds the coin or gem controller on a child object of root, with two audio sources on objects
// of their own. Without fly settings the controller is still returned, but not configured.
plat::Ref<RoyalCollectingController> addFlyEffect(plat::GameObject& root, bool isCoin) {
    plat::GameObject* holder = plat::GameObject::create(isCoin ? "RoyalCollectingCoin" : "RoyalCollectingGems", &root);
    auto& controller = holder->addComponent<RoyalCollectingController>();
    controller.itemPrefab = plat::Resources::load(isCoin ? kCoinIconPath : kGemIconPath);
    for (int i = 0; i < 2; ++i)
        controller._audioSource.emplace_back(
            &plat::GameObject::create("source", holder)->addComponent<plat::AudioSource>());
    if (gFlySettings) gFlySettings->configure(controller, isCoin);
    return &controller;
}

// A counter of the top bar becomes the target of a currency's icons.
plat::Transform* flyTarget(const plat::Ref<plat::ui::Text>& counter, bool isCoin) {
    plat::ui::Text* text = counter.get();
    if (!text) return nullptr;
    auto& displayer = text->gameObject().addComponent<RoyalItemDisplayer>();
    displayer._itemDisplay = text;
    if (gFlySettings) displayer.nameItem = isCoin ? gFlySettings->coin.nameItem : gFlySettings->gem.nameItem;
    return &text->gameObject().transform();
}

// The order decides how layers stack: dialogs at 50 lie under the top bar, those at 150 over it,
// and the celebration at 160 over both.
plat::GameObject* canvasLayer(const char* name, plat::GameObject* parent, int order) {
    plat::GameObject* layer = plat::GameObject::createUI(name, parent);
    layer->addComponent<plat::ui::Canvas>(order);
    layer->rectTransform()->setSizeDelta({1920, 1080});
    return layer;
}

// The dialog manager with its two dialog layers (under and over the top bar), the fly start
// points and the ad-wait overlay.
void buildDialogManager() {
    plat::GameObject* object = plat::GameObject::createUI("DialogManager");
    // Kept inactive until the fields below are filled, because the manager copies dialogTemplates
    // when it starts up; activated earlier, it would find the list empty.
    object->setActive(false);
    auto& manager = object->addComponent<DialogManager>();
    plat::GameObject* under = canvasLayer("DialogsUnderTopBar", object, 50);
    plat::GameObject* over = canvasLayer("DialogsOverTopBar", object, 150);
    manager.parentHaveTopbar = under;
    manager.parentNoHaveTopbar = over;
    // Keeps the order of kPopups, which is also the order of the copies.
    for (const Popup& popup : kPopups) manager.dialogTemplates.push_back(plat::Resources::load(popup.path));

    manager.posPostionCoin = &plat::GameObject::createUI("PopCoin", over)->transform();
    manager.posPostionGem = &plat::GameObject::createUI("PopGem", over)->transform();
    // Without a top bar the dialogs are still built, but the two counter targets are not set.
    if (TopMenu* top = TopMenu::Require("DialogManager: no TopMenu; the loading scene copies it before the dialogs")) {
        manager.itemDisplayerCoin = flyTarget(top->txt_Coin, true);
        manager.itemDiasplayerGem = flyTarget(top->txt_Gem, false);
    }

    plat::GameObject* overlay = plat::GameObject::createUI("AdLoading", over);
    overlay->rectTransform()->setSizeDelta({1920, 1080});
    overlay->addComponent<plat::ui::Image>("ad_loading");
    plat::GameObject* close = plat::GameObject::createUI("btn_x", overlay);
    close->rectTransform()->setAnchoredPosition({860, 440});
    close->addComponent<plat::ui::Image>("button_close");
    manager.btn_x = &close->addComponent<plat::ui::Button>();
    // The close button is a child of the overlay, so it is hidden and shown together with it.
    overlay->setActive(false);
    manager.adLoading = overlay;

    // Activation starts the manager, so everything its start-up reads must be set above this line.
    // unlockCharacter is filled only afterwards and cannot be relied on during start-up.
    object->setActive(true);
    // The celebration goes over every dialog, on a layer of its own.
    if (const plat::Template* tpl = plat::Resources::load(kUnlockCharacterPath))
        if (plat::GameObject* celebration = plat::instantiate(*tpl, canvasLayer("Celebration", object, 160)))
            manager.unlockCharacter = celebration->getComponent<DialogUnlockCharacter>();
}

// The first scene: the persistent services, then the loading bar.
void buildLoading() {
    GameTables& tables = GameTables::current();
    plat::GameObject* rootObject = plat::GameObject::create("RootManager");
    // As with the dialog manager, the tables are handed over while the object is inactive, so
    // RootManager does not start up before it has them.
    rootObject->setActive(false);
    auto& root = rootObject->addComponent<RootManager>();
    root.charactor = tables.charactor.get();
    root.storyData = tables.storyData;
    root.modeData = tables.modeData.get();
    root.nameStory = tables.nameStory;
    root.questData = QuestData::current().get();
    root.sprButton = kButtonLooks;
    // RegisterFigures() takes the table by reference, so a missing table has to be skipped here.
    if (tables.charactor) AddAnimatorSpine::RegisterFigures(*tables.charactor);
    rootObject->setActive(true);

    plat::GameObject::create("LanguageManager")->addComponent<LanguageManager>();
    copyOf(kAudioManagerPath);
    // These are added after RootManager has been activated, so its start-up runs before either fly
    // effect is assigned.
    root.royalCollectingCoin = addFlyEffect(*rootObject, true);
    root.royalCollectingGems = addFlyEffect(*rootObject, false);
    plat::GameObject::create("HandleFireBase")->addComponent<HandleFireBase>();
    plat::GameObject::create("AdsManager")->addComponent<AdsManager>();
    plat::GameObject::create("PlayCloudDataManager")->addComponent<PlayCloudDataManager>();
    // If no plan has been read, an empty NotificationData is assigned instead of reading an empty
    // optional.
    plat::GameObject::create("Notifications")->addComponent<SampleNotificationController>().notificationData =
        gNotificationPlan ? *gNotificationPlan : NotificationData{};
    Information::InformationDictionary::Instance();
    copyOf(kTopMenuPath);
    // The bar is copied now because buildDialogManager() needs its coin and gem counters, but it
    // is hidden while the game loads.
    if (TopMenu* top = TopMenu::Require("the loading scene: the TopMenu template made no TopMenu")) top->Hide();
    buildDialogManager();

    // Copied before the LoadingScene component is made so that its dialog can be handed over; if
    // the copy fails, loadingDialog is left unset.
    plat::GameObject* overlay = copyOf(kLoadingDialogPath);
    auto& scene = plat::GameObject::create("LoadingScene")->addComponent<LoadingScene>();
    if (overlay) scene.loadingDialog = overlay->getComponent<LoadingDialog>();
}

// The first-run tutorial: the fight scene set up by the hub as the tutorial fight, with the
// lessons' own screen.
void buildTutorial() { TutorialScene::Build(); }

// The result panels are built onto the canvas hub, so FightScene::Build() has to come first; with
// no hub there are no panels.
void buildInGame() {
    FightScene::Build();
    if (Base::IngameCanvasController* hub = Base::IngameCanvasController::Instance()) ResultPanels::Build(*hub);
}
}  // namespace

// Fills plat::Resources and connects the two table listeners. It can run again in the same
// process: each listener's old connection is dropped before the new one is made, so a signal does
// not run the same work twice.
void registerTemplates() {
    plat::Resources::add(kLoadingDialogPath, plat::Template("LoadingDialog", LoadingDialog::Build));
    plat::Resources::add(kTopMenuPath, plat::Template::makeUi("TopMenu", TopMenu::Build));
    plat::Resources::add(kAudioManagerPath, plat::Template("AudioManager", AudioManager::Build));
    // Uses the same path strings that buildDialogManager() loads later.
    for (const Popup& popup : kPopups)
        plat::Resources::add(popup.path, plat::Template::makeUi(popup.name, popup.build));
    HeroesManager::registerTemplates();
    HeroesSelectedManager::registerTemplates();
    VersusManagerUI::registerTemplates();
    QuestManager::registerTemplates();
    plat::Resources::add(kUnlockCharacterPath,
                         plat::Template::makeUi("DialogUnlockCharacter", DialogUnlockCharacter::Build));
    // Read before the icon templates below, which are made from these settings; addFlyEffect() and
    // flyTarget() use them again when the loading scene is built.
    gFlySettings = FlyEffectSettings::fromContent();
    gNotificationPlan = NotificationData::fromContent();
    plat::Resources::add(kCoinIconPath, gFlySettings->iconTemplate(true));
    plat::Resources::add(kGemIconPath, gFlySettings->iconTemplate(false));
    // Every combatant with its own skill script, when the first fight looks one up.
    if (gCombatantsListener != 0)
        Information::InformationDictionary::onCombatantsNeeded->disconnect(gCombatantsListener);
    // Puts off the combatant templates until one is needed, so registration itself does not build
    // them. The returned number is kept for the disconnect above.
    gCombatantsListener = Information::InformationDictionary::onCombatantsNeeded->connect(
        [] { Base::CombatantBuilder::registerTemplates(); });
    FightScene::registerTemplates();
    TutorialScene::registerTemplates();
    Information::registerTemplates();
    EffectCatalogue::registerOnFirstUse();
    BackgroundCatalogue::registerAll();
    // The first indexing of the tables also brings up the backgrounds and the shared effect pools.
    if (gTablesListener != 0) Information::InformationDictionary::onTablesLoaded->disconnect(gTablesListener);
    // The two managers are looked up when the signal fires, not now, so they need not exist at
    // registration. One that is missing at that moment is skipped and the other still loads its
    // data.
    gTablesListener = Information::InformationDictionary::onTablesLoaded->connect([] {
        if (auto* backgrounds = Base::BackgroundInGameManager::Instance()) backgrounds->LoadData();
        if (auto* pools = Other::PoolerManager::ObjectPoolerManager::Instance()) pools->LoadData();
    });
}

// No scene is built here. The names are what callers load and compare: EveryScreenWalk waits until
// the active scene is called kInGameName, then loads kHomeName to return.
void registerScenes(plat::SceneManager& scenes) {
    scenes.registerScene("Loading", buildLoading);
    scenes.registerScene(kHomeName, HomeScene::Build);
    scenes.registerScene("Tutorial", buildTutorial);
    scenes.registerScene(kInGameName, buildInGame);
}

}  // namespace GameScenes
