/*
 * Runs the dialog with the daily quest and achievement tabs. SetQuest picks the tab and finds the
 * complete-all record; Show fills the two row lists, copies the stored counters into them, sorts
 * them and reloads both scroll lists. The lists ask this class for their cells, and the rows send
 * presses back to OnClickedItem. That either leads the player to the quest or saves the claim
 * together with its reward, then draws the rows again. Counters, claimed flags and tiers live in
 * the store; the records hold only working copies of the counters.
 */
#include "rewards/QuestManager.h"

#include <algorithm>

#include "core/AnimationDialogEffector.h"
#include "core/AudioManager.h"
#include "core/DialogLayout.h"
#include "core/QuestData.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/HeroesManager.h"
#include "menus/HomeMenu.h"
#include "menus/TopMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "rewards/QuestCell.h"
#include "rewards/QuestView.h"
#include "rewards/ResutlsDialog.h"
#include "rewards/SpinManager.h"
#include "rewards/TabShopButton.h"

namespace {

using Quest = QuestEmpty::TYPE_QUEST;
constexpr const char* kCellPath = "QuestManager/QuestCell";
// The eight daily quests the complete-all row counts.
constexpr Quest kCountOrder[] = {Quest::QUEST_JOIN_TOURAMENT_ONCE, Quest::QUEST_SPEND_SOME,
                                 Quest::QUEST_SPIN_3TIME,          Quest::QUEST_VERSUS_EASY,
                                 Quest::QUEST_VERSUS_HARD,         Quest::QUEST_VERSUS_NORMAL,
                                 Quest::QUEST_WIN_VERSUS_ONCE,     Quest::QUEST_WIN_VERSUS_TWICE};

void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}

// The counter is a child of one shared key named after the quest; a quest with no counter yet
// counts as 0.
int storedCounter(Quest kind) { return Utils::GetDataInt(RootManager::kQuestCounterKey, 0, questTypeName(kind)); }
bool claimed(Quest kind) { return Utils::isHashkeyData(questTypeName(kind), RootManager::kClaimedChild); }

// The reward of the last item of that type, or -1 for none.
int lastReward(const QuestEmpty& row, RewardEmpty::TypeReward type) {
    int amount = -1;
    for (const QuestChild& item : row.rewardEmpties)
        if (item.type == type) amount = item.reward;
    return amount;
}

// A tab is hidden by making it transparent and deaf to input, not by deactivating it, so Show can
// reload the list of the hidden tab too. All three settings are needed: with alpha alone, an
// unseen tab lying over the other would still catch its taps.
void setGroup(plat::ui::CanvasGroup* g, bool on) {
    if (!g) return;
    g->setAlpha(on ? 1.f : 0.f);
    g->setInteractable(on);
    g->setBlocksRaycasts(on);
}

void tabLook(TabShopButton* tab, plat::ui::Text* title, bool selected) {
    if (tab) {
        if (selected)
            tab->TabSelected();
        else
            tab->TabUnSelected();
    }
    Utils::SetTextColor(title, selected ? "#FFFFFF" : "#445B81");
}

}  // namespace

QuestData* QuestManager::table() const {
    RootManager* root = RootManager::Instance();
    return root ? root->questData : nullptr;
}

// The home screen is looked up again whenever the kept Ref is empty, so the dialog can outlive one
// home screen and find the next.
HomeMenu* QuestManager::findHome() {
    if (!homeMenu.get())
        if (RootManager* root = RootManager::Instance()) homeMenu = plat::Ref<HomeMenu>(root->GetHomeMenu());
    return homeMenu.get();
}

