/*
 * Assembles the home scene's object tree under an inactive canvas and activates it as the last
 * step. Build makes the HomeMenu object with its three canvases and the overlay, then runs the
 * three private steps, which fill HomeMenu's references as they go. buildHomeCanvas has to come
 * before buildBadges, because the dots are pinned to the buttons it stores. The builders in
 * kScreens then run in table order on the same HomeScene, which is a local of Build and gone once
 * it returns, so a builder must not keep a pointer to it.
 */
#include "menus/HomeScene.h"

#include <string>
#include <string_view>

#include "core/DialogLayout.h"
#include "core/ExitGameDialog.h"
#include "core/LocalPriceInapp.h"
#include "menus/HomeMenu.h"
#include "menus/ModeManagerUI.h"
#include "menus/ReloadUtils.h"
#include "menus/SelectModeUI.h"
#include "menus/TopMenu.h"
#include "menus/TopMenuEmpty.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "rewards/DailyRewardDialog.h"
#include "rewards/NotifilecationUI.h"
#include "rewards/ShopDatabase.h"
#include "services/MarketingOrder.h"

namespace {

// Every screen that hangs on the home scene, built in this order once the home screen exists.
// A new screen adds one line here (docs/menus.md, "Adding a screen").
constexpr HomeScene::Builder kScreens[] = {
    &ModeManagerUI::Build,  // before mode selection, whose Next opens its panels
    &SelectModeUI::Build,
    &DailyRewardDialog::Build,  // over the home canvas
    &MarketingOrder::Build,     // the interface hide switch (F9 in the window)
};

// Build reads the CanvasGroup added here back with getComponent and hands it to HomeMenu, so each
// of the three canvases needs one. The result is a plain pointer to an object that hangs under
// parent.
plat::GameObject* fullCanvas(const char* name, plat::GameObject* parent) {
    plat::GameObject* g = plat::GameObject::createUI(name, parent);
    g->rectTransform()->setSizeDelta({1920, 1080});
    g->addComponent<plat::ui::CanvasGroup>();
    return g;
}

// The default size suits the side columns: centres 160 apart with a height of 130 leave gaps of
// 30. The sprite is set on the Image that DialogLayout::button must have put on the button, as it
// is used without a null check.
plat::Ref<plat::ui::Button> homeButton(plat::GameObject* parent, const char* name, plat::Vector2 at, const char* term,
                                       const std::string& sprite, plat::Vector2 size = {300, 130}) {
    plat::ui::Button& b = DialogLayout::button(parent, name, at, term, size);
    b.gameObject().getComponent<plat::ui::Image>()->setSprite(sprite);
    return &b;
}

}  // namespace

// The span views a constant array with static lifetime, so callers may keep it.
std::span<const HomeScene::Builder> HomeScene::screens() { return kScreens; }

void HomeScene::Build() {
    HomeScene scene;
    scene.canvas = plat::GameObject::createUI("Canvas");
    scene.canvas->setActive(false);
    scene.canvas->rectTransform()->setSizeDelta({1920, 1080});
    scene.canvas->addComponent<plat::ui::Canvas>(0);

    plat::GameObject* homeObject = plat::GameObject::createUI("HomeMenu", scene.canvas);
    homeObject->rectTransform()->setSizeDelta({1920, 1080});
    homeObject->setTag(HomeMenu::kTag);
    scene.home = &homeObject->addComponent<HomeMenu>();
    scene.homeCanvas = fullCanvas("HomeCanvas", homeObject);
    scene.selectModeCanvas = fullCanvas("SelectModeCanvas", homeObject);
    scene.modeCanvas = fullCanvas("ModeCanvas", homeObject);
    scene.home->homeCanvas = scene.homeCanvas->getComponent<plat::ui::CanvasGroup>();
    scene.home->selectModeCanvas = scene.selectModeCanvas->getComponent<plat::ui::CanvasGroup>();
    scene.home->modeCanvas = scene.modeCanvas->getComponent<plat::ui::CanvasGroup>();
    scene.overlay = plat::GameObject::createUI("Overlay", scene.canvas);
    scene.overlay->rectTransform()->setSizeDelta({1920, 1080});
    // Order 160 against 0 on the main canvas: a panel that has to cover the top bar belongs here
    // and not under the main canvas.
    scene.overlay->addComponent<plat::ui::Canvas>(160);

    scene.buildHomeCanvas();
    scene.buildBadges();
    scene.buildQuitPanel();
    for (Builder build : screens()) build(scene);
    // Comes last because the components rely on references that the steps above fill in. Panels
    // switched off on their own, such as the quit panel, stay hidden through this call.
    scene.canvas->setActive(true);
}

