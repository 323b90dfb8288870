#include "core/GameTables.h"

#include <map>
#include <set>

#include "core/TableReader.h"
#include "platform/app/Application.h"
#include "platform/app/Statics.h"

using nlohmann::json;

namespace {

using Entry = TableReader::Entry;

constexpr EnumNames<DataUtils::ModeNpc, 5> kModeNpcNames{{{
    {DataUtils::ModeNpc::Easy, "Easy"},
    {DataUtils::ModeNpc::Medium, "Medium"},
    {DataUtils::ModeNpc::Hard, "Hard"},
    {DataUtils::ModeNpc::Extreme, "Extreme"},
    {DataUtils::ModeNpc::Training, "Training"},
}}};

constexpr EnumNames<RewardEmpty::TypeReward, 4> kRewardNames{{{
    {RewardEmpty::TypeReward::NODE, "NODE"},
    {RewardEmpty::TypeReward::COIN, "COIN"},
    {RewardEmpty::TypeReward::GEM, "GEM"},
    {RewardEmpty::TypeReward::CHARATER, "CHARATER"},
}}};

constexpr EnumNames<StoryTelling::Teller, 2> kTellerNames{{{
    {StoryTelling::Teller::Npc, "Npc"},
    {StoryTelling::Teller::Enemy, "Enemy"},
}}};

// Ranges: hit points, mana, attack and timings above 0; percentages 0..100; rewards and
// prices 0..GameTables::kMaxReward, so a payout, even tripled, stays far inside an int.
float positive(Entry& e, std::string_view member) {
    const float v = e.number(member);
    if (!(v > 0.f)) e.fail(member, "must be above 0, found " + std::to_string(v));
    return v;
}

float percentNumber(Entry& e, std::string_view member) {
    const float v = e.number(member);
    if (!(v >= 0.f && v <= 100.f))
        e.fail(member, "is a percentage and must be within 0..100, found " + std::to_string(v));
    return v;
}

int percent(Entry& e, std::string_view member) {
    const int v = e.integer(member);
    if (v < 0 || v > 100) e.fail(member, "is a percentage and must be within 0..100, found " + std::to_string(v));
    return v;
}

int reward(Entry& e, std::string_view member) {
    const int v = e.integer(member);
    if (v < 0 || v > GameTables::kMaxReward)
        e.fail(member, "the amount " + std::to_string(v) + " is outside 0.." + std::to_string(GameTables::kMaxReward));
    return v;
}

float amount(Entry& e, std::string_view member, float fallback) {
    const float v = e.number(member, fallback);
    if (!(v >= 0.f && v <= static_cast<float>(GameTables::kMaxReward)))
        e.fail(member, "the amount " + std::to_string(v) + " is outside 0.." + std::to_string(GameTables::kMaxReward));
    return v;
}

std::string pathOf(const std::string& folder, std::string_view file) { return folder + "/" + std::string(file); }

// Remembers where each key was first seen, to name both places of a repeat.
template <class K>
class UniqueKeys {
public:
    void add(const K& key, std::string_view keyText, Entry& e, std::string_view member) {
        auto [it, fresh] = first_.emplace(key, e.label());
        if (!fresh) e.fail(member, "duplicate id " + std::string(keyText) + " (first in " + it->second + ")");
    }
    bool contains(const K& key) const { return first_.contains(key); }

private:
    std::map<K, std::string> first_;
};

std::shared_ptr<Charactor> readHeroes(const std::string& folder) {
    TableReader table(pathOf(folder, GameTables::kHeroFile));
    Entry top = table.top();
    const json& list = top.array("indexInformation");
    top.finish();
    auto out = std::make_shared<Charactor>();
    UniqueKeys<CharacterState> ids;
    for (size_t i = 0; i < list.size(); ++i) {
        Entry e = table.entry(list, i);
        IndexInformation r;
        r.id = e.characterState("id");
        e.setId(characterStateName(r.id));
        ids.add(r.id, characterStateName(r.id), e, "id");
        r.name = e.text("name");
        // Slot 0 (None) is the empty placeholder of the roster: its figures may be 0.
        const bool placeholder = r.id == CharacterState::None;
        r.maxHp = placeholder ? e.number("maxHp") : positive(e, "maxHp");
        r.maxMp = placeholder ? e.number("maxMp") : positive(e, "maxMp");
        r.criticalPercent = percentNumber(e, "criticalPercent");
        r.atk = placeholder ? e.number("atk") : positive(e, "atk");
        r.spAvatar = e.texts("spAvatar");
        if (r.spAvatar.empty()) e.fail("spAvatar", "at least one avatar sprite is required");
        for (const std::string& sprite : r.spAvatar)
            if (sprite.empty()) e.fail("spAvatar", "a sprite id is empty");
        r.tranformState = e.enumeration("tranformState", kTranformStateNames, "TranformState");
        r.isTrialAds = e.boolean("isTrialAds", false);
        r.unlockType = e.enumeration("unlockType", kUnlockTypeNames, "UnlockType");
        // Prices and counts are whole numbers: the hero screens check and charge this integer.
        const int valueUnlock = e.integer("valueUnlock", 0);
        if (valueUnlock < 0 || valueUnlock > GameTables::kMaxReward)
            e.fail("valueUnlock", "the price " + std::to_string(valueUnlock) + " is outside 0.." +
                                      std::to_string(GameTables::kMaxReward));
        r.valueUnlock = static_cast<float>(valueUnlock);
        r.assetReferenceUI = e.text("assetReferenceUI", "");
        e.finish();
        out->indexInformation.push_back(std::move(r));
    }
    if (!ids.contains(CharacterState::IronManForm1))
        table.fail("no record for IronManForm1, the fallback of every hero lookup");
    return out;
}

std::shared_ptr<CharacterRatio> readRatios(const std::string& folder) {
    TableReader table(pathOf(folder, GameTables::kRatioFile));
    Entry top = table.top();
    const json& list = top.array("ratioInformation");
    top.finish();
    auto out = std::make_shared<CharacterRatio>();
    UniqueKeys<CharacterRatioState> ids;
    for (size_t i = 0; i < list.size(); ++i) {
        Entry e = table.entry(list, i);
        RatioInformation r;
        r.id = e.enumeration("id", kCharacterRatioStateNames, "CharacterRatioState");
        e.setId(characterRatioStateName(r.id));
        ids.add(r.id, characterRatioStateName(r.id), e, "id");
        r.normalAttack1 = e.number("normalAttack1");
        r.normalAttack2 = e.number("normalAttack2");
        r.normalAttack3 = e.number("normalAttack3");
        r.normalAttack4 = e.number("normalAttack4");
        r.normalAttackPush = e.number("normalAttackPush");
        r.skill1Damage = e.number("skill1Damage");
        r.skill2Damage = e.number("skill2Damage");
        r.skill3Damage = e.number("skill3Damage");
        r.skill1Mp = e.number("skill1Mp");
        r.teleportMp = e.number("teleportMp");
        r.skill2Mp = e.number("skill2Mp");
        r.skill3Mp = e.number("skill3Mp");
        e.finish();
        out->ratioInformation.push_back(std::move(r));
    }
    for (const auto& [state, name] : kCharacterRatioStateNames.entries())
        if (!ids.contains(state)) table.fail("no record for " + std::string(name));
    return out;
}

AI readAi(Entry& e) {
    AI ai;
    Entry far = e.object("actionFar");
    ai.actionFar.timeDelay = positive(far, "timeDelay");
    ai.actionFar.percentUpgradePower_0 = percent(far, "percentUpgradePower_0");
    ai.actionFar.percentMoveToAttack_0 = percent(far, "percentMoveToAttack_0");
    ai.actionFar.percentUpgradePower_1 = percent(far, "percentUpgradePower_1");
    ai.actionFar.percentMoveToAttack_1 = percent(far, "percentMoveToAttack_1");
    ai.actionFar.percentSkill1_1 = percent(far, "percentSkill1_1");
    ai.actionFar.percentUpgradePower_2 = percent(far, "percentUpgradePower_2");
    ai.actionFar.percentMoveToAttack_2 = percent(far, "percentMoveToAttack_2");
    ai.actionFar.percentSkill1_2 = percent(far, "percentSkill1_2");
    ai.actionFar.percentSurfToAttack_2 = percent(far, "percentSurfToAttack_2");
    ai.actionFar.percentUpgradePower_3 = percent(far, "percentUpgradePower_3");
    ai.actionFar.percentMoveToAttack_3 = percent(far, "percentMoveToAttack_3");
    ai.actionFar.percentSkill1_3 = percent(far, "percentSkill1_3");
    ai.actionFar.percentSurfToAttack_3 = percent(far, "percentSurfToAttack_3");
    ai.actionFar.percentSkill2_3 = percent(far, "percentSkill2_3");
    ai.actionFar.percentUpgradePower_4 = percent(far, "percentUpgradePower_4");
    ai.actionFar.percentMoveToAttack_4 = percent(far, "percentMoveToAttack_4");
    ai.actionFar.percentSkill1_4 = percent(far, "percentSkill1_4");
    ai.actionFar.percentSurfToAttack_4 = percent(far, "percentSurfToAttack_4");
    ai.actionFar.percentSkill2_4 = percent(far, "percentSkill2_4");
    ai.actionFar.percentSkill3_4 = percent(far, "percentSkill3_4");
    far.finish();

    Entry full = e.object("actionFullMP");
    ai.actionFullMP.timeDelay = positive(full, "timeDelay");
    ai.actionFullMP.percentMoveToAttack_0 = percent(full, "percentMoveToAttack_0");
    ai.actionFullMP.percentSkill1_0 = percent(full, "percentSkill1_0");
    ai.actionFullMP.percentSurfToAttack_0 = percent(full, "percentSurfToAttack_0");
    ai.actionFullMP.percentSkill2_0 = percent(full, "percentSkill2_0");
    ai.actionFullMP.percentSkill3_0 = percent(full, "percentSkill3_0");
    ai.actionFullMP.percentMoveToAttack_1 = percent(full, "percentMoveToAttack_1");
    ai.actionFullMP.percentSkill1_1 = percent(full, "percentSkill1_1");
    ai.actionFullMP.percentSurfToAttack_1 = percent(full, "percentSurfToAttack_1");
    ai.actionFullMP.percentSkill2_1 = percent(full, "percentSkill2_1");
    ai.actionFullMP.percentSkill3_1 = percent(full, "percentSkill3_1");
    ai.actionFullMP.percentAwaken_1 = percent(full, "percentAwaken_1");
    full.finish();

    Entry combo = e.object("combo");
    ai.combo.percentCombo = percent(combo, "percentCombo");
    ai.combo.minCombo = combo.integer("minCombo");
    ai.combo.maxCombo = combo.integer("maxCombo");
    if (ai.combo.minCombo < 0) combo.fail("minCombo", "is below 0");
    if (ai.combo.minCombo > ai.combo.maxCombo) combo.fail("minCombo", "is above maxCombo");
    combo.finish();

    Entry counter = e.object("counterAttack");
    ai.counterAttack.percent = percentNumber(counter, "percent");
    counter.finish();

    Entry buff = e.object("actionBuffOnTarget");
    ai.actionBuffOnTarget.percentBuff = percent(buff, "percentBuff");
    ai.actionBuffOnTarget.percenAttack = percent(buff, "percenAttack");
    buff.finish();

    Entry defend = e.object("defend");
    ai.defend.timeDelay = positive(defend, "timeDelay");
    ai.defend.percentAction = percentNumber(defend, "percentAction");
    ai.defend.percentJump = percent(defend, "percentJump");
    ai.defend.percentDefend = percent(defend, "percentDefend");
    ai.defend.percentSkill1 = percent(defend, "percentSkill1");
    defend.finish();

    Entry breaking = e.object("breaking");
    ai.breaking.timeDelay = positive(breaking, "timeDelay");
    ai.breaking.percentAction = percentNumber(breaking, "percentAction");
    ai.breaking.percentNone_0 = percent(breaking, "percentNone_0");
    ai.breaking.percentMoveToAttack_0 = percent(breaking, "percentMoveToAttack_0");
    ai.breaking.percentNone_1 = percent(breaking, "percentNone_1");
    ai.breaking.percentMoveToAttack_1 = percent(breaking, "percentMoveToAttack_1");
    ai.breaking.percentSkill1_1 = percent(breaking, "percentSkill1_1");
    ai.breaking.percentNone_2 = percent(breaking, "percentNone_2");
    ai.breaking.percentMoveToAttack_2 = percent(breaking, "percentMoveToAttack_2");
    ai.breaking.percentSkill1_2 = percent(breaking, "percentSkill1_2");
    ai.breaking.percentSurfToAttack_2 = percent(breaking, "percentSurfToAttack_2");
    breaking.finish();
    return ai;
}

std::shared_ptr<ListAiInformation> readAis(const std::string& folder) {
    TableReader table(pathOf(folder, GameTables::kAiFile));
    Entry top = table.top();
    const json& list = top.array("aiInformations");
    top.finish();
    auto out = std::make_shared<ListAiInformation>();
    UniqueKeys<DataUtils::TYPE_AI> levels;
    for (size_t i = 0; i < list.size(); ++i) {
        Entry e = table.entry(list, i);
        AIInformation info;
        info.difficultLevel = e.enumeration("difficultLevel", kTypeAiNames, "AI level");
        e.setId(kTypeAiNames.name(info.difficultLevel));
        levels.add(info.difficultLevel, kTypeAiNames.name(info.difficultLevel), e, "difficultLevel");
        Entry ai = e.object("aI");
        info.aI = readAi(ai);
        ai.finish();
        e.finish();
        out->aiInformations.push_back(info);
    }
    for (const auto& [level, name] : kTypeAiNames.entries())
        if (!levels.contains(level)) table.fail("no record for the AI level " + std::string(name));
    return out;
}

std::vector<StoryTelling> readLines(Entry& e, std::string_view member) {
    std::vector<StoryTelling> lines;
    const json* list = e.optionalArray(member);
    if (!list) return lines;
    for (size_t i = 0; i < list->size(); ++i) {
        Entry line = e.element(member, *list, i);
        StoryTelling t;
        t.teller = line.enumeration("teller", kTellerNames, "teller");
        t.content = line.text("content");
        t.contentVietnamese = line.text("contentVietnamese");
        line.finish();
        lines.push_back(std::move(t));
    }
    return lines;
}

std::shared_ptr<DataStory> readStory(const std::string& folder) {
    TableReader table(pathOf(folder, GameTables::kStoryFile));
    Entry top = table.top();
    const json& list = top.array("storyEmpties");
    top.finish();
    auto out = std::make_shared<DataStory>();
    for (size_t i = 0; i < list.size(); ++i) {
        Entry e = table.entry(list, i);
        const int expected = static_cast<int>(i) + 1;
        const int level = e.integer("level");
        e.setId("level " + std::to_string(level));
        if (level != expected)
            e.fail("level", "expected " + std::to_string(expected) + ": rows run from level 1 in order, one per level");
        StoryEmpty row;
        row.nameCharacter = e.characterState("nameCharacter");
        row.awaken = e.boolean("awaken", false);
        row.strName = e.text("strName");
        row.atk = positive(e, "atk");
        row.maxHp = positive(e, "maxHp");
        row.maxMP = positive(e, "maxMP");
        row.crit = percentNumber(e, "crit");
        row.modeNPC = e.enumeration("modeNPC", kModeNpcNames, "ModeNpc");
        row.rewardGoldStory = reward(e, "rewardGoldStory");
        row.rewardGemsStory = reward(e, "rewardGemsStory");
        row.rewardGoldStorySecond = reward(e, "rewardGoldStorySecond");
        row.rewardGemsStorySecond = reward(e, "rewardGemsStorySecond");
        row.introContents = readLines(e, "introContents");
        row.outroContents = readLines(e, "outroContents");
        row.sttStoryTelling = e.integer("sttStoryTelling", 0);
        e.finish();
        out->storyEmpties.push_back(std::move(row));
    }
    if (out->storyEmpties.size() != static_cast<size_t>(GameTables::kStoryLevels))
        table.fail("the rows cover levels 1 to " + std::to_string(out->storyEmpties.size()) +
                   "; they must cover levels 1 to " + std::to_string(GameTables::kStoryLevels));
    return out;
}

std::shared_ptr<ModeData> readModes(const std::string& folder) {
    TableReader table(pathOf(folder, GameTables::kModeFile));
    Entry top = table.top();
    const json& list = top.array("modeEmpties");
    top.finish();
    auto out = std::make_shared<ModeData>();
    for (size_t i = 0; i < list.size(); ++i) {
        Entry e = table.entry(list, i);
        ModeEmpty mode;
        mode.idMode = e.integer("idMode");
        e.setId("mode " + std::to_string(mode.idMode));
        if (mode.idMode != static_cast<int>(i))
            e.fail("idMode", "expected " + std::to_string(i) + ": one row per mode, in mode order");
        mode.NameMode = e.text("NameMode", "");
        mode.ContentMode = e.text("ContentMode", "");
        if (const json* rewards = e.optionalArray("dataReward")) {
            for (size_t k = 0; k < rewards->size(); ++k) {
                Entry r = e.element("dataReward", *rewards, k);
                RewardEmpty reward;
                reward.typeReward = r.enumeration("typeReward", kRewardNames, "TypeReward");
                // -1 marks a row that pays nothing.
                reward.valueReward = r.number("valueReward", 0.f);
                if (reward.valueReward != -1.f) reward.valueReward = amount(r, "valueReward", 0.f);
                reward.detalReward = r.has("detalReward") ? r.integers("detalReward") : std::vector<int>{};
                for (int value : reward.detalReward)
                    if (value < 0 || value > GameTables::kMaxReward)
                        r.fail("detalReward", "the amount " + std::to_string(value) + " is outside 0.." +
                                                  std::to_string(GameTables::kMaxReward));
                reward.maxQuest = r.integer("maxQuest", 0);
                r.finish();
                // Versus and tournament pay by the AI level a player can pick.
                const bool paid = reward.typeReward == RewardEmpty::TypeReward::COIN ||
                                  reward.typeReward == RewardEmpty::TypeReward::GEM;
                const size_t pickable = static_cast<size_t>(DataUtils::TYPE_AI::EXTTREME) + 1;
                if ((mode.idMode == 1 || mode.idMode == 2) && paid && reward.detalReward.size() < pickable)
                    r.fail("detalReward", "needs an amount for each AI level EASY to EXTTREME");
                mode.dataReward.push_back(std::move(reward));
            }
        }
        e.finish();
        out->modeEmpties.push_back(std::move(mode));
    }
    if (out->modeEmpties.size() != static_cast<size_t>(GameTables::kModes))
        table.fail("holds " + std::to_string(out->modeEmpties.size()) + " modes; expected " +
                   std::to_string(GameTables::kModes) + " (story, versus, tournament, training)");
    return out;
}

std::vector<std::string> readChapters(const std::string& folder) {
    TableReader table(pathOf(folder, GameTables::kChapterFile));
    Entry top = table.top();
    std::vector<std::string> names = top.texts("nameStory");
    top.finish();
    std::set<std::string> seen;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) top.fail("nameStory", "element " + std::to_string(i) + ": a chapter name is empty");
        if (!seen.insert(names[i]).second)
            top.fail("nameStory", "element " + std::to_string(i) + ": duplicate id " + names[i]);
    }
    if (names.size() != static_cast<size_t>(GameTables::kChapters))
        top.fail("nameStory", "holds " + std::to_string(names.size()) + " chapter names; expected " +
                                  std::to_string(GameTables::kChapters) + ", one per 18 levels");
    return names;
}

