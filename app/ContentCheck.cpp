#include "app/ContentCheck.h"

#include <exception>
#include <filesystem>
#include <set>

#include "core/AudioManager.h"
#include "core/FlyEffectSettings.h"
#include "core/GameTables.h"
#include "core/TableReader.h"
#include "fight/BackgroundCatalogue.h"
#include "fight/EffectCatalogue.h"
#include "fight/TutorialController.h"
#include "platform/anim/AnimatorController.h"
#include "platform/app/Application.h"
#include "platform/data/Json.h"
#include "platform/data/TableFile.h"
#include "platform/loc/Localization.h"
#include "rewards/DailyDatabase.h"
#include "rewards/LocalPriceInapp.h"
#include "rewards/QuestData.h"
#include "rewards/ShopDatabase.h"
#include "rewards/SpinBands.h"
#include "services/AdsManager.h"
#include "services/NotificationData.h"
#include "services/OutsideLinks.h"
#include "skills/CombatantClips.h"
#include "skills/CombatantMap.h"
#include "skills/SkillRows.h"

std::optional<std::string> ContentCheck::run() {
    const std::string content = plat::Application::contentPath() + "/";
    try {
        GameTables::current();
        QuestData::current();
        SpinBands::current();
        ShopDatabase::current();
        LocalPriceInapp::store();  // the local store's catalogue of prices
        DailyDatabase::current();
        FlyEffectSettings::fromContent();
        plat::TableFile::load(content + AudioManager::kAudioFile);
        plat::Localization::load(content + plat::Localization::kFile);
        Base::TutorialController tutorial;
        tutorial.LoadLines(content + Base::TutorialController::kLinesFile);
        BackgroundCatalogue::load(content + BackgroundCatalogue::kFileName);
        EffectCatalogue::load(content + EffectCatalogue::kFileName);
        Base::SkillRows::load();  // current() keeps its first read for the process
        TableReader(content + AdsManager::kUnitsFile).top();
        OutsideLinks::load(content + OutsideLinks::kFile);
        NotificationData::fromContent();
        std::string error;
        if (!plat::AnimatorController::load(CombatantClips::kController, &error)) return error;
        // Every script's clips, merged over the shared ones as a fight builds them.
        std::set<std::string> scripts;
        for (const CombatantMap::Row& row : CombatantMap::current().rows()) scripts.insert(row.script);
        for (const std::string& script : scripts)
            if (!CombatantClips::controllerFor(script)) return "the clips of " + script + " cannot be built";
        // Clips of scripts not built yet are read too, so they are whole when their turn comes.
        for (const auto& e : std::filesystem::directory_iterator(content + "clips"))
            if (e.path().extension() == ".json") plat::Json::readFilePlain(e.path().string());
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}
