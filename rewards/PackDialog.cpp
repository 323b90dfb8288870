/*
 * Shows the packs the player can still take, one per page, and grants the one on screen. SetData
 * is the way in: it keeps the completion action, rebuilds the page list, finds the pack's page and
 * refreshes the picture, texts and buttons. ButtonNext turns a page by calling SetData with the
 * neighbouring pack. currentPage is an index into newPack or -1; with -1 only the removeads pack
 * can still be claimed. GrantPack closes the dialog, grants the pack and then runs the completion
 * action.
 */
#include "rewards/PackDialog.h"

#include "core/AnimationDialogEffector.h"
#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/DialogLayout.h"
#include "core/NumberText.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/PackGrants.h"

namespace {
using Pack = LocalPriceInapp::KEY_INAPP;

void setShown(const plat::Ref<plat::ui::Button>& b, bool on) {
    if (auto* button = b.get()) button->gameObject().setActive(on);
}

void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}
}  // namespace

// Copies the records in database order, so newPack stays a list of its own until the next SetData.
std::vector<ShopEmpties> PackDialog::NewListPackage() {
    std::vector<ShopEmpties> pages;
    for (const ShopEmpties& r : ShopDatabase::current().shopEmpties) {
        // This pack never becomes a page; SetData fetches its record straight from the database.
        if (r.type_inap == Pack::removeads) continue;
        const std::string child = LocalPriceInapp::child(r.type_inap);
        // Both flags are stored per pack, under the pack's child name, and either one is enough to
        // leave it out.
        if (Utils::GetDataBool(RootManager::kPackTakenKey, false, child) ||
            Utils::GetDataBool(RootManager::kPackHiddenKey, false, child))
            continue;
        pages.push_back(r);
    }
    return pages;
}

int PackDialog::GetIndex(Pack typeInap) const {
    for (size_t i = 0; i < newPack.size(); ++i)
        if (newPack[i].type_inap == typeInap) return static_cast<int>(i);
    // No page: the pack was taken or hidden, is not in the database, or is removeads.
    return -1;
}

bool PackDialog::hasPackShown() const { return currentPage >= 0 || key_inapp == Pack::removeads; }

void PackDialog::showRecord(const ShopEmpties* record) {
    // A null record hides the title holder and the sale badge and blanks the texts.
    if (auto* holder = rootTxtTitleUnlock.get()) holder->setActive(record != nullptr);
    if (auto* sale = _RootSale.get()) sale->setActive(record && record->valueSale > 0);
    if (!record) {
        if (auto* t = txt_name.get()) t->setText("");
        if (auto* t = txt_titleUnlock.get()) t->setText("");
        return;
    }
    // Only the number is passed in, and the label's localised text supplies the words around it. A
    // valueSale of 30 shows the badge with 30; 0 hides the badge and leaves the label untouched.
    if (record->valueSale > 0)
        if (auto* l = txt_saleOf.get()) l->setParameter("SALEVALUE", NumberText::plain(record->valueSale));
    if (auto* img = bg.get()) img->setSprite(record->avatar);
    // The language is read at each fill, so a change of language takes effect with the next
    // SetData.
    const bool vi = DataUtils::typeLaguage.get() == DataUtils::LAGUAGE::VI;
    if (auto* t = txt_name.get()) t->setText(vi ? record->nameViPack : record->namePack);
    if (auto* t = txt_titleUnlock.get()) t->setText(vi ? record->desViPack : record->desPack);
}

void PackDialog::refreshButtons() {
    const int count = static_cast<int>(newPack.size());
    // btn_preview is the way back. With three packs, page 0 shows only next, page 1 shows both and
    // page 2 shows only back; at -1 both are hidden.
    setShown(btn_preview, currentPage > 0);
    setShown(btn_next, currentPage >= 0 && currentPage < count - 1);
    if (auto* b = btn_claim.get()) b->setInteractable(hasPackShown());
}

void PackDialog::SetData(Pack pack, std::function<void()> onCompleted) {
    OnCompleted = std::move(onCompleted);
    key_inapp = pack;
    // Rebuilding drops packs taken since the last call. pack was passed by value, so it survives
    // this assignment even when ButtonNext read it from the old list.
    newPack = NewListPackage();
    // Searched by pack type and not carried over as a number, because the rebuilt list may be
    // shorter than the one before.
    currentPage = GetIndex(pack);
    if (currentPage >= 0)
        showRecord(&newPack[static_cast<size_t>(currentPage)]);
    else
        showRecord(pack == Pack::removeads ? ShopDatabase::current().Find(pack) : nullptr);
    refreshButtons();
}

