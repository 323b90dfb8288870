#pragma once
// Rewards a claim owes and has not paid yet. A claim records its reward here in the same write
// group that records the claim (its day, cooldown, flag or price), so a game killed before the
// reward popup is taken keeps the debt; the popup's pay roads credit the reward and remove it
// in one group, and the home screen offers whatever is left at the next start.
//
// Two kinds: a free reward is given up by the popup's close button and back key; an owed one
// (a paid spin's prize, a ten-spin batch) is the player's whatever is pressed, so it is paid
// as soon as it is shown.
#include <optional>
#include <string>
#include <vector>

#include "core/CharacterState.h"

class PendingRewards {
public:
    static constexpr const char* kKey = "KEY_PENDING_REWARDS";

    struct Reward {
        int id = 0;
        std::string road;  // where it was claimed: "daily", "shop_coin", "wheel", ...
        int coin = -1;     // -1: none
        int gem = -1;
        int multiplier = 0;  // the video offer: 0 none, 1 twice, 2 three times (ResutlsDialog)
        bool owed = false;
        CharacterState hero = CharacterState::None;  // a hero the reward unlocks
    };

    // Records a reward and gives its id. Call it inside the claim's write group.
    static int add(Reward reward);
    static std::vector<Reward> all();
    static std::optional<Reward> find(int id);
    // Forgets a reward (paid or given up); call it inside the group that pays it.
    static void remove(int id);
    static bool any() { return !all().empty(); }
};
