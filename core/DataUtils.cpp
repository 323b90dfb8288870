#include "core/DataUtils.h"

#include <algorithm>

#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/app/Log.h"

void DataUtils::init() {
    Coin = Utils::GetInt("key_coin", 0);
    Gem = Utils::GetInt("key_gem", 0);
    plat::Log::info("GEM INIT: ", Gem.get());
    if (RootManager* root = RootManager::Instance(); root && root->isPushMoney) {
        Coin = 1000000;
        Gem = 1000000;
    }
}

void DataUtils::SaveCoin(int va) {
    Coin.get() += va;
    Utils::SetInt("key_coin", Coin);
}

void DataUtils::SaveGem(int va) {
    Gem.get() += va;
    Utils::SetInt("key_gem", Gem);
}

void DataUtils::SaveCoinAll() { Utils::SetInt("key_coin", Coin); }
void DataUtils::SaveGemAll() { Utils::SetInt("key_gem", Gem); }

bool DataUtils::isRemoveAds() { return Utils::GetDataBool("KEY_PACKED_BUY", false, "removeads"); }

bool DataUtils::IsFindPlayer(CharacterState state) {
    if (state == CharacterState::None) return false;
    const auto& list = characterStates.get();
    return std::find(list.begin(), list.end(), state) != list.end();
}
