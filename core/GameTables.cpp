/*
 * Reads the JSON content tables of a folder into records and checks them on the way in, so a
 * figure out of range, a repeated id or a missing row stops the load with the place named. Each
 * table has one reader function, which opens a TableReader, turns the elements into records
 * through readRows or a loop of its own, and checks that the table as a whole is complete.
 * GameTables::load runs the readers at once for a given folder. GameTables::current builds one
 * shared instance from the content folder on its first call and leaves the story and combatant
 * readers to run later.
 */
#include "core/GameTables.h"

#include <map>
#include <set>
#include <type_traits>

#include "core/TableReader.h"
#include "platform/app/Application.h"
#include "platform/app/Statics.h"

using nlohmann::json;

namespace {

using Entry = TableReader::Entry;

// The spellings modeNPC may have in the story table. EnumNames matches exactly, so "easy" would
// not be found.
constexpr EnumNames<DataUtils::ModeNpc, 5> kModeNpcNames{{{
    {DataUtils::ModeNpc::Easy, "Easy"},
    {DataUtils::ModeNpc::Medium, "Medium"},
    {DataUtils::ModeNpc::Hard, "Hard"},
    {DataUtils::ModeNpc::Extreme, "Extreme"},
    {DataUtils::ModeNpc::Training, "Training"},
}}};

// CHARATER is the spelling the mode table has to use, because the match is exact; changing the
// string here alone would refuse rows written that way.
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
    // Here and in the float checks below the wanted condition is negated as a whole, so NaN, which
    // fails any comparison, is refused as well.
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

// The whole-number twin of percentNumber, used for the AI weights; both ends count, so 0 and 100
// pass.
int percent(Entry& e, std::string_view member) {
    const int v = e.integer(member);
    if (v < 0 || v > 100) e.fail(member, "is a percentage and must be within 0..100, found " + std::to_string(v));
    return v;
}

// A required whole amount, used for the story rewards. Compare amount below, which works in floats
// and takes a fallback.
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
    // emplace leaves an existing key alone, so it->second still holds the label of the first row
    // when a repeat is reported. The label is stored as it stands at this call; the callers run
    // setId before it.
    void add(const K& key, std::string_view keyText, Entry& e, std::string_view member) {
        auto [it, fresh] = first_.emplace(key, e.label());
        if (!fresh) e.fail(member, "duplicate id " + std::string(keyText) + " (first in " + it->second + ")");
    }
    bool contains(const K& key) const { return first_.contains(key); }

private:
    std::map<K, std::string> first_;
};

// Reads the list member listName of the table's top-level object (which holds nothing else),
// one record per element: readRow(entry, index) gives the record, then the entry is checked for
// members nobody read.
template <class ReadRow>
auto readRows(const TableReader& table, std::string_view listName, ReadRow readRow) {
    // The top object is finished before the rows are read, so a stray member beside the list fails
    // first. list refers to data held by the table, which therefore has to outlive the loop.
    Entry top = table.top();
    const json& list = top.array(listName);
    top.finish();
    // The record type is taken from what readRow returns, so a caller's lambda decides it without
    // naming it here.
    std::vector<std::invoke_result_t<ReadRow&, Entry&, size_t>> rows;
    rows.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        Entry e = table.entry(list, i);
        rows.push_back(readRow(e, i));
        // Runs after readRow, so a reader has to read every member it accepts: a new member in the
        // data fails the load until its reader asks for it.
        e.finish();
    }
    return rows;
}

// A member read straight into a field of a record, checked by the reader it is read with.
template <class R, class T>
struct Field {
    std::string_view name;
    T R::*member;
};

// Copies the listed members in table order, passing each through read, which also does the range
// check. Supporting a new member takes a line in the field table as well as a field in the record:
// with the field alone, the record keeps its default and a file that holds the member fails at
// finish.
template <class R, class T, size_t N, class Read>
void readFields(Entry& e, R& record, const Field<R, T> (&fields)[N], Read read) {
    for (const Field<R, T>& f : fields) record.*(f.member) = read(e, f.name);
}

