#pragma once
// One recycled row of the quest dialog's lists, a daily quest or an achievement: its name,
// progress, rewards and one button that goes to the quest, claims it, or shows it done (for an
// achievement, the target of its current tier). A press goes to the dialog.
#include <string>
#include <vector>

#include "platform/ui/ScrollCell.h"
#include "rewards/QuestRowParts.h"

class IClickedButtonListerner;
struct QuestEmpty;

class QuestCell : public plat::ui::ScrollCell, public QuestRowParts {
public:
    QuestEmpty* questEmpty = nullptr;
    IClickedButtonListerner* clickedButtonListerner = nullptr;
    bool isQuest = true;  // a daily row; false: an achievement row

    // Binds the row to a record and draws it (the sprites are not kept).
    void setData(bool daily, const std::vector<std::string>& sprites, QuestEmpty* record,
                 IClickedButtonListerner* listener);
    void refreshCellView() override { RefreshCellView(); }
    void RefreshCellView();
    // The button: the record to the listener; nothing without a record.
    void Clicked();

    // The row template's objects.
    static void Build(plat::GameObject& root);

protected:
    void onCreate() override;

private:
    void init();
};
