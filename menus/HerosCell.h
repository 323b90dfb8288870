#pragma once
// A slot of the hero collection's grid: its mark follows the collection's selection through
// HeroesManager::onSelectedChangeDelegate, to which a slot with a record is subscribed once.
#include "core/CharacterState.h"
#include "menus/HeroSlot.h"

class HerosCell : public HeroSlot {
public:
    CharacterState indexData = CharacterState::None;

    void SetData(const IndexInformation* record);
    void InitCheckStateSelect();
    void CheckSelectedState(CharacterState index);
    void OnSelectChar() override;

protected:
    void onDestroy() override;

private:
    void unsubscribe();
    int subscription_ = 0;
};