// Passes the number on without a range check; this is how the ratio figures are read, so 0 and
// negative values are accepted there.
float anyNumber(Entry& e, std::string_view member) { return e.number(member); }

constexpr Field<RatioInformation, plat::Obscured<float>> kRatioFields[] = {
    {"normalAttack1", &RatioInformation::normalAttack1},
    {"normalAttack2", &RatioInformation::normalAttack2},
    {"normalAttack3", &RatioInformation::normalAttack3},
    {"normalAttack4", &RatioInformation::normalAttack4},
    {"normalAttackPush", &RatioInformation::normalAttackPush},
    {"skill1Damage", &RatioInformation::skill1Damage},
    {"skill2Damage", &RatioInformation::skill2Damage},
    {"skill3Damage", &RatioInformation::skill3Damage},
    {"skill1Mp", &RatioInformation::skill1Mp},
    {"teleportMp", &RatioInformation::teleportMp},
    {"skill2Mp", &RatioInformation::skill2Mp},
    {"skill3Mp", &RatioInformation::skill3Mp},
};

// The AI's weights per mana band and action, each a percentage.
constexpr Field<ActionFar, int> kFarWeights[] = {
    {"percentUpgradePower_0", &ActionFar::percentUpgradePower_0},
    {"percentMoveToAttack_0", &ActionFar::percentMoveToAttack_0},
    {"percentUpgradePower_1", &ActionFar::percentUpgradePower_1},
    {"percentMoveToAttack_1", &ActionFar::percentMoveToAttack_1},
    {"percentSkill1_1", &ActionFar::percentSkill1_1},
    {"percentUpgradePower_2", &ActionFar::percentUpgradePower_2},
    {"percentMoveToAttack_2", &ActionFar::percentMoveToAttack_2},
    {"percentSkill1_2", &ActionFar::percentSkill1_2},
    {"percentSurfToAttack_2", &ActionFar::percentSurfToAttack_2},
    {"percentUpgradePower_3", &ActionFar::percentUpgradePower_3},
    {"percentMoveToAttack_3", &ActionFar::percentMoveToAttack_3},
    {"percentSkill1_3", &ActionFar::percentSkill1_3},
    {"percentSurfToAttack_3", &ActionFar::percentSurfToAttack_3},
    {"percentSkill2_3", &ActionFar::percentSkill2_3},
    {"percentUpgradePower_4", &ActionFar::percentUpgradePower_4},
    {"percentMoveToAttack_4", &ActionFar::percentMoveToAttack_4},
    {"percentSkill1_4", &ActionFar::percentSkill1_4},
    {"percentSurfToAttack_4", &ActionFar::percentSurfToAttack_4},
    {"percentSkill2_4", &ActionFar::percentSkill2_4},
    {"percentSkill3_4", &ActionFar::percentSkill3_4},
};

// Bands 0 and 1 list the same five actions, and band 1 adds percentAwaken. timeDelay is not listed
// because readAi reads it apart, as a positive number and not a percentage.
constexpr Field<ActionFullMP, int> kFullMpWeights[] = {
    {"percentMoveToAttack_0", &ActionFullMP::percentMoveToAttack_0},
    {"percentSkill1_0", &ActionFullMP::percentSkill1_0},
    {"percentSurfToAttack_0", &ActionFullMP::percentSurfToAttack_0},
    {"percentSkill2_0", &ActionFullMP::percentSkill2_0},
    {"percentSkill3_0", &ActionFullMP::percentSkill3_0},
    {"percentMoveToAttack_1", &ActionFullMP::percentMoveToAttack_1},
    {"percentSkill1_1", &ActionFullMP::percentSkill1_1},
    {"percentSurfToAttack_1", &ActionFullMP::percentSurfToAttack_1},
    {"percentSkill2_1", &ActionFullMP::percentSkill2_1},
    {"percentSkill3_1", &ActionFullMP::percentSkill3_1},
    {"percentAwaken_1", &ActionFullMP::percentAwaken_1},
};

