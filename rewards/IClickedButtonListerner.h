#pragma once
// Receiver of a quest row's button: the quest dialog.
struct QuestEmpty;

class IClickedButtonListerner {
public:
    virtual ~IClickedButtonListerner() = default;
    // The row's record; null does nothing.
    virtual void OnClickedItem(QuestEmpty* quest) = 0;
};