void QuestManager::onCreate() {
    Dialog<QuestManager>::onCreate();
    // The base class may have marked this object for destruction; the set-up below is then
    // skipped.
    if (gameObject().destroying()) return;
    // registerTemplates must have added this path before the dialog is created. Without a prefab,
    // cellView returns null and no rows appear.
    cellViewPrefab = plat::Resources::load(kCellPath);
    if (RootManager* root = RootManager::Instance()) spButton = root->sprButton;
    auto find = [&](const char* path) { return gameObject().findChild(path); };
    auto button = [&](const char* path) {
        plat::GameObject* o = find(path);
        return plat::Ref<plat::ui::Button>(o ? o->getComponent<plat::ui::Button>() : nullptr);
    };
    auto group = [&](const char* path) {
        plat::GameObject* o = find(path);
        return plat::Ref<plat::ui::CanvasGroup>(o ? o->getComponent<plat::ui::CanvasGroup>() : nullptr);
    };
    auto list = [&](const char* path) {
        plat::GameObject* o = find(path);
        return plat::Ref<plat::ui::ScrollList>(o ? o->getComponent<plat::ui::ScrollList>() : nullptr);
    };
    auto tab = [&](const char* path) {
        plat::GameObject* o = find(path);
        return plat::Ref<TabShopButton>(o ? o->getComponent<TabShopButton>() : nullptr);
    };
    TabQuest = tab("Panel/TabQuest");
    TabAchiment = tab("Panel/TabAchiment");
    if (plat::GameObject* t = find("Panel/TabQuest/txt")) txt_quest = t->getComponent<plat::ui::Text>();
    if (plat::GameObject* t = find("Panel/TabAchiment/txt")) txt_achiment = t->getComponent<plat::ui::Text>();
    Cont_Quest = group("Panel/Cont_Quest");
    Cont_Achiment = group("Panel/Cont_Achiment");
    scrollerQuest = list("Panel/Cont_Quest/scrollerQuest");
    scrollerAchinament = list("Panel/Cont_Achiment/scrollerAchinament");
    if (plat::GameObject* v = find("Panel/Cont_Quest/itemQuestView"))
        itemQuestView = plat::Ref<QuestView>(v->getComponent<QuestView>());
    if (plat::ui::Button* close = button("Panel/btn_Close").get()) {
        plat::Ref<QuestManager> self(this);
        close->onClick.connect([self] {
            if (QuestManager* d = self.get()) d->OnBackPressed();
        });
    }
}

void QuestManager::SetQuest(bool isQuestConnect) {
    isQuest = isQuestConnect;
    QuestData* data = table();
    // The complete-all quest must stay the last daily record in the table, since position alone
    // identifies it here and Show leaves that same record out of the rows. The pointer goes into
    // the table's vector, so the vector must not grow or shrink while the dialog uses it.
    itemQuest01 = data && !data->questEmpties.empty() ? &data->questEmpties.back() : nullptr;
    // SetQuest can run for each opening. Connecting again would make one tap run its handler
    // several times.
    if (!tabsBound_) {
        tabsBound_ = true;
        plat::Ref<QuestManager> self(this);
        if (plat::ui::Button* tab = TabQuest.get() ? TabQuest->GetButton() : nullptr)
            tab->onClick.connect([self] {
                QuestManager* d = self.get();
                if (!d) return;
                click();
                d->Select(true);
                d->ReloadQuest();
            });
        if (plat::ui::Button* tab = TabAchiment.get() ? TabAchiment->GetButton() : nullptr)
            tab->onClick.connect([self] {
                QuestManager* d = self.get();
                if (!d) return;
                click();
                d->Select(false);
                d->ReloadAchinament();
            });
    }
    findHome();
    Select(isQuestConnect);
    if (plat::ui::ScrollList* l = scrollerQuest.get()) l->refreshActiveCellViews();
    if (plat::ui::ScrollList* l = scrollerAchinament.get()) l->refreshActiveCellViews();
}

void QuestManager::Show() {
    Dialog<QuestManager>::Show();
    QuestData* data = table();
    questEmpties.clear();
    achimemtEmpties.clear();
    if (data) {
        const size_t daily = data->questEmpties.size();
        // With 9 daily records, the first 8 become rows and the ninth goes to the complete-all
        // view. The test for an empty table matters because size_t 0 - 1 would wrap to a huge
        // count.
        questEmpties = QuestData::CopyList(data->questEmpties, 0, daily > 0 ? daily - 1 : 0);
        achimemtEmpties = QuestData::CopyList(data->achivementEmpties, 0, data->achivementEmpties.size());
    }
    // The counters have to be in the records before the reloads, since the daily sort and the
    // drawing of rows read currentQuest.
    initUpdateData();
    ReloadQuest();
    ReloadAchinament();
}