void HomeScene::buildHomeCanvas() {
    HomeMenu& h = *home;
    plat::GameObject* background = DialogLayout::panel(homeCanvas, "Background", "home_background");
    // The background fills the canvas and must not take taps itself.
    background->getComponent<plat::ui::Image>()->setRaycastTarget(false);

    // Left column: heroes, shop, spin, free rewards; right column: quests, achievements, gift,
    // ad removal; the play button at the bottom centre; the pack offers across the middle.
    h.btn_heros = homeButton(homeCanvas, "btn_heros", {-760, 260}, "BTNHEROS", "button_collection");
    h.btn_shop = homeButton(homeCanvas, "btn_shop", {-760, 100}, "BTNSHOP", "button_shop");
    h.btn_spin = homeButton(homeCanvas, "btn_spin", {-760, -60}, "BTNSPIN", "button_spin");
    h.btn_reward = homeButton(homeCanvas, "btn_reward", {-760, -220}, "BTNFREEREWARD", "button_reward");
    h.btn_quest = homeButton(homeCanvas, "btn_quest", {760, 260}, "BTNQUEST", "button_quest");
    h.btn_achiment = homeButton(homeCanvas, "btn_achiment", {760, 100}, "BTNACHIEVEMENT", "button_achievement");
    h.btn_gift = homeButton(homeCanvas, "btn_gift", {760, -60}, "BTNGIFT", "button_gift");
    h.btn_removeads = homeButton(homeCanvas, "btn_removeads", {760, -220}, "BTNREMOVEADS", "button_removeads");
    h.btn_start = homeButton(homeCanvas, "btn_start", {0, -380}, "BTNPLAY", "button_play", {480, 160});

    // Each offer: a frame, the picture of what it holds and the pack's name.
    using Pack = LocalPriceInapp::KEY_INAPP;
    // pack is the key for both the shop record and HomeMenu's list, term is the caption, and
    // picture is the fallback art as well as the mark of a hero pack.
    struct Offer {
        Pack pack;
        const char* term;
        const char* picture;
    };
    // Row order is the order on screen from left to right and the order of packOffers.
    const Offer offers[] = {{Pack::Megaheros_pack, "PACK_MEGAHEROS", "pack_hero_avatar"},
                            {Pack::convenit_pack, "PACK_CONVENIT", "pack_coin_icon"},
                            {Pack::Spooder_pack, "PACK_SPOODER", "pack_hero_avatar"},
                            {Pack::Steelman_pack, "PACK_STEELMAN", "pack_hero_avatar"}};
    // The row is centred on zero: centres at -465, -155, 155 and 465, with cells 280 wide and so
    // 30 apart. The outer edges reach 605 while the side buttons begin at 610, so a fifth cell
    // does not fit without a new size or step.
    float x = -465;
    for (const Offer& offer : offers) {
        const std::string child = LocalPriceInapp::child(offer.pack);
        plat::ui::Button& cell = DialogLayout::button(homeCanvas, "pack_" + child, {x, 120}, offer.term, {280, 300});
        cell.gameObject().getComponent<plat::ui::Image>()->setSprite("pack_offer_frame");
        // Relies on the button's first child being its caption. It moves down to cover -140 to
        // -80, which leaves 20 free below the picture, whose lower edge is at -60.
        cell.gameObject().child(0)->rectTransform()->setAnchoredPosition({0, -110});
        cell.gameObject().child(0)->rectTransform()->setSizeDelta({260, 60});
        plat::GameObject* picture = plat::GameObject::createUI("picture", &cell.gameObject());
        picture->rectTransform()->setAnchoredPosition({0, 30});
        picture->rectTransform()->setSizeDelta({180, 180});
        // A hero pack shows its own hero (the pack's picture); the others their own art.
        const ShopEmpties* record = ShopDatabase::current().Find(offer.pack);
        // The comparison is on the text of the picture name, not on the pointer. A hero pack
        // without a shop record, or with an empty avatar, keeps the general picture from the
        // table. The record is tested before its avatar is read, and the next line reads the
        // avatar only when hero is true.
        const bool hero = std::string_view(offer.picture) == "pack_hero_avatar" && record && !record->avatar.empty();
        picture->addComponent<plat::ui::Image>(hero ? record->avatar : offer.picture).setRaycastTarget(false);
        // HomeMenu finds an offer by its pack when hiding it, so the pack is stored beside the
        // cell and its button.
        h.packOffers.push_back({offer.pack, &cell.gameObject(), &cell});
        x += 310;
    }

    // The offers are brought up to date whenever the home canvas comes back.
    homeCanvas->addComponent<ReloadUtils>().homeMenu = &h;

    // Select mode keeps its back button under a dialog.
    auto& marker = selectModeCanvas->addComponent<TopMenuEmpty>();
    // The marker sits on the canvas and is also listed in HomeMenu's topMenuEmpties; the mode
    // panels add theirs to the same list later, from their own builder.
    marker.showBack = true;
    marker.nameTopMenu = TopMenu::key_select;
    h.topMenuEmpties.emplace_back(&marker);
}

