#pragma once
// The fixed row above the daily list: the reward for claiming all the daily quests, with its
// progress (the number claimed) and its one button, which goes to the dialog.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "rewards/QuestRowParts.h"

class IClickedButtonListerner;
struct QuestEmpty;

class QuestView : public plat::Behaviour, public QuestRowParts {
public:
    // Draws the complete-all row; null hides it. The sprites and isUnlocked are not used.
    void setData(const std::vector<std::string>& sprites, QuestEmpty* quest, bool isUnlocked,
                 IClickedButtonListerner* listener);

    static void Build(plat::GameObject& root);

protected:
    void onCreate() override;

private:
    // The one click handler: the last drawn record to the last listener.
    QuestEmpty* shown_ = nullptr;
    IClickedButtonListerner* listener_ = nullptr;
};