void QuestManager::Close() {
    Dialog<QuestManager>::Close();
    // The action is taken out and the member cleared before it runs. It therefore runs once per
    // closing, and if it opens this dialog again and sets a new action, that one is not wiped. The
    // explicit nullptr is needed because a moved-from std::function has an unspecified state.
    std::function<void()> done = std::move(OnCompleteClose);
    OnCompleteClose = nullptr;
    if (done) done();
}

void QuestManager::Select(bool isQ) {
    isQuest = isQ;
    tabLook(TabQuest.get(), txt_quest.get(), isQ);
    tabLook(TabAchiment.get(), txt_achiment.get(), !isQ);
    setGroup(Cont_Quest.get(), isQ);
    setGroup(Cont_Achiment.get(), !isQ);
    if (plat::ui::ScrollList* l = (isQ ? scrollerQuest : scrollerAchinament).get()) l->refreshActiveCellViews();
}

void QuestManager::drawCompleteAll() {
    QuestView* view = itemQuestView.get();
    if (!view) return;
    view->gameObject().setActive(true);
    // This quest's count comes from the claimed flags of the others: with 5 of the 8 claimed it
    // shows 5.
    if (itemQuest01) itemQuest01->currentQuest = CountCompleteQuest();
    view->setData(spButton, itemQuest01, false, this);
}

void QuestManager::ReloadQuest() {
    plat::ui::ScrollList* list = scrollerQuest.get();
    if (!list || !table()) return;
    SortDataOrderByDescending(questEmpties);
    drawCompleteAll();
    // The delegate is set before the reload because the list gets its row count, row size and
    // cells from it.
    list->setDelegate(this);
    list->reloadData(0);
}

void QuestManager::ReloadAchinament() {
    SortDataOrderByDescendingAchivement(achimemtEmpties);
    if (plat::ui::ScrollList* list = scrollerAchinament.get()) {
        list->setDelegate(this);
        list->reloadData(0);
    }
}

void QuestManager::RefreshAllCellView() {
    initUpdateData();
    // Only the selected tab is sorted and drawn again; pressing the other tab reloads that list.
    if (isQuest) {
        SortDataOrderByDescending(questEmpties);
        drawCompleteAll();
        if (plat::ui::ScrollList* l = scrollerQuest.get()) l->refreshActiveCellViews();
    } else {
        SortDataOrderByDescendingAchivement(achimemtEmpties);
        if (plat::ui::ScrollList* l = scrollerAchinament.get()) l->refreshActiveCellViews();
    }
}

// Overwrites whatever the records held, including the cap QuestCell puts on the login achievement.
// Show and RefreshAllCellView call it before they sort.
void QuestManager::initUpdateData() {
    for (std::vector<QuestEmpty*>* rows : {&questEmpties, &achimemtEmpties})
        for (QuestEmpty* row : *rows)
            if (row) row->currentQuest = storedCounter(row->idQuest);
}

// Despite the name, this sorts upwards by group: 3 of 3 unclaimed is group 0, 1 of 3 is group 1, 3
// of 3 claimed is group 2. The sort is stable, so rows within a group keep the order they had and
// do not jump about between refreshes.
void QuestManager::SortDataOrderByDescending(std::vector<QuestEmpty*>& list) const {
    auto group = [](const QuestEmpty* row) {
        if (row->currentQuest < row->maxQuest) return 1;  // unfinished
        return claimed(row->idQuest) ? 2 : 0;             // claimed last, claimable first
    };
    std::stable_sort(list.begin(), list.end(),
                     [&](const QuestEmpty* a, const QuestEmpty* b) { return group(a) < group(b); });
}

// Claimable achievements move to the front and both halves keep their order. Without a RootManager
// nothing counts as claimable and the list stays as it is.
void QuestManager::SortDataOrderByDescendingAchivement(std::vector<QuestEmpty*>& list) const {
    RootManager* root = RootManager::Instance();
    auto open = [root](const QuestEmpty* row) { return root && root->isAchievementClaimable(row->idQuest); };
    std::stable_partition(list.begin(), list.end(), open);
}