// percenAttack is spelled the same in the record and as the file's member name; the string has to
// match the data.
constexpr Field<ActionBuffOnTarget, int> kBuffWeights[] = {
    {"percentBuff", &ActionBuffOnTarget::percentBuff},
    {"percenAttack", &ActionBuffOnTarget::percenAttack},
};

constexpr Field<Defend, int> kDefendWeights[] = {
    {"percentJump", &Defend::percentJump},
    {"percentDefend", &Defend::percentDefend},
    {"percentSkill1", &Defend::percentSkill1},
};

// The choices widen with the band: two in band 0, three in band 1 and four in band 2. timeDelay
// and percentAction are read separately in readAi.
constexpr Field<Breaking, int> kBreakingWeights[] = {
    {"percentNone_0", &Breaking::percentNone_0},
    {"percentMoveToAttack_0", &Breaking::percentMoveToAttack_0},
    {"percentNone_1", &Breaking::percentNone_1},
    {"percentMoveToAttack_1", &Breaking::percentMoveToAttack_1},
    {"percentSkill1_1", &Breaking::percentSkill1_1},
    {"percentNone_2", &Breaking::percentNone_2},
    {"percentMoveToAttack_2", &Breaking::percentMoveToAttack_2},
    {"percentSkill1_2", &Breaking::percentSkill1_2},
    {"percentSurfToAttack_2", &Breaking::percentSurfToAttack_2},
};

// Rows may stand in any order, since they are told apart by id; the list keeps the order of the
// file. The id is read first and given to setId, so that a later failure in the row can name the
// hero.
std::shared_ptr<Charactor> readHeroes(const std::string& folder) {
    TableReader table(pathOf(folder, GameTables::kHeroFile));
    UniqueKeys<CharacterState> ids;
    auto out = std::make_shared<Charactor>();
    out->indexInformation = readRows(table, "indexInformation", [&ids](Entry& e, size_t) {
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
        // An empty list and an empty name inside the list are separate faults: the loop below
        // would pass an empty list without a word.
        if (r.spAvatar.empty()) e.fail("spAvatar", "at least one avatar sprite is required");
        for (const std::string& sprite : r.spAvatar)
            if (sprite.empty()) e.fail("spAvatar", "a sprite id is empty");
        // tranformState and unlockType have no fallback, unlike isTrialAds, valueUnlock and
        // assetReferenceUI, which a row may leave out.
        r.tranformState = e.enumeration("tranformState", kTranformStateNames, "TranformState");
        r.isTrialAds = e.boolean("isTrialAds", false);
        r.unlockType = e.enumeration("unlockType", kUnlockTypeNames, "UnlockType");
        // Prices and counts are whole numbers: the hero screens check and charge this integer
        // (the importer keeps the same rule).
        const int valueUnlock = e.integer("valueUnlock", 0);
        if (valueUnlock < 0 || valueUnlock > GameTables::kMaxReward)
            e.fail("valueUnlock", "the price " + std::to_string(valueUnlock) + " is outside 0.." +
                                      std::to_string(GameTables::kMaxReward));
        r.valueUnlock = static_cast<float>(valueUnlock);
        r.assetReferenceUI = e.text("assetReferenceUI", "");
        return r;
    });
    // Can be checked once the rows are all in, because the record may stand anywhere in the list.
    if (!ids.contains(CharacterState::IronManForm1))
        table.fail("no record for IronManForm1, the fallback of every hero lookup");
    return out;
}

