/*
 * Shows a scrolling grid of heroes beside one shown hero, and carries out the operations that
 * unlock a hero. showHero points currentInfor at a record of listHeros; the price popup, the
 * purchase and the shop jump work from that pointer and do nothing while it is null. The scroll
 * list pulls its rows through numberOfCells, cellViewSize and cellView, and cellView leaves the
 * filling to the screen's fillRow callback. The static overloads take a hero or a record directly,
 * so they work without a grid.
 */
#include "menus/HeroGrid.h"

#include "core/DataUtils.h"
#include "core/DialogLayout.h"
#include "core/DialogManager.h"
#include "core/InforCharacter.h"
#include "core/MessengeDialog.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/AddAnimatorSpine.h"
#include "menus/HeroRow.h"
#include "menus/TopMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Template.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "rewards/DialogUnlockCharacter.h"
#include "rewards/ResutlsDialog.h"
#include "rewards/SpinManager.h"
#include "services/AdsManager.h"

namespace {

// Truncates toward zero, so 2.9 becomes 2; the record keeps its prices and counters as floats.
int whole(float v) { return static_cast<int>(v); }

// A button whose first child shows a plain text (a number), with an icon beside it.
plat::ui::Button& plainButton(plat::GameObject* parent, const std::string& name, const std::string& icon) {
    plat::GameObject* b = plat::GameObject::createUI(name, parent);
    b->rectTransform()->setSizeDelta({360, 110});
    b->addComponent<plat::ui::Image>("button_normal");
    auto& button = b->addComponent<plat::ui::Button>();
    // Created before the icon, because Build fetches this text as child(0).
    plat::GameObject* txt = plat::GameObject::createUI("txt", b);
    txt->rectTransform()->setSizeDelta({300, 110});
    txt->addComponent<plat::ui::Text>();
    plat::GameObject* picture = plat::GameObject::createUI("icon", b);
    picture->rectTransform()->setAnchoredPosition({-140, 0});
    picture->rectTransform()->setSizeDelta({64, 64});
    // The icon is no raycast target, so a press on it goes to the button.
    picture->addComponent<plat::ui::Image>(icon).setRaycastTarget(false);
    return button;
}

}  // namespace

std::string HeroGrid::typeSprite(UnlockType type) { return "unlock_type_" + std::string(unlockTypeName(type)); }

int HeroGrid::PriceOf(const IndexInformation& record) { return whole(record.valueUnlock); }

// A linear search by id; with duplicates the first record in list order wins.
IndexInformation* HeroGrid::find(CharacterState state) const {
    for (IndexInformation* r : listHeros)
        if (r->id == state) return r;
    return nullptr;
}

// A hero that is not listed still changes state: currentInfor becomes null and the figure is
// hidden, while the stat card keeps its content.
bool HeroGrid::showHero(CharacterState state) {
    currentInfor = find(state);
    AddAnimatorSpine* reveal = nullptr;
    if (plat::SkeletonGraphic* figure = skeletonGraphic.get())
        reveal = figure->gameObject().getComponent<AddAnimatorSpine>();
    // Hidden before the card is filled, so the previous hero's figure does not stand beside the
    // new hero's stats while the new one loads.
    if (reveal) reveal->hide();
    if (!currentInfor) return false;
    if (InforCharacter* card = inforHeros.get()) {
        // The callback can run after this method has returned, so it holds a Ref that may have
        // gone empty and a copy of the id rather than reading currentInfor.
        plat::Ref<AddAnimatorSpine> figureReveal(reveal);
        const CharacterState id = currentInfor->id;
        card->InitCharacter(*currentInfor, {}, true, [figureReveal, id] {
            if (AddAnimatorSpine* r = figureReveal.get()) r->showAnimator(id);
        });
    }
    return true;
}

// Switches one control on and the rest off in a single pass. A null control matches no live
// button, so it empties the area.
void HeroGrid::showOnly(plat::ui::Button* control) {
    for (const auto* b :
         {&btn_unlocked, &btn_coin, &btn_Gems, &btn_watchVideo, &btn_spineUnlocked, &btn_unlockbydailyReward})
        if (plat::ui::Button* button = b->get()) button->gameObject().setActive(button == control);
}