// Counts claimed quests, not finished ones: a quest at 3 of 3 whose reward has not been taken adds
// nothing yet.
int QuestManager::CountCompleteQuest() const {
    int n = 0;
    for (Quest kind : kCountOrder)
        if (claimed(kind)) ++n;
    return n;
}

bool QuestManager::isCompletedAllQuest() const {
    // The goal is the size of the array, so a quest added there raises the count and the goal
    // together.
    return CountCompleteQuest() == static_cast<int>(std::size(kCountOrder));
}

int QuestManager::numberOfCells(plat::ui::ScrollList& list) {
    // Each list counts its own rows, whichever tab is selected.
    return static_cast<int>((&list == scrollerQuest.get() ? questEmpties : achimemtEmpties).size());
}

float QuestManager::cellViewSize(plat::ui::ScrollList&, int) { return kCellSize; }

plat::ui::ScrollCell* QuestManager::cellView(plat::ui::ScrollList& list, int dataIndex) {
    if (!cellViewPrefab) return nullptr;
    plat::ui::ScrollCell* cell = list.getCellView(*cellViewPrefab);
    // The list that asks decides which rows are used, not isQuest, because the hidden tab's list
    // is filled as well.
    const bool daily = &list == scrollerQuest.get();
    std::vector<QuestEmpty*>& rows = daily ? questEmpties : achimemtEmpties;
    auto* row = dynamic_cast<QuestCell*>(cell);
    // An index outside the rows returns the cell without binding it, so it gets no record from
    // here.
    if (!row || dataIndex < 0 || static_cast<size_t>(dataIndex) >= rows.size()) return cell;
    row->gameObject().setName("Cell " + std::to_string(dataIndex));
    row->setData(daily, spButton, rows[static_cast<size_t>(dataIndex)], this);
    return cell;
}

void QuestManager::goTo(const QuestEmpty& row) {
    using AI = DataUtils::TYPE_AI;
    switch (row.idQuest) {
        case Quest::QUEST_VERSUS_EASY:
        case Quest::QUEST_VERSUS_NORMAL:
        case Quest::QUEST_VERSUS_HARD: {
            const AI level = row.idQuest == Quest::QUEST_VERSUS_EASY     ? AI::EASY
                             : row.idQuest == Quest::QUEST_VERSUS_NORMAL ? AI::NORMAL
                                                                         : AI::HARD;
            // The level is stored before InitPush, which closes this dialog and opens the mode
            // straight away.
            DataUtils::type_AI = level;
            DataUtils::typeAI_Versus_1vs1 = level;
            InitPush(row, DataUtils::TYPE_MODE::VERSUS, 1);
            break;
        }
        case Quest::QUEST_WIN_VERSUS_ONCE:
        case Quest::QUEST_WIN_VERSUS_TWICE:
            DataUtils::typeAI_Versus_1vs1 = AI::EASY;
            InitPush(row, DataUtils::TYPE_MODE::VERSUS, 1);
            break;
        case Quest::QUEST_JOIN_TOURAMENT_ONCE:
            InitPush(row, DataUtils::TYPE_MODE::TOURMENT, 2);
            break;
        case Quest::QUEST_SPIN_3TIME: {
            SpinManager* spin = SpinManager::Instance();
            // The top bar is handed the dialog before it is shown, with DIALOG as the way back.
            // Unlike the versus and tournament cases, this one does not go through InitPush, so
            // the quest dialog is not closed here.
            if (TopMenu* top = TopMenu::Instance())
                top->SetDialog(spin, TopMenu::key_SPIN, DataUtils::TypeBack::DIALOG);
            if (spin) spin->Show();
            break;
        }
        case Quest::QUEST_SPEND_SOME: {
            HeroesManager* heroes = HeroesManager::Instance();
            if (TopMenu* top = TopMenu::Instance()) {
                top->SetDialog(heroes, TopMenu::key_ChangHero, DataUtils::TypeBack::DIALOG);
                top->idBackWhenHerosPush = TopMenu::INDE_HERO_QUEST_TO_HEROS;
            }
            if (heroes) heroes->Show();
            break;
        }
        default:
            break;
    }
}