std::shared_ptr<CharacterRatio> readRatios(const std::string& folder) {
    TableReader table(pathOf(folder, GameTables::kRatioFile));
    UniqueKeys<CharacterRatioState> ids;
    auto out = std::make_shared<CharacterRatio>();
    out->ratioInformation = readRows(table, "ratioInformation", [&ids](Entry& e, size_t) {
        RatioInformation r;
        r.id = e.enumeration("id", kCharacterRatioStateNames, "CharacterRatioState");
        e.setId(characterRatioStateName(r.id));
        ids.add(r.id, characterRatioStateName(r.id), e, "id");
        readFields(e, r, kRatioFields, anyNumber);
        return r;
    });
    // Together with the duplicate check in the rows, this gives exactly one record for each state
    // named in kCharacterRatioStateNames. A state added to that table makes the load fail until
    // the data has a row for it.
    for (const auto& [state, name] : kCharacterRatioStateNames.entries())
        if (!ids.contains(state)) table.fail("no record for " + std::string(name));
    return out;
}

// Fills one AI level from its seven nested objects. Each nested object is an entry of its own and
// gets its own finish, so a stray member is caught at its own level; the enclosing entry is
// finished by readAis.
AI readAi(Entry& e) {
    AI ai;
    Entry far = e.object("actionFar");
    ai.actionFar.timeDelay = positive(far, "timeDelay");
    readFields(far, ai.actionFar, kFarWeights, percent);
    far.finish();

    Entry full = e.object("actionFullMP");
    ai.actionFullMP.timeDelay = positive(full, "timeDelay");
    readFields(full, ai.actionFullMP, kFullMpWeights, percent);
    full.finish();

    Entry combo = e.object("combo");
    ai.combo.percentCombo = percent(combo, "percentCombo");
    ai.combo.minCombo = combo.integer("minCombo");
    ai.combo.maxCombo = combo.integer("maxCombo");
    if (ai.combo.minCombo < 0) combo.fail("minCombo", "is below 0");
    // With minCombo already known to be 0 or more, this keeps maxCombo from being negative too.
    // Equal bounds pass, such as 3 and 3, while 3 and 2 fail.
    if (ai.combo.minCombo > ai.combo.maxCombo) combo.fail("minCombo", "is above maxCombo");
    combo.finish();

    Entry counter = e.object("counterAttack");
    // percent here and the two percentAction members below are floats, so they go through
    // percentNumber and may hold fractions such as 12.5; the weights are whole numbers.
    ai.counterAttack.percent = percentNumber(counter, "percent");
    counter.finish();

    Entry buff = e.object("actionBuffOnTarget");
    readFields(buff, ai.actionBuffOnTarget, kBuffWeights, percent);
    buff.finish();

    Entry defend = e.object("defend");
    ai.defend.timeDelay = positive(defend, "timeDelay");
    ai.defend.percentAction = percentNumber(defend, "percentAction");
    readFields(defend, ai.defend, kDefendWeights, percent);
    defend.finish();

    Entry breaking = e.object("breaking");
    ai.breaking.timeDelay = positive(breaking, "timeDelay");
    ai.breaking.percentAction = percentNumber(breaking, "percentAction");
    readFields(breaking, ai.breaking, kBreakingWeights, percent);
    breaking.finish();
    return ai;
}

std::shared_ptr<ListAiInformation> readAis(const std::string& folder) {
    TableReader table(pathOf(folder, GameTables::kAiFile));
    UniqueKeys<DataUtils::TYPE_AI> levels;
    auto out = std::make_shared<ListAiInformation>();
    out->aiInformations = readRows(table, "aiInformations", [&levels](Entry& e, size_t) {
        AIInformation info;
        info.difficultLevel = e.enumeration("difficultLevel", kTypeAiNames, "AI level");
        e.setId(kTypeAiNames.name(info.difficultLevel));
        levels.add(info.difficultLevel, kTypeAiNames.name(info.difficultLevel), e, "difficultLevel");
        Entry ai = e.object("aI");
        info.aI = readAi(ai);
        // readAi has finished the objects inside aI; this catches members standing beside them.
        ai.finish();
        return info;
    });
    // As with the ratios, this and the duplicate check leave one record for each level named in
    // kTypeAiNames, in whatever order the file lists them.
    for (const auto& [level, name] : kTypeAiNames.entries())
        if (!levels.contains(level)) table.fail("no record for the AI level " + std::string(name));
    return out;
}