std::shared_ptr<AvatarCreeps> readCreepAvatars(const std::string& folder) {
    TableReader table(pathOf(folder, GameTables::kCreepAvatarFile));
    Entry top = table.top();
    auto out = std::make_shared<AvatarCreeps>();
    out->avatarCreeps = top.texts("avatarCreeps");
    top.finish();
    for (size_t i = 0; i < out->avatarCreeps.size(); ++i)
        if (out->avatarCreeps[i].empty())
            top.fail("avatarCreeps", "element " + std::to_string(i) + ": a sprite id is empty");
    if (out->avatarCreeps.size() != static_cast<size_t>(GameTables::kStoryLevels))
        top.fail("avatarCreeps", "holds " + std::to_string(out->avatarCreeps.size()) +
                                     " sprites; expected one per story opponent (" +
                                     std::to_string(GameTables::kStoryLevels) + ")");
    return out;
}

std::vector<std::string> readSlots(const TableReader& table, Entry& top, std::string_view side) {
    const json& list = top.array(side);
    std::vector<std::string> paths;
    UniqueKeys<CharacterState> ids;
    for (size_t i = 0; i < list.size(); ++i) {
        Entry e = table.entry(list, i, side);
        CharacterState id = e.characterState("id");
        e.setId(characterStateName(id));
        ids.add(id, characterStateName(id), e, "id");
        std::string path = e.text("template");
        if (path.empty()) e.fail("template", "a resource path is required");
        e.finish();
        const size_t slot = static_cast<size_t>(id);
        if (paths.size() <= slot) paths.resize(slot + 1);
        paths[slot] = std::move(path);
    }
    if (!ids.contains(CharacterState::None))
        table.fail(std::string(side) + ": no template for slot 0 (None), the fallback of every lookup");
    return paths;
}

std::shared_ptr<CharacterPrefabInGame> readCombatants(const std::string& folder) {
    TableReader table(pathOf(folder, GameTables::kCombatantFile));
    Entry top = table.top();
    auto out = std::make_shared<CharacterPrefabInGame>();
    out->playerPaths = readSlots(table, top, "player");
    out->enemyPaths = readSlots(table, top, "enemy");
    top.finish();
    return out;
}

plat::ProcessStatic<std::shared_ptr<GameTables>> gCurrent{};

}  // namespace

GameTables GameTables::load(const std::string& folder) {
    GameTables t;
    t.charactor = readHeroes(folder);
    t.characterRatio = readRatios(folder);
    t.aiInformations = readAis(folder);
    t.storyData = readStory(folder);
    t.modeData = readModes(folder);
    t.nameStory = readChapters(folder);
    t.avatarCreeps = readCreepAvatars(folder);
    t.characterPrefabInGame = readCombatants(folder);
    return t;
}

GameTables& GameTables::current() {
    std::shared_ptr<GameTables>& held = gCurrent.get();
    if (!held) held = std::make_shared<GameTables>(load(plat::Application::contentPath()));
    return *held;
}