// Every claim is judged by stored state, not by how the button looked, since the row may be out of
// date when it is tapped. Each claim opens a write group, marks the claim, offers the reward,
// commits, and only then draws again.
void QuestManager::OnClickedItem(QuestEmpty* row) {
    click();
    if (!row) return;
    RootManager* root = RootManager::Instance();
    const Quest kind = row->idQuest;
    if (kind == Quest::QUEST_COMPLETE_ALL_DAILY) {
        // Paid once: all eight claimed today and its own flag not yet set.
        if (isCompletedAllQuest() && !claimed(kind)) {
            const int coins = lastReward(*row, RewardEmpty::TypeReward::COIN);
            const int gems = lastReward(*row, RewardEmpty::TypeReward::GEM);
            // The flag and the reward it owes are saved together.
            Utils::WriteGroup group;
            setQuestAllComplete(kind);
            ResutlsDialog::offer(ResutlsDialog::TYPE_REWARD_X::REWARD_X2, coins, gems, "quest_all");
            group.commit();
            RefreshAllCellView();
            drawCompleteAll();
        }
    } else if (QuestEmpty::isDaily(kind)) {
        // Reads the stored counter instead of row->currentQuest, which is a copy from the last
        // refresh. An unfinished quest leads to its screen; a finished and claimed one does
        // nothing.
        if (storedCounter(kind) < row->maxQuest) {
            goTo(*row);
        } else if (!claimed(kind)) {
            // A second tap before the row is drawn again finds it claimed and pays nothing.
            Utils::WriteGroup group;
            setQuestAllComplete(kind);
            ResultCoin(*row);
            group.commit();
            RefreshAllCellView();
        }
    } else if (root && root->isAchievementClaimable(kind)) {
        // The target is checked here too, so a double tap moves one tier only. The tier and the
        // reward it owes are saved together.
        Utils::WriteGroup group;
        // Raising the tier first means a second tap is measured against the next target: with a
        // step of 10 and a counter at 12, the first tap claims tier 1 and the second finds 20
        // unmet.
        SetIndexAchiement(kind);
        // These three achievements pay coins and the others pay gems. The record needs an item of
        // the matching type, otherwise the amount offered is -1.
        if (kind == Quest::ACHI_VERSUS_25TIME || kind == Quest::ACHI_JOIN_TOURNAMENT_10TIME ||
            kind == Quest::ACHI_SPEND_10000GOLD)
            ResultCoin(*row);
        else
            ResultGems(*row);
        group.commit();
        RefreshAllCellView();
    }
    // drawCompleteAll sets the same count but returns early when there is no view; this line keeps
    // the record current in that case too.
    if (itemQuest01) itemQuest01->currentQuest = CountCompleteQuest();
    drawCompleteAll();
    // Comes after the commit, so the check runs on state that already includes the claim.
    if (root) root->NotificationChecked();
}

// Writes the flag that claimed() reads. The quest's name is the key here and kClaimedChild the
// child, the reverse of counters and tiers, where the name is the child; the two orders must not
// be mixed up.
void QuestManager::setQuestAllComplete(QuestEmpty::TYPE_QUEST type) {
    Utils::SetDataBool(questTypeName(type), true, RootManager::kClaimedChild);
}

// The default of 1 stands for the first tier, so the first claim stores 2. QuestCell multiplies
// the tier by the quest's step, which moves the target from 10 to 20 for a step of 10.
void QuestManager::SetIndexAchiement(QuestEmpty::TYPE_QUEST type) {
    const std::string child = questTypeName(type);
    Utils::SetDataInt(RootManager::kQuestTierKey, Utils::GetDataInt(RootManager::kQuestTierKey, 1, child) + 1, child);
}

// Call this inside the write group that marks the claim, so that the reward and the mark are saved
// together. The last argument names where the reward was claimed.
void QuestManager::ResultCoin(const QuestEmpty& row) {
    ResutlsDialog::offer(ResutlsDialog::TYPE_REWARD_X::REWARD_X2, lastReward(row, RewardEmpty::TypeReward::COIN), -1,
                         QuestEmpty::isDaily(row.idQuest) ? "quest" : "achievement");
}

