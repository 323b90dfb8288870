/*
 * Runs the login calendar from three saved values: the number of claims, a claimed-today flag and
 * the date of the last claim. GetShowDaily turns them into the answer whether a day can be
 * claimed, and both the button state and Claim rely on it. Claim saves the new values together
 * with the reward, then Reload redraws the slots from the raised count. Build makes the panel
 * inactive, and Show brings it up and redraws it.
 */
#include "rewards/DailyRewardDialog.h"

#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/DialogLayout.h"
#include "core/DialogManager.h"
#include "core/QuestEmpty.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/HomeMenu.h"
#include "menus/HomeScene.h"
#include "menus/TopMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewards/DailyDatabase.h"
#include "rewards/DailyEmpty.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/NotifilecationUI.h"
#include "rewards/ResutlsDialog.h"

namespace {

void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}

// Doubles as the zero-based index of the next day: after 3 claims it is 3, the fourth day; after
// 14 it is 14, which is past kLastIndex.
int claimedSoFar() { return Utils::GetDataInt(DailyRewardDialog::DAILY_REWARD_KEY_INDEX, 0); }

}  // namespace

int DailyRewardDialog::GetShowDaily() {
    const int index = claimedSoFar();
    const std::string saved = Utils::GetString(DAILY_REWARD_KEY_DATE_SAVE, Utils::NowText());
    // Asking has a side effect here: the flag is deleted but the saved date stays, so repeated
    // calls on the new day go on returning 1 until Claim saves a fresh date.
    if (Utils::CheckedTimer(saved)) {
        Utils::DeleteKeyData(DAILY_REWARD_KEY_CLAIM);
        return index <= kLastIndex ? 1 : -1;
    }
    // With no flag saved and days left the answer is 2, which is how a player who never claimed
    // can start: the missing date was replaced by the present time above.
    return index <= kLastIndex && !Utils::isHashkeyData(DAILY_REWARD_KEY_CLAIM) ? 2 : -1;
}

void DailyRewardDialog::onStart() {
    Reload();
    refreshClaimButton();
}

void DailyRewardDialog::refreshClaimButton() {
    if (plat::ui::Button* b = btn_claim.get()) b->setInteractable(GetShowDaily() >= 0);
}

bool DailyRewardDialog::isOpen() const { return gameObject().activeInHierarchy(); }

void DailyRewardDialog::Show() {
    if (TopMenu* top = TopMenu::Instance()) top->Hide();
    gameObject().setActive(true);
    Reload();
    refreshClaimButton();
}

// The states are written into the shared table and then copied into the slots. With 3 claims,
// slots 0 to 2 become CLAIM, slot 3 SELECT and the rest NODE; with 14 there is no SELECT. A slot
// without a record is left as it was.
void DailyRewardDialog::Reload() {
    const int index = claimedSoFar();
    std::vector<DailyObject>* days = dailyDatabase ? &dailyDatabase->dailyObjects : nullptr;
    for (size_t i = 0; i < dailyEmpties.size(); ++i) {
        DailyEmpty* slot = dailyEmpties[i].get();
        if (!slot || !days || i >= days->size()) continue;
        DailyObject& day = (*days)[i];
        const int at = static_cast<int>(i);
        day.IndexClaim = at < index    ? DataUtils::TYPE_CLAIM::CLAIM
                         : at == index ? DataUtils::TYPE_CLAIM::SELECT
                                       : DataUtils::TYPE_CLAIM::NODE;
        slot->InitDaily(day);
    }
}