// The type argument alone picks the control, while the price or counter text comes from
// currentInfor. Without a shown hero the control still appears, with its text unchanged. The
// return value tells whether the type was handled, not whether a button is visible.
bool HeroGrid::InitButton(UnlockType type) {
    const IndexInformation* r = currentInfor;
    switch (type) {
        case UnlockType::None:
            showOnly(btn_unlocked.get());
            // The owned control is a label in the shape of a button, so it takes no taps.
            if (auto* b = btn_unlocked.get()) b->setInteractable(false);
            return true;
        case UnlockType::UnlockCoin:
            showOnly(btn_coin.get());
            if (auto* t = txt_Coin.get(); t && r) t->setText(std::to_string(PriceOf(*r)));
            return true;
        case UnlockType::UnlockGems:
            showOnly(btn_Gems.get());
            if (auto* t = txt_Gems.get(); t && r) t->setText(std::to_string(PriceOf(*r)));
            return true;
        case UnlockType::UnlockAds:
            showOnly(btn_watchVideo.get());
            if (auto* l = txt_Watch.get(); l && r) {
                // A record with 1 video watched and a target of 3 passes "1" and "3" to the
                // translated text.
                l->setTerm("WATCHEDVIDEOUNLOCK");
                l->setParameters({{"NUMBERWATCHED", std::to_string(whole(r->numberWatchedAds))},
                                  {"MAXUNLOCK", std::to_string(whole(r->valueUnlock))}});
            }
            return true;
        case UnlockType::UnlockIap:
            // This type has no button in the area, so the area is emptied and the type still
            // counts as handled.
            showOnly(nullptr);
            return true;
        case UnlockType::UnlockBySpin:
            showOnly(btn_spineUnlocked.get());
            if (auto* t = txt_SpinUnlocked.get(); t && r) {
                // A target of 5 with 2 spins used shows a green 2 followed by /5. A target that
                // truncates to 0 has no progress to show, so the general prompt takes its place.
                if (whole(r->valueUnlock) != 0)
                    t->setText("<color=green>" + std::to_string(whole(r->numberUsedSpin)) + "</color> /" +
                               std::to_string(whole(r->valueUnlock)));
                else
                    t->setText(plat::Localization::translate("SPINTOUNLOCK"));
            }
            return true;
        case UnlockType::UnlockByDailyReward:
            showOnly(btn_unlockbydailyReward.get());
            return true;
        default:
            return false;
    }
}

void HeroGrid::reloadGrid(bool fullReload) {
    plat::ui::ScrollList* list = vScroller.get();
    if (!list) return;
    if (fullReload) {
        // The delegate is registered before reloadData, so the list asks this grid for its row
        // count, heights and cells.
        list->setDelegate(this);
        list->reloadData();
    }
    // Runs after a full reload too, so the visible rows are refreshed in both cases.
    list->refreshActiveCellViews();
}

// One entry point serves both currencies, because the record's unlock type decides which wallet is
// compared. Owned heroes and types without a price return before the popup is touched.
void HeroGrid::openPricePopup(int callerId, HeroesSelectedManager* pick) {
    const IndexInformation* r = currentInfor;
    if (!r || r->unlockType == UnlockType::None) return;
    const bool gems = r->unlockType == UnlockType::UnlockGems;
    if (!gems && r->unlockType != UnlockType::UnlockCoin) return;
    ResutlsDialog* popup = ResutlsDialog::Instance();
    if (!popup) return;
    const int price = PriceOf(*r);
    // The popup calls the pick back for its confirm and its go-to-shop.
    if (pick) popup->heroesSelectedManager = pick;
    // A wallet equal to the price is enough: 300 coins against a price of 300 opens the
    // confirmation, 299 the not-enough message.
    if (r->valueUnlock <= static_cast<float>(gems ? DataUtils::Gem.get() : DataUtils::Coin.get())) {
        popup->setCofirm(r->unlockType, static_cast<float>(price), r->name, callerId);
    } else {
        popup->setNotEnough(gems ? "NOTENOUGHGEM" : "NOTENOUGHCOIN", !gems, callerId);
    }
    popup->Show();
}

// The checks that can refuse the purchase come before the first change, so a false result leaves
// the wallet and the record as they were. With 500 coins and a price of 300, the wallet ends at
// 200.
bool HeroGrid::chargeAndUnlock(IndexInformation& record) {
    IndexInformation* r = &record;
    const bool gems = r->unlockType == UnlockType::UnlockGems;
    if (!gems && r->unlockType != UnlockType::UnlockCoin) return false;
    const int price = PriceOf(*r);
    // A reference to the live balance, so the subtraction below is what the top bar and the save
    // calls see.
    int& wallet = gems ? DataUtils::Gem.get() : DataUtils::Coin.get();
    // The price is compared as it stands and charged truncated to a whole amount.
    if (r->valueUnlock > static_cast<float>(wallet)) return false;
    RootManager* root = RootManager::Instance();
    TopMenu* top = TopMenu::Instance();
    // The charge and the unlock are saved together, or neither is.
    Utils::WriteGroup group;
    wallet -= price;
    if (gems) {
        if (root) root->setSpendAchiementGems(price);
        if (top) top->setGem();
        DataUtils::SaveGemAll();
    } else {
        if (root) root->setSpendAchievementCoin(price);
        if (top) top->setCoin();
        DataUtils::SaveCoinAll();
    }
    // Marks the record as owned in memory, which also makes a second call for it return false
    // instead of charging again.
    r->unlockType = UnlockType::None;
    if (root) root->UnlockedCharacter(r->id);
    group.commit();
    return true;
}

