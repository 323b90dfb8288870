/*
 * Keeps the stored language choice, DataUtils::typeLaguage and the localisation library in
 * agreement.
 */
#include "core/LanguageManager.h"

#include "core/DataUtils.h"
#include "core/Utils.h"
#include "platform/app/Application.h"
#include "platform/loc/Localization.h"

namespace {
// Stored values: 1 for English, 2 for Vietnamese, and 0 when nothing has been chosen yet.
constexpr const char* KEY_LANGUAGE = "KEY_LANGUAGE";
}  // namespace

// Must run before the SetLanguage methods, which use the language names assigned here. A stored
// value outside 0 to 2 changes neither language setting.
void LanguageManager::Init() {
    _english = "English";
    _vietnamese = "Vietnamese";
    int k = Utils::GetInt(KEY_LANGUAGE, 0);
    if (k == 2) {
        DataUtils::typeLaguage = DataUtils::LAGUAGE::VI;
        plat::Localization::setCurrentLanguage(_vietnamese);
    } else if (k == 1) {
        DataUtils::typeLaguage = DataUtils::LAGUAGE::ENG;
        plat::Localization::setCurrentLanguage(_english);
    } else if (k == 0) {
        // First run: the device language decides. The localisation facility follows too, so no
        // screen of this run mixes two languages.
        bool vietnamese = plat::Application::systemLanguage() == _vietnamese;
        // Storing the result makes this a one-time decision: later starts read 1 or 2 and no
        // longer consult the device language.
        Utils::SetInt(KEY_LANGUAGE, vietnamese ? 2 : 1);
        DataUtils::typeLaguage = vietnamese ? DataUtils::LAGUAGE::VI : DataUtils::LAGUAGE::ENG;
        plat::Localization::setCurrentLanguage(vietnamese ? _vietnamese : _english);
    }
}

// The choice is stored as well as applied, so the next Init restores it.
void LanguageManager::SetLanguage_English() {
    Utils::SetInt(KEY_LANGUAGE, 1);
    plat::Localization::setCurrentLanguage(_english);
    DataUtils::typeLaguage = DataUtils::LAGUAGE::ENG;
}

void LanguageManager::SetLanguage_Vietnamese() {
    Utils::SetInt(KEY_LANGUAGE, 2);
    plat::Localization::setCurrentLanguage(_vietnamese);
    DataUtils::typeLaguage = DataUtils::LAGUAGE::VI;
}
