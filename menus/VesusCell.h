#pragma once
// A cell of the versus grid: a hero of the whole roster with its lock mark, the icon of its
// unlock type and, for a hero that may be tried for one fight, the trial badge (hidden while a
// trial cooldown runs). Its frame marks the hero under the cursor in the side being picked,
// and the heroes already in that side's team. Its tap hands the hero to the versus select.
#include "core/CharacterState.h"
#include "menus/HeroSlot.h"
#include "platform/core/Ref.h"

class IClikedListerner;

class VesusCell : public HeroSlot {
public:
    // The frame sprites: the player side's and the CPU side's.
    static constexpr const char* kSelectedPlayer = "hero_selected";
    static constexpr const char* kSelectedCpu = "hero_selected_cpu";

    plat::Ref<plat::GameObject> typeTrails;
    IClikedListerner* clikedListerner = nullptr;

    void SetData(const IndexInformation* record, IClikedListerner* listener);
    void UpdateState(CharacterState state);
    // Whether state (never None) is in the player's or the CPU's team.
    static bool IsFindPlayer(CharacterState state);
    static bool IsFindEnemy(CharacterState state);
    void OnSelectChar() override;

    // The cell's look on its own object.
    static void Build(VesusCell& cell);

protected:
    void onDestroy() override { clikedListerner = nullptr; }

private:
    void frame(const char* sprite);
};