// The celebration depends on the charge having succeeded, so a refused purchase shows nothing and
// returns an empty optional.
std::optional<CharacterState> HeroGrid::buyShown() {
    if (!currentInfor) return std::nullopt;
    const CharacterState hero = currentInfor->id;
    if (!chargeAndUnlock()) return std::nullopt;
    celebrate(hero);
    return hero;
}

// Wraps done so that it is dropped when the grid has gone before the video ends. The count and the
// unlock are still recorded then, because the static overload does not depend on the grid.
void HeroGrid::watchVideo(std::function<void(bool unlocked)> done) {
    const IndexInformation* shown = currentInfor;
    if (!shown) return;
    plat::Ref<HeroGrid> self(this);
    watchVideo(shown->id, [self, done = std::move(done)](bool unlocked) {
        if (self.get() && done) done(unlocked);
    });
}

// Nothing is played unless the hero is a video hero at the time of the call. done is not called
// when the request is refused or the video fails, so callers cannot use it to detect the end of an
// attempt.
void HeroGrid::watchVideo(CharacterState hero, std::function<void(bool unlocked)> done) {
    RootManager* owner = RootManager::Instance();
    const IndexInformation* shown = owner ? owner->GetIndexInformation(hero) : nullptr;
    AdsManager* ads = AdsManager::Instance();
    if (!shown || shown->unlockType != UnlockType::UnlockAds || !ads) return;
    ads->WatchVideoAds([hero, done = std::move(done)](bool ok) {
        if (!ok) {
            if (MessengeDialog* box = MessengeDialog::Instance()) {
                box->SetMessenge(plat::Localization::translate("NOTLOADEDAD"), -1, false, false, false);
                box->Show();
            }
            return;
        }
        // The record is looked up again because time has passed since the request. If the hero is
        // no longer a video hero, the video adds nothing to its count.
        RootManager* root = RootManager::Instance();
        IndexInformation* r = root ? root->GetIndexInformation(hero) : nullptr;
        if (!r || r->unlockType != UnlockType::UnlockAds) return;
        const int watched = whole(r->numberWatchedAds) + 1;
        r->numberWatchedAds = static_cast<float>(watched);
        // With a target of 3 and 2 videos stored, this one makes 3 and unlocks the hero. Comparing
        // with >= also covers a count already past the target.
        const bool unlocked = watched >= whole(r->valueUnlock);
        // The new count and a possible unlock go into one write group, committed before done runs,
        // so the callback works after the save.
        Utils::WriteGroup group;
        Utils::SetDataInt(RootManager::kUnlockCountKey, watched, characterStateChild(hero));
        // root needs no check of its own here, since r could be found through it alone.
        if (unlocked) root->UnlockedCharacter(hero);
        group.commit();
        if (done) done(unlocked);
    });
}

// Any locked record is accepted, whatever its unlock type; a null or owned one returns before the
// top menu is changed.
SpinManager* HeroGrid::openSpin(const IndexInformation* record, int backId, bool fromPick) {
    if (!record || record->unlockType == UnlockType::None) return nullptr;
    SpinManager* spin = SpinManager::Instance();
    if (TopMenu* top = TopMenu::Instance()) {
        top->SetDialog(spin, TopMenu::key_SPIN, DataUtils::TypeBack::DIALOG);
        top->idBackWhenHerosPush = backId;
    }
    if (!spin) return nullptr;
    // Set before Show, so the dialog already knows its caller when it opens.
    if (fromPick) spin->isHeroSelected = true;
    spin->Show();
    return spin;
}

void HeroGrid::gotoShop() {
    const IndexInformation* r = currentInfor;
    TopMenu* top = TopMenu::Instance();
    if (!r || !top) return;
    if (r->unlockType == UnlockType::UnlockGems)
        top->ShopTo(2);
    else if (r->unlockType == UnlockType::UnlockCoin)
        top->ShopTo(1);
}

void HeroGrid::celebrate(CharacterState hero) {
    DialogManager* manager = DialogManager::Instance();
    DialogUnlockCharacter* celebration = manager ? manager->unlockCharacter.get() : nullptr;
    if (!celebration) return;
    // The hero is set before Show, so the dialog has it when it opens.
    celebration->characterStateBuy = hero;
    celebration->Show();
}