// Reads an intro or outro talk. A level without the member gets an empty list, not a failure, but
// a line that is present needs its teller and both texts, as none of them has a fallback.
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
    auto out = std::make_shared<DataStory>();
    out->storyEmpties = readRows(table, "storyEmpties", [](Entry& e, size_t i) {
        // The index counts from 0 and levels from 1, so the third row (i = 2) must say level 3. A
        // skipped, repeated or swapped level fails at the first row out of step, which is why no
        // UniqueKeys is needed. The level is not stored in the record: its place in the list
        // stands for it, level 3 being at index 2.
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
        return row;
    });
    // The loop has already proved the rows run from 1 without a gap, so the size is also the last
    // level covered: 40 rows mean levels 1 to 40. Only the total is left to check.
    if (out->storyEmpties.size() != static_cast<size_t>(GameTables::kStoryLevels))
        table.fail("the rows cover levels 1 to " + std::to_string(out->storyEmpties.size()) +
                   "; they must cover levels 1 to " + std::to_string(GameTables::kStoryLevels));
    return out;
}

// Reads one payout row of a mode. idMode comes from the enclosing row and decides whether a list
// of amounts per AI level is demanded.
RewardEmpty readReward(Entry& r, int idMode) {
    RewardEmpty reward;
    reward.typeReward = r.enumeration("typeReward", kRewardNames, "TypeReward");
    // -1 marks a row that pays nothing.
    reward.valueReward = r.number("valueReward", 0.f);
    // The member is read twice: first as a plain number to spot the marker, then through amount
    // for its range. So -1 is kept as it is, -2 is refused by amount, and a missing member gives 0
    // and passes.
    if (reward.valueReward != -1.f) reward.valueReward = amount(r, "valueReward", 0.f);
    // A missing list becomes an empty one here; whether that is acceptable depends on the mode and
    // reward type, checked further down.
    reward.detalReward = r.has("detalReward") ? r.integers("detalReward") : std::vector<int>{};
    for (int value : reward.detalReward)
        if (value < 0 || value > GameTables::kMaxReward)
            r.fail("detalReward",
                   "the amount " + std::to_string(value) + " is outside 0.." + std::to_string(GameTables::kMaxReward));
    reward.maxQuest = r.integer("maxQuest", 0);
    r.finish();
    // Versus and tournament pay by the AI level a player can pick.
    const bool paid =
        reward.typeReward == RewardEmpty::TypeReward::COIN || reward.typeReward == RewardEmpty::TypeReward::GEM;
    // EXTTREME is the last level a player can pick, and the list is counted from 0, so the length
    // needed is its value plus one. A longer list passes.
    const size_t pickable = static_cast<size_t>(DataUtils::TYPE_AI::EXTTREME) + 1;
    // Modes 1 and 2 are versus and tournament. Rows of type NODE or CHARATER, and the rows of the
    // other modes, may leave the list short or empty.
    if ((idMode == 1 || idMode == 2) && paid && reward.detalReward.size() < pickable)
        r.fail("detalReward", "needs an amount for each AI level EASY to EXTTREME");
    return reward;
}

