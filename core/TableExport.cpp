/*
 * Builds JSON trees from the hero and story tables and returns them; storing the text is left to
 * the caller. Each table becomes a root object holding one named array, filled in table order. The
 * JSON type is ordered, so members come out in the order they are assigned here, and moving an
 * assignment moves the member in the output.
 */
#include "core/TableExport.h"

#include <cmath>
#include <string>

#include "core/Charactor.h"
#include "core/DataStory.h"

namespace {

using nlohmann::ordered_json;

// Whole numbers are written as such (430, not 430.0), as the tables are authored.
ordered_json number(float v) {
    // 430.0f becomes the integer 430, while 12.5f stays floating-point. The bound keeps the cast
    // well inside long long; 1e9 itself and anything larger stay floating-point.
    if (std::isfinite(v) && std::floor(v) == v && std::fabs(v) < 1e9f) return static_cast<long long>(v);
    return v;
}

const char* modeNpcName(DataUtils::ModeNpc m) {
    switch (m) {
        case DataUtils::ModeNpc::Easy:
            return "Easy";
        case DataUtils::ModeNpc::Medium:
            return "Medium";
        case DataUtils::ModeNpc::Hard:
            return "Hard";
        case DataUtils::ModeNpc::Extreme:
            return "Extreme";
        case DataUtils::ModeNpc::Training:
            return "Training";
    }
    // Reached only by a value outside the listed modes, which is then written as Easy.
    return "Easy";
}

ordered_json lines(const std::vector<StoryTelling>& list) {
    ordered_json out = ordered_json::array();
    for (const StoryTelling& l : list) {
        ordered_json o;
        // Only Npc is tested, so a teller with another value is written as Enemy.
        o["teller"] = l.teller == StoryTelling::Teller::Npc ? "Npc" : "Enemy";
        o["content"] = l.content;
        o["contentVietnamese"] = l.contentVietnamese;
        out.push_back(std::move(o));
    }
    return out;
}

}  // namespace

ordered_json TableExport::heroes(const Charactor& table) {
    ordered_json list = ordered_json::array();
    for (const IndexInformation& r : table.indexInformation) {
        ordered_json o;
        o["id"] = characterStateName(r.id);
        o["name"] = r.name;
        o["maxHp"] = number(r.maxHp);
        o["maxMp"] = number(r.maxMp);
        o["criticalPercent"] = number(r.criticalPercent);
        o["atk"] = number(r.atk);
        o["spAvatar"] = r.spAvatar;
        o["tranformState"] = std::string(tranformStateName(r.tranformState));
        o["unlockType"] = std::string(unlockTypeName(r.unlockType));
        o["valueUnlock"] = number(r.valueUnlock);
        o["isTrialAds"] = static_cast<bool>(r.isTrialAds);
        o["assetReferenceUI"] = r.assetReferenceUI;
        list.push_back(std::move(o));
    }
    ordered_json root;
    root["indexInformation"] = std::move(list);
    return root;
}

ordered_json TableExport::story(const DataStory& table) {
    ordered_json list = ordered_json::array();
    // The level is the row's position counted from 1, not a stored field, so reordering
    // storyEmpties renumbers the levels.
    int level = 0;
    for (const StoryEmpty& r : table.storyEmpties) {
        ordered_json o;
        o["level"] = ++level;
        o["nameCharacter"] = characterStateName(r.nameCharacter);
        // Written only when true, so absence means false. The intro and outro lists below are
        // likewise left out when empty.
        if (r.awaken) o["awaken"] = true;
        o["strName"] = r.strName;
        o["atk"] = number(r.atk);
        o["maxHp"] = number(r.maxHp);
        o["maxMP"] = number(r.maxMP);
        o["crit"] = number(r.crit);
        o["modeNPC"] = modeNpcName(r.modeNPC);
        o["rewardGoldStory"] = r.rewardGoldStory;
        o["rewardGemsStory"] = r.rewardGemsStory;
        o["rewardGoldStorySecond"] = r.rewardGoldStorySecond;
        o["rewardGemsStorySecond"] = r.rewardGemsStorySecond;
        o["sttStoryTelling"] = r.sttStoryTelling;
        if (!r.introContents.empty()) o["introContents"] = lines(r.introContents);
        if (!r.outroContents.empty()) o["outroContents"] = lines(r.outroContents);
        list.push_back(std::move(o));
    }
    ordered_json root;
    root["storyEmpties"] = std::move(list);
    return root;
}
