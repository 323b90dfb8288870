/*
 * Keeps the unpaid rewards as one JSON text under a single key. Each call reads the whole list,
 * and add and remove write it back whole, so there is no copy in memory to keep in step with the
 * store.
 */
#include "rewards/PendingRewards.h"

#include "core/Utils.h"
#include "platform/app/Log.h"
#include "platform/data/Json.h"

namespace {

// A missing field or one of another type gives the fallback, so an entry lacking a field still
// loads.
int intOf(const plat::ordered_json& item, const char* name, int otherwise) {
    auto it = item.find(name);
    return it != item.end() && it->is_number_integer() ? it->get<int>() : otherwise;
}

std::string textOf(const plat::ordered_json& item, const char* name) {
    auto it = item.find(name);
    return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The list is one text value: a JSON array of rewards, oldest first.
std::vector<PendingRewards::Reward> load() {
    std::vector<PendingRewards::Reward> out;
    const std::string text = Utils::GetString(PendingRewards::kKey, "");
    if (text.empty()) return out;
    std::string problem;
    std::optional<plat::ordered_json> list = plat::Json::tryParse(text, &problem);
    if (!list || !list->is_array()) {
        plat::Log::error("PendingRewards: the stored list does not read (", problem, "); it is kept as it is");
        return out;
    }
    for (const auto& item : *list) {
        if (!item.is_object()) continue;
        PendingRewards::Reward r;
        r.id = intOf(item, "id", 0);
        r.road = textOf(item, "road");
        r.coin = intOf(item, "coin", -1);
        r.gem = intOf(item, "gem", -1);
        r.multiplier = intOf(item, "x", 0);
        auto owed = item.find("owed");
        r.owed = owed != item.end() && owed->is_boolean() && owed->get<bool>();
        if (auto hero = parseCharacterState(textOf(item, "hero"))) r.hero = *hero;
        // An entry without a positive id is dropped, because find and remove could not address it.
        if (r.id > 0) out.push_back(r);
    }
    return out;
}

// An empty list is stored as no key at all, which load reads back as an empty list. The field
// names must match those in load; the multiplier is stored as "x".
void save(const std::vector<PendingRewards::Reward>& rewards) {
    if (rewards.empty()) {
        Utils::DeleteKey(PendingRewards::kKey);
        return;
    }
    plat::ordered_json list = plat::ordered_json::array();
    for (const PendingRewards::Reward& r : rewards)
        list.push_back({{"id", r.id},
                        {"road", r.road},
                        {"coin", r.coin},
                        {"gem", r.gem},
                        {"x", r.multiplier},
                        {"owed", r.owed},
                        {"hero", characterStateName(r.hero)}});
    Utils::SetString(PendingRewards::kKey, list.dump());
}

}  // namespace

// The id in the passed reward is ignored. The new one is one above the highest still held: ids 1
// and 4 give 5, an empty list gives 1. Ids are therefore unique only among the rewards in the
// list.
int PendingRewards::add(Reward reward) {
    std::vector<Reward> rewards = load();
    int next = 1;
    for (const Reward& r : rewards) next = r.id >= next ? r.id + 1 : next;
    reward.id = next;
    rewards.push_back(reward);
    save(rewards);
    return next;
}

std::vector<PendingRewards::Reward> PendingRewards::all() { return load(); }

std::optional<PendingRewards::Reward> PendingRewards::find(int id) {
    for (const Reward& r : load())
        if (r.id == id) return r;
    return std::nullopt;
}

void PendingRewards::remove(int id) {
    std::vector<Reward> rewards = load();
    const auto before = rewards.size();
    std::erase_if(rewards, [id](const Reward& r) { return r.id == id; });
    // An unknown id writes nothing, so removing the same reward twice costs one write.
    if (rewards.size() != before) save(rewards);
}
