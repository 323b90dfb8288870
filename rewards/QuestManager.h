#pragma once
// The quest dialog: a daily-quest tab (the eight daily quests under the fixed row of the reward
// for claiming them all) and an achievement tab, each sorted with what can be claimed first.
// An unfinished daily quest's button sends the player where it is done; a claim pays through
// the reward popup; an achievement claim moves it up one tier.
#include <functional>
#include <string>
#include <vector>

#include "core/DataUtils.h"
#include "core/Dialog.h"
#include "core/QuestEmpty.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScrollListDelegate.h"
#include "rewards/IClickedButtonListerner.h"

class HomeMenu;
class QuestData;
class QuestView;
namespace plat {
class Template;
namespace ui {
class Button;
class CanvasGroup;
class ScrollList;
class Text;
}  // namespace ui
}  // namespace plat

class TabShopButton;

class QuestManager : public Dialog<QuestManager>, public plat::ui::ScrollListDelegate, public IClickedButtonListerner {
public:
    static constexpr float kCellSize = 190;

    bool isQuest = true;  // the daily tab is selected
    plat::Ref<TabShopButton> TabQuest, TabAchiment;
    plat::Ref<plat::ui::CanvasGroup> Cont_Quest, Cont_Achiment;
    plat::Ref<plat::ui::Text> txt_quest, txt_achiment;
    plat::Ref<plat::ui::ScrollList> scrollerQuest, scrollerAchinament;
    const plat::Template* cellViewPrefab = nullptr;  // the row template of both lists
    std::vector<std::string> spButton;
    plat::Ref<QuestView> itemQuestView;
    QuestEmpty* itemQuest01 = nullptr;  // the complete-all row (the last daily row)
    std::vector<QuestEmpty*> questEmpties;
    std::vector<QuestEmpty*> achimemtEmpties;
    plat::Ref<HomeMenu> homeMenu;
    std::function<void()> OnCompleteClose;  // run once after the dialog closes

    // Prepares the dialog on a tab before Show.
    void SetQuest(bool isQuestConnect);
    void Show() override;
    void Close() override;
    void setListernerClose(std::function<void()> action) { OnCompleteClose = std::move(action); }

    void Select(bool isQ);
    void ReloadQuest();
    void ReloadAchinament();
    // Counters again from storage, the selected tab sorted, its visible rows redrawn in place.
    void RefreshAllCellView();
    void initUpdateData();
    void SortDataOrderByDescending(std::vector<QuestEmpty*>& list) const;
    void SortDataOrderByDescendingAchivement(std::vector<QuestEmpty*>& list) const;
    // How many of the eight daily quests are claimed today; whether all are.
    int CountCompleteQuest() const;
    bool isCompletedAllQuest() const;

    int numberOfCells(plat::ui::ScrollList& list) override;
    float cellViewSize(plat::ui::ScrollList& list, int dataIndex) override;
    plat::ui::ScrollCell* cellView(plat::ui::ScrollList& list, int dataIndex) override;

    void OnClickedItem(QuestEmpty* row) override;
    void setQuestAllComplete(QuestEmpty::TYPE_QUEST type);
    void SetIndexAchiement(QuestEmpty::TYPE_QUEST type);
    void ResultCoin(const QuestEmpty& row);
    void ResultGems(const QuestEmpty& row);
    // Closes the dialog and opens mode selection on mode; back (whenBack) returns home and
    // reopens this dialog on its daily tab. Nothing without a home screen.
    void InitPush(const QuestEmpty& row, DataUtils::TYPE_MODE mode, int whenBack);

    static void registerTemplates();
    static void Build(plat::GameObject& root);

protected:
    void onCreate() override;

private:
    QuestData* table() const;
    HomeMenu* findHome();
    void drawCompleteAll();
    void goTo(const QuestEmpty& row);
    bool tabsBound_ = false;
};