void HomeScene::buildBadges() {
    HomeMenu& h = *home;
    plat::GameObject* holder = plat::GameObject::createUI("Badges", homeCanvas);
    // Build attaches the component to the holder, so it can be fetched only after this call, and
    // it is then used without a null check.
    NotifilecationUI::Build(*holder);
    auto& badges = *holder->getComponent<NotifilecationUI>();
    h.notifilecationUI = &badges;
    badges.btn_Gift = h.btn_gift;
    badges.btn_removeAds = h.btn_removeads;
    // Each dot sits on the top right corner of its button.
    auto pin = [](const plat::Ref<plat::GameObject>& dot, const plat::Ref<plat::ui::Button>& button) {
        // A missing dot or button is skipped, so one absent badge does not stop the rest.
        plat::GameObject* d = dot.get();
        plat::ui::Button* b = button.get();
        if (!d || !b) return;
        // The dot becomes a child of its button and from then on moves and hides with it. The
        // position is set after the move because it is relative to the new parent.
        d->setParent(&b->gameObject(), false);
        const plat::Vector2 size = b->gameObject().rectTransform()->sizeDelta();
        // Half the size less 14 on both axes: a 300 by 130 button puts its dot at (136, 51).
        d->rectTransform()->setAnchoredPosition({size.x / 2 - 14, size.y / 2 - 14});
    };
    pin(badges.noti_Achivement, h.btn_achiment);
    pin(badges.noti_Quest, h.btn_quest);
    pin(badges.noti_Shop, h.btn_shop);
    pin(badges.noti_Spin, h.btn_spin);
    pin(badges.noti_WatchVideo, h.btn_reward);
    pin(badges.noti_Gift, h.btn_gift);
    pin(badges.noti_RemoveAds, h.btn_removeads);
    pin(badges.noti_Heros, h.btn_heros);
}

void HomeScene::buildQuitPanel() {
    plat::GameObject* panel = DialogLayout::panel(overlay, "ExitGameDialog", "popup_dim");
    auto& dialog = panel->addComponent<ExitGameDialog>();
    plat::GameObject* box = DialogLayout::panel(panel, "Box", "popup_frame", {900, 500});
    DialogLayout::label(box, "txt_quit", {0, 90}, "QUITGAME");
    // The handlers capture this Ref by value and check it at each tap, so a tap after the dialog
    // is gone does nothing.
    plat::Ref<ExitGameDialog> ref(&dialog);
    DialogLayout::button(box, "btn_yes", {-200, -120}, "YES").onClick.connect([ref] {
        if (ExitGameDialog* d = ref.get()) d->Yes();
    });
    DialogLayout::button(box, "btn_no", {200, -120}, "NO").onClick.connect([ref] {
        if (ExitGameDialog* d = ref.get()) d->No();
    });
    // Switched off before Build activates the canvas, otherwise the quit question would be on
    // screen from the start.
    panel->setActive(false);
    home->exitGameDialog = panel;
}
