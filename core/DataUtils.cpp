/*
 * Loads the wallet from stored settings, writes it back, and answers two lookups about ads and
 * chosen characters. init has to run before the first Save call, since those write the in-memory
 * amounts over the stored ones.
 */
#include "core/DataUtils.h"

#include <algorithm>
#include <limits>

#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/app/Log.h"

void DataUtils::init() {
    Coin = Utils::GetInt("key_coin", 0);
    Gem = Utils::GetInt("key_gem", 0);
    plat::Log::info("GEM INIT: ", Gem.get());
    // Replaces the amounts in memory only; they reach storage with the next Save call.
    if (RootManager* root = RootManager::Instance(); root && root->isPushMoney) {
        Coin = 1000000;
        Gem = 1000000;
    }
}

namespace {
// A wallet change that would leave the range of an int stops at its end, with a warning.
int addSaturated(int have, int change, const char* what) {
    int sum = 0;
    // True means overflow: 2147483600 + 100 does not fit, so 2147483647 is returned.
    if (!__builtin_add_overflow(have, change, &sum)) return sum;
    const int capped = change > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    plat::Log::warning(what, ": ", have, " + ", change, " does not fit; the wallet stays at ", capped);
    return capped;
}
}  // namespace

void DataUtils::SaveCoin(int va) {
    Coin = addSaturated(Coin, va, "coins");
    Utils::SetInt("key_coin", Coin);
}

void DataUtils::SaveGem(int va) {
    Gem = addSaturated(Gem, va, "gems");
    Utils::SetInt("key_gem", Gem);
}

void DataUtils::SaveCoinAll() { Utils::SetInt("key_coin", Coin); }
void DataUtils::SaveGemAll() { Utils::SetInt("key_gem", Gem); }

bool DataUtils::isRemoveAds() { return Utils::GetDataBool("KEY_PACKED_BUY", false, "removeads"); }

bool DataUtils::IsFindPlayer(CharacterState state) {
    // None is never found, even when the list holds it.
    if (state == CharacterState::None) return false;
    const auto& list = characterStates.get();
    return std::find(list.begin(), list.end(), state) != list.end();
}