// The road is fixed because only achievements are paid in gems through here.
void QuestManager::ResultGems(const QuestEmpty& row) {
    ResutlsDialog::offer(ResutlsDialog::TYPE_REWARD_X::REWARD_X2, -1, lastReward(row, RewardEmpty::TypeReward::GEM),
                         "achievement");
}

// The home screen is found before anything closes, so without one the quest dialog simply stays
// open. The dialog goes away first and the mode is shown after it; whenBack is passed on
// unchanged, 1 for versus and 2 for the tournament.
void QuestManager::InitPush(const QuestEmpty&, DataUtils::TYPE_MODE mode, int whenBack) {
    HomeMenu* home = findHome();
    if (!home) return;
    OnBackPressed();
    home->showSelectedMode(mode, whenBack);
}

void QuestManager::registerTemplates() {
    plat::Resources::add(kCellPath, plat::Template::makeUi("QuestCell", QuestCell::Build));
}

// The object names form the paths onCreate searches, such as "Panel/Cont_Quest/scrollerQuest".
// Renaming or moving an object here without changing the path there leaves that Ref empty, and the
// null checks then skip the part without a message.
void QuestManager::Build(plat::GameObject& root) {
    auto& group = root.addComponent<plat::ui::CanvasGroup>();
    root.addComponent<AnimationDialogEffector>().canvasGroup = &group;
    auto& quests = root.addComponent<QuestManager>();
    quests.usingAddStack = true;
    quests.usingBack = true;
    quests.isButtonBack = true;
    quests.isTopBar = true;
    quests.title = TopMenu::key_QuestAchivement;
    plat::GameObject* panel = DialogLayout::panel(&root, "Panel", "popup_dim");
    TabShopButton::Build(*panel, "TabQuest", -220, 350, "TABDAILYQUEST", false, 400, 100);
    TabShopButton::Build(*panel, "TabAchiment", 220, 350, "TABACHIEVEMENT", false, 400, 100);
    DialogLayout::button(panel, "btn_Close", {850, 350}, "CLOSE", {140, 110});
    // Both tabs get the same size and place, so they lie on top of each other and Select decides
    // which one is seen and takes input.
    auto content = [&](const char* name) {
        plat::GameObject* c = plat::GameObject::createUI(name, panel);
        c->rectTransform()->setSizeDelta({1600, 800});
        c->rectTransform()->setAnchoredPosition({0, -110});
        c->addComponent<plat::ui::CanvasGroup>();
        return c;
    };
    auto viewport = [](plat::GameObject* parent, const char* name, float top, float height) {
        plat::GameObject* v = plat::GameObject::createUI(name, parent);
        v->rectTransform()->setSizeDelta({1500, height});
        // Callers give the upper edge, while the position set here is the middle, hence half the
        // height is subtracted: top 210 and height 600 put the middle at -90.
        v->rectTransform()->setAnchoredPosition({0, top - height / 2});
        plat::ui::ScrollList& list = v->addComponent<plat::ui::ScrollList>();
        // Without gaps between rows, a height of 3.25 cells shows exactly three rows and a quarter
        // of the fourth.
        list.spacing = 0;
    };
    plat::GameObject* daily = content("Cont_Quest");
    // The complete-all view is a sibling of the scroll list, not a row in it, so it stays in place
    // while the daily quests scroll.
    plat::GameObject* view = plat::GameObject::createUI("itemQuestView", daily);
    view->rectTransform()->setAnchoredPosition({0, 310});
    QuestView::Build(*view);
    // Each list shows the top of the row after its last whole one, so a player sees there is
    // more below to scroll to.
    constexpr float kNextRowShown = 0.25f;
    viewport(daily, "scrollerQuest", 210, (3 + kNextRowShown) * kCellSize);
    // The achievement tab has no complete-all view, so its list starts higher, at 400 instead of
    // 210, and fits a fourth whole row.
    viewport(content("Cont_Achiment"), "scrollerAchinament", 400, (4 + kNextRowShown) * kCellSize);
}
