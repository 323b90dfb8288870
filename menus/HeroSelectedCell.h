#pragma once
// A slot of the hero pick's grid: its tap shows the hero on the panel and, for an owned hero,
// makes it the player team; its mark follows the hero remembered for the current mode.
#include "core/CharacterState.h"
#include "menus/HeroSlot.h"

class IClikedListerner;

class HeroSelectedCell : public HeroSlot {
public:
    IClikedListerner* clikedListerner = nullptr;

    void SetData(const IndexInformation* record, IClikedListerner* listener);
    // The mark shows when state is the hero remembered for the mode.
    void UpdateState(CharacterState state);
    // The hero remembered for the current mode.
    static CharacterState GetSelected();
    static void SetSelected(CharacterState state);
    void OnSelectChar() override;

protected:
    void onDestroy() override { clikedListerner = nullptr; }
};