void PackDialog::ButtonNext(bool isNext) {
    click();
    const int count = static_cast<int>(newPack.size());
    // Without a page there are no neighbours to turn to.
    if (currentPage < 0) return;
    const int page = isNext ? currentPage + 1 : currentPage - 1;
    // The pages do not wrap round: with three packs, next on page 2 would give 3 and is ignored.
    if (page < 0 || page >= count) return;
    // A page turn keeps the opener's completion action for the pack finally taken.
    SetData(newPack[static_cast<size_t>(page)].type_inap, std::move(OnCompleted));
}

void PackDialog::GrantPack() {
    if (!hasPackShown()) return;
    // The pack and its name are copied before the dialog closes, so the grant does not depend on
    // what closing does to the dialog's fields. For removeads, which has no page, the name stays
    // empty.
    const Pack pack = key_inapp;
    std::string shownName;
    if (currentPage >= 0) {
        const ShopEmpties& r = newPack[static_cast<size_t>(currentPage)];
        shownName = DataUtils::typeLaguage.get() == DataUtils::LAGUAGE::VI ? r.nameViPack : r.namePack;
    }
    OnBackPressed();
    PackGrants::Grant(pack, PackGrants::Road::PackOffer, shownName);
    // The action is moved out and the member cleared before the call, so it runs at most once, and
    // an action that opens this dialog again with SetData keeps the new action it sets. The
    // explicit null is needed because a moved-from std::function has no guaranteed state.
    std::function<void()> done = std::move(OnCompleted);
    OnCompleted = nullptr;
    if (done) done();
}

void PackDialog::Build(plat::GameObject& root) {
    auto& group = root.addComponent<plat::ui::CanvasGroup>();
    root.addComponent<AnimationDialogEffector>().canvasGroup = &group;
    auto& dialog = root.addComponent<PackDialog>();
    dialog.usingAddStack = true;
    dialog.usingBack = true;
    plat::GameObject* panel = DialogLayout::panel(&root, "Panel", "popup_dim");
    plat::GameObject* picture = plat::GameObject::createUI("bg", panel);
    picture->rectTransform()->setSizeDelta({900, 500});
    picture->rectTransform()->setAnchoredPosition({0, 120});
    dialog.bg = &picture->addComponent<plat::ui::Image>("pack_picture");
    dialog.txt_name = &DialogLayout::text(panel, "txt_name", {0, 420});
    plat::GameObject* holder = plat::GameObject::createUI("rootTxtTitleUnlock", panel);
    holder->rectTransform()->setAnchoredPosition({0, -200});
    dialog.rootTxtTitleUnlock = holder;
    // The text is a child of the holder, so showRecord hides both with one switch; the sale label
    // sits in its badge the same way.
    dialog.txt_titleUnlock = &DialogLayout::text(holder, "txt_titleUnlock", {0, 0});
    plat::GameObject* sale = plat::GameObject::createUI("_RootSale", panel);
    sale->rectTransform()->setAnchoredPosition({380, 330});
    sale->rectTransform()->setSizeDelta({130, 130});
    sale->addComponent<plat::ui::Image>("badge_sale");
    dialog._RootSale = sale;
    // The percentage keeps inside the round badge.
    dialog.txt_saleOf = &DialogLayout::label(sale, "txt_saleOf", {0, 0}, "SALEOF", {88, 50});
    dialog.btn_claim = &DialogLayout::button(panel, "btn_claim", {0, -380}, "TAKEPACK");
    dialog.btn_close = &DialogLayout::button(panel, "btn_close", {820, 420}, "CLOSE", {140, 110});
    dialog.btn_next = &DialogLayout::button(panel, "btn_next", {700, 120}, "NEXT", {140, 110});
    dialog.btn_preview = &DialogLayout::button(panel, "btn_preview", {-700, 120}, "PREVIOUS", {140, 110});
    plat::Ref<PackDialog> self(&dialog);
    // The click sound is played here because GrantPack does not play it. The two page buttons
    // below leave it out, since ButtonNext plays it itself.
    dialog.btn_claim->onClick.connect([self] {
        click();
        if (PackDialog* d = self.get()) d->GrantPack();
    });
    dialog.btn_close->onClick.connect([self] {
        click();
        if (PackDialog* d = self.get()) d->OnBackPressed();
    });
    dialog.btn_next->onClick.connect([self] {
        if (PackDialog* d = self.get()) d->ButtonNext(true);
    });
    dialog.btn_preview->onClick.connect([self] {
        if (PackDialog* d = self.get()) d->ButtonNext(false);
    });
}
