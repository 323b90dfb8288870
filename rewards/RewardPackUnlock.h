#pragma once
// What a pack gave: a row of cards that flip open one after the other, half a second apart
// (first the coins, then the gems, then one card per hero form), and a claim button once all
// are shown. Claiming closes the dialog and pays the coins and gems; the heroes were unlocked
// by the caller. Closing it another way (back key) pays nothing.
#include <string>
#include <vector>

#include "core/CharacterState.h"
#include "core/Dialog.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

class CardRewardPack;

namespace plat::ui {
class Button;
}

class RewardPackUnlock : public Dialog<RewardPackUnlock> {
public:
    static constexpr float kCardInterval = 0.5f;
    static constexpr int kCards = 5;
    static constexpr float kCardStep = 300.f;  // between the centres of two cards

    std::vector<plat::Ref<CardRewardPack>> cardRewardPacks;
    plat::Ref<plat::ui::Button> btn_Claim;
    std::vector<std::string> sprites{"card_coin", "card_gem"};
    plat::RoutineHandle revealing;

    // Opens the dialog and starts the reveal; an amount of 0 or less means none.
    void SetData(const std::vector<CharacterState>& heroes, int coin, int gem);
    // Closing by any road ends the opening: a late claim tap pays nothing.
    void Close() override;

    static void Build(plat::GameObject& root);

private:
    plat::Routine showWaitingReward(std::vector<CharacterState> heroes, int coin, int gem);
    void claim(int serial, int coin, int gem);

    int serial_ = 0;  // one per SetData: only the last opening's claim pays
};