void DailyRewardDialog::Claim() {
    click();
    const int index = claimedSoFar();
    if (index < 0 || index > kLastIndex) return;
    // Checked again here, so a second tap or a stale button claims nothing, and a day without
    // its record changes no key.
    if (GetShowDaily() < 0) return;
    if (!dailyDatabase || static_cast<size_t>(index) >= dailyDatabase->dailyObjects.size()) return;
    const DailyObject day = dailyDatabase->dailyObjects[static_cast<size_t>(index)];
    RootManager* root = RootManager::Instance();
    // The hero paid depends on the claim index (6 is the 7th claim, 13 the 14th), while the slot
    // draws the record's stateItem. A change of hero in the data therefore needs the same change
    // here.
    const CharacterState hero = index == 6    ? CharacterState::SpidermanForm3
                                : index == 13 ? CharacterState::HulkForm3
                                              : CharacterState::None;
    gameObject().setActive(false);
    {
        // The day, its counter, its hero and the reward it owes are saved together.
        Utils::WriteGroup group;
        // The flag blocks another claim today, and the date lets GetShowDaily lift it on a later
        // day, so the two have to be written together with the raised index.
        Utils::SetDataBool(DAILY_REWARD_KEY_CLAIM, true);
        Utils::SetString(DAILY_REWARD_KEY_DATE_SAVE, Utils::NowText());
        Utils::SetDataInt(DAILY_REWARD_KEY_INDEX, index + 1);
        const std::string login = questTypeName(QuestEmpty::TYPE_QUEST::ACHI_LOGIN_7DAYS);
        Utils::SetDataInt(RootManager::kQuestCounterKey, Utils::GetDataInt(RootManager::kQuestCounterKey, 0, login) + 1,
                          login);
        if (hero != CharacterState::None && root) root->UnlockedCharacter(hero);
        // The currency that is not paid is passed as -1. A day of 50 gems is offered as (-1, 50).
        if (day.typeReward == DataUtils::TYPE_REWARD::COIN)
            ResutlsDialog::offer(ResutlsDialog::TYPE_REWARD_X::REWARD_X3, day.Rewward, -1, "daily");
        else if (day.typeReward == DataUtils::TYPE_REWARD::GEM)
            ResutlsDialog::offer(ResutlsDialog::TYPE_REWARD_X::REWARD_X3, -1, day.Rewward, "daily");
        group.commit();
    }
    Reload();
    if (index == 6 || index == 13)
        if (NotifilecationUI* badges = NotifilecationUI::Instance()) badges->NotifilecationAchivement(true);
    showTopBar();
    if (hero != CharacterState::None) FortuneWheelManager::celebrate(hero);
}

// The home menu restores its whole look when it exists; otherwise the top bar alone is shown.
void DailyRewardDialog::showTopBar() {
    RootManager* root = RootManager::Instance();
    if (HomeMenu* home = root ? root->GetHomeMenu() : nullptr)
        home->restoreHomeLook();
    else if (TopMenu* top = TopMenu::Instance())
        top->Show();
}

void DailyRewardDialog::CloseDaily() {
    click();
    // The top bar that Show hid comes back with the home screen.
    showTopBar();
    // The panel lives for another second, so the button is switched off to take no claim in that
    // time.
    if (plat::ui::Button* b = btn_claim.get()) b->setInteractable(false);
    plat::destroy(&gameObject(), 1.f);
}

// Unlike CloseDaily, this leaves the top bar as it is.
void DailyRewardDialog::Destroy() {
    if (isOpen()) plat::destroy(&gameObject(), 1.f);
}

void DailyRewardDialog::Build(HomeScene& scene) {
    plat::GameObject* panel = DialogLayout::panel(&scene.home->gameObject(), "DailyRewardDialog", "popup_dim");
    panel->setActive(false);
    auto& daily = panel->addComponent<DailyRewardDialog>();
    daily.dailyDatabase = DailyDatabase::current();
    plat::GameObject* box = DialogLayout::panel(panel, "Box", "daily_frame", {1700, 860});
    DialogLayout::label(box, "txt_title", {0, 360}, "DAILYTITLE");
    for (size_t i = 0; i < DailyDatabase::kDays; ++i) {
        plat::GameObject* slot = plat::GameObject::createUI("Day" + std::to_string(i + 1), box);
        const float col = static_cast<float>(i % 7);
        // Two rows of seven, 230 apart. Slot 8 is column 1 of the lower row, at x = -690 + 230 =
        // -460 and y = -130.
        slot->rectTransform()->setAnchoredPosition({-690.f + 230.f * col, i < 7 ? 160.f : -130.f});
        daily.dailyEmpties.emplace_back(&DailyEmpty::Build(*slot));
    }
    // The handlers hold a Ref instead of a bare pointer, so a tap that arrives after the panel is
    // gone does nothing.
    plat::Ref<DailyRewardDialog> self(&daily);
    plat::ui::Button& claim = DialogLayout::button(box, "btn_claim", {0, -350}, "CLAIM", {360, 110});
    claim.onClick.connect([self] {
        if (DailyRewardDialog* d = self.get()) d->Claim();
    });
    daily.btn_claim = &claim;
    DialogLayout::button(box, "btn_close", {760, 360}, "CLOSE", {140, 110}).onClick.connect([self] {
        if (DailyRewardDialog* d = self.get()) d->CloseDaily();
    });
    scene.home->dailyRewardDialog = &daily;
}