// Rounds up so that a partly filled last row counts: at five per row, 10 heroes give 2 rows, 12
// give 3 and none give 0. A row size of zero or less is treated as 1 to avoid dividing by zero.
int HeroGrid::numberOfCells(plat::ui::ScrollList&) {
    const int n = static_cast<int>(listHeros.size());
    const int per = numberOfCellsPerRow > 0 ? numberOfCellsPerRow : 1;
    return (n + per - 1) / per;
}

float HeroGrid::cellViewSize(plat::ui::ScrollList&, int) { return rowHeight; }

// dataIndex counts rows, not heroes. A cell that is not a HeroRow goes back to the list unfilled.
plat::ui::ScrollCell* HeroGrid::cellView(plat::ui::ScrollList& list, int dataIndex) {
    if (!rowTemplate) return nullptr;
    plat::ui::ScrollCell* cell = list.getCellView(*rowTemplate);
    auto* row = dynamic_cast<HeroRow*>(cell);
    if (!row) return cell;
    // At five per row, row 2 starts at hero 10 and is named "Cell 10 to 14", even if the list ends
    // earlier.
    const int first = dataIndex * numberOfCellsPerRow;
    row->gameObject().setName("Cell " + std::to_string(first) + " to " +
                              std::to_string(first + numberOfCellsPerRow - 1));
    // The screen supplies the filling because it knows the concrete row type and the grid does
    // not.
    if (fillRow) fillRow(*row, first);
    return cell;
}

// Builds the objects and links them to the grid's references, but binds no taps and loads no rows.
// The screen still has to call bindUnlockArea, set fillRow and call reloadGrid.
HeroGrid& HeroGrid::Build(plat::GameObject& root, const plat::Template* rowTemplate, float rowHeight) {
    auto& grid = root.addComponent<HeroGrid>();
    grid.rowTemplate = rowTemplate;
    grid.rowHeight = rowHeight;

    // The figure and its stat card on the left.
    AddAnimatorSpine& figure = AddAnimatorSpine::Build(&root, "skeletonGraphic", {-560, 60}, {500, 560});
    grid.skeletonGraphic = figure.skeleton;
    grid.inforHeros = &InforCharacter::Build(&root, "inforHeros", {-560, -330}, figure.skeleton.get());

    // The grid on the right, under its heading.
    // The heading sits between the top bar and the grid.
    grid.txt_Unlock = &DialogLayout::label(&root, "txt_Unlock", {300, 395}, "TITLECHOOSECHARACTER", {720, 48});
    plat::GameObject* viewport = plat::GameObject::createUI("vScroller", &root);
    viewport->rectTransform()->setAnchoredPosition({300, 20});
    // The viewport is five rows high: a row height of 137.2 gives 686.
    viewport->rectTransform()->setSizeDelta({720, 5 * rowHeight});
    grid.vScroller = &viewport->addComponent<plat::ui::ScrollList>();

    // The unlock area: one control shows at a time.
    plat::GameObject* area = plat::GameObject::createUI("UnlockArea", &root);
    area->rectTransform()->setAnchoredPosition({120, -420});
    grid.btn_unlocked = &DialogLayout::button(area, "btn_unlocked", {0, 0}, "OWNED", {360, 110});
    grid.btn_coin = &plainButton(area, "btn_coin", "icon_coin");
    // Reading child(0) depends on plainButton creating its text before its icon; changing that
    // order would leave this reference without a text.
    grid.txt_Coin = grid.btn_coin->gameObject().child(0)->getComponent<plat::ui::Text>();
    grid.btn_Gems = &plainButton(area, "btn_Gems", "icon_gem");
    grid.txt_Gems = grid.btn_Gems->gameObject().child(0)->getComponent<plat::ui::Text>();
    grid.btn_watchVideo = &DialogLayout::button(area, "btn_watchVideo", {0, 0}, "WATCHEDVIDEOUNLOCK", {360, 110});
    grid.txt_Watch = grid.btn_watchVideo->gameObject().child(0)->getComponent<plat::LocalizedLabel>();
    grid.btn_spineUnlocked = &plainButton(area, "btn_spineUnlocked", "icon_spin");
    grid.txt_SpinUnlocked = grid.btn_spineUnlocked->gameObject().child(0)->getComponent<plat::ui::Text>();
    grid.btn_unlockbydailyReward =
        &DialogLayout::button(area, "btn_unlockbydailyReward", {0, 0}, "UNLOCKTYPEDAILY", {360, 110});
    // The area starts empty and stays so until InitButton picks a control.
    grid.showOnly(nullptr);
    return grid;
}
