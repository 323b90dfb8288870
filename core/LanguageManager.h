#pragma once
// Chooses the interface language on the first run, keeps the player's choice in storage, and
// tells the localisation facility and the run state which language is current. Registers like
// the other persistent services: the first survives scene loads, a later one destroys itself.
#include <string>

#include "core/Singleton.h"

class LanguageManager : public Singleton<LanguageManager> {
public:
    std::string _english = "English";
    std::string _vietnamese = "Vietnamese";

    void Init() override;
    void SetLanguage_English();
    void SetLanguage_Vietnamese();
};