std::shared_ptr<ModeData> readModes(const std::string& folder) {
    TableReader table(pathOf(folder, GameTables::kModeFile));
    auto out = std::make_shared<ModeData>();
    out->modeEmpties = readRows(table, "modeEmpties", [](Entry& e, size_t i) {
        ModeEmpty mode;
        mode.idMode = e.integer("idMode");
        e.setId("mode " + std::to_string(mode.idMode));
        // Ids count from 0 here, unlike story levels, so row 2 must say idMode 2. That makes an
        // idMode usable as an index into modeEmpties, and a repeated id fails without a separate
        // check.
        if (mode.idMode != static_cast<int>(i))
            e.fail("idMode", "expected " + std::to_string(i) + ": one row per mode, in mode order");
        mode.NameMode = e.text("NameMode", "");
        mode.ContentMode = e.text("ContentMode", "");
        if (const json* rewards = e.optionalArray("dataReward"))
            for (size_t k = 0; k < rewards->size(); ++k) {
                Entry r = e.element("dataReward", *rewards, k);
                mode.dataReward.push_back(readReward(r, mode.idMode));
            }
        return mode;
    });
    // Since ids equal positions, a wrong count means modes missing at the end or rows beyond the
    // last mode.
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
    // Compares whole names exactly, so two names that differ in case count as different. insert
    // reports false in second when the name was there before.
    std::set<std::string> seen;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) top.fail("nameStory", "element " + std::to_string(i) + ": a chapter name is empty");
        if (!seen.insert(names[i]).second)
            top.fail("nameStory", "element " + std::to_string(i) + ": duplicate id " + names[i]);
    }
    // Position ties a name to its block of 18 levels, so a missing name would shift those after
    // it; the count has to match exactly.
    if (names.size() != static_cast<size_t>(GameTables::kChapters))
        top.fail("nameStory", "holds " + std::to_string(names.size()) + " chapter names; expected " +
                                  std::to_string(GameTables::kChapters) + ", one per 18 levels");
    return names;
}

// Sprites are matched to story opponents by position. Repeats are allowed, unlike chapter names,
// so several opponents can share one picture; an empty id is refused.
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

// Builds a list of template paths indexed by character id, whatever order the rows come in. It
// leaves top unfinished, because the caller still has the other side to read from the same object.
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
        // Grows the list just far enough for this id and does not shrink it. Rows for ids 0 and 3
        // give four slots, with 1 and 2 left as empty strings, so an empty path means that the
        // character has no template on this side.
        if (paths.size() <= slot) paths.resize(slot + 1);
        paths[slot] = std::move(path);
    }
    // Slot 0 has to be filled because it stands in for the empty ones; this also guarantees that
    // the returned list is not empty.
    if (!ids.contains(CharacterState::None))
        table.fail(std::string(side) + ": no template for slot 0 (None), the fallback of every lookup");
    return paths;
}

std::shared_ptr<CharacterPrefabInGame> readCombatants(const std::string& folder) {
    TableReader table(pathOf(folder, GameTables::kCombatantFile));
    Entry top = table.top();
    auto out = std::make_shared<CharacterPrefabInGame>();
    // Each side has its own set of ids, so a character may appear under both player and enemy.
    // finish must wait for both reads, or the side not yet read would count as a stray member.
    out->playerPaths = readSlots(table, top, "player");
    out->enemyPaths = readSlots(table, top, "enemy");
    top.finish();
    return out;
}

plat::ProcessStatic<std::shared_ptr<GameTables>> gCurrent{};

}  // namespace

// Reads the whole folder now, story and combatants included, so a fault in one of the tables shows
// up in this call. The result is separate from the shared instance, which stays as it was.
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
    // A reference to the stored pointer, so the assignment at the end fills the shared slot
    // itself. That assignment comes last: if a reader throws, the slot stays empty and the next
    // call starts over.
    std::shared_ptr<GameTables>& held = gCurrent.get();
    if (held) return *held;
    const std::string folder = plat::Application::contentPath();
    GameTables t;
    t.charactor = readHeroes(folder);
    t.characterRatio = readRatios(folder);
    t.aiInformations = readAis(folder);
    // The folder is captured by copy because the reader may run after this function has returned.
    // A fault in the story table is then reported when the reader runs, not here.
    t.storyData = LazyTable<DataStory>::deferred([folder] { return readStory(folder); });
    t.modeData = readModes(folder);
    t.nameStory = readChapters(folder);
    t.avatarCreeps = readCreepAvatars(folder);
    // Deferred in the same way, with its own copy of the folder.
    t.characterPrefabInGame = LazyTable<CharacterPrefabInGame>::deferred([folder] { return readCombatants(folder); });
    held = std::make_shared<GameTables>(std::move(t));
    return *held;
}
