#pragma once
// The persistent service between the game and three outside services: analytics (events by
// name, no parameters), remote configuration (the three ad switches, copied into the run
// state once a fetch has succeeded and its values are active) and two attribution services
// (one ad-revenue report each per paid ad). Every subsystem logs through LogEventWithString.
//
// The local stand-ins: analytics.jsonl, remote_config.json, attribution_first.jsonl and
// attribution_second.jsonl in the data folder.
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Singleton.h"
#include "platform/mobile/AnalyticsSink.h"
#include "platform/mobile/AttributionSink.h"
#include "platform/mobile/RemoteConfig.h"

class HandleFireBase : public Singleton<HandleFireBase> {
public:
    // The analytics vocabulary: the event names the game logs (the loggers build theirs from
    // the same texts).
    static constexpr const char* INTERSTITIAL_ADS = "INTERSTITIAL_ADS";
    static constexpr const char* STORY_INGAME_LEVEL = "STORY_INGAME_LEVEL_";
    static constexpr const char* STORY_WIN_LEVEL = "STORY_WIN_LEVEL_";
    static constexpr const char* STORY_FAIL_LEVEL = "STORY_FAIL_LEVEL_";
    static constexpr const char* PACK_UNLOCKED = "_UNLOCKED";
    static constexpr const char* CHARRACTER_UNLOCKED = "_UNLOCKED";
    static constexpr const char* SPINNER_FREE = "SPINNER_FREE";
    static constexpr const char* SPINNER_DIAMOND = "SPINNER_DIAMOND";
    static constexpr const char* SPINNER_COIN = "SPINNER_COIN";
    static constexpr const char* SPINNER_WATCH_VIDEO = "SPINNER_WATCH_VIDEO";
    static constexpr const char* SPINNER_REWARD_CHARRACTER = "SPINNER_REWARD_CHARRACTER";
    static constexpr const char* VERSUS_EASY_1VS1_PLAY = "VERSUS_EASY_1VS1_PLAY";
    static constexpr const char* VERSUS_EASY_1VS1_WIN = "VERSUS_EASY_1VS1_WIN";
    static constexpr const char* VERSUS_EASY_1VS1_FAIL = "VERSUS_EASY_1VS1_FAIL";
    static constexpr const char* TRAINING_PLAY = "TRAINING_PLAY";
    static constexpr const char* TUTORIAL_START = "TUTORIAL_START";
    static constexpr const char* TUTORIAL_STEP_MOVE_FINISH = "TUTORIAL_STEP_MOVE_FINISH";
    static constexpr const char* TUTORIAL_STEP_ATTACK_FINISH = "TUTORIAL_STEP_ATTACK_FINISH";
    static constexpr const char* TUTORIAL_STEP_CHARGE_MANA_FINISH = "TUTORIAL_STEP_CHARGE_MANA_FINISH";
    static constexpr const char* TUTORIAL_STEP_SKILL1_FINISH = "TUTORIAL_STEP_SKILL1_FINISH";
    static constexpr const char* TUTORIAL_STEP_SKILL2_FINISH = "TUTORIAL_STEP_SKILL2_FINISH";
    static constexpr const char* TUTORIAL_STEP_SKILL3_FINISH = "TUTORIAL_STEP_SKILL3_FINISH";
    static constexpr const char* TUTORIAL_SKIP_BUTTON = "TUTORIAL_SKIP_BUTTON";
    // The remote-configuration keys.
    static constexpr const char* KEY_UNLOCKADS_STORY = "UNLOCK_ADS_STORY";
    static constexpr const char* KEY_UNLOCKADS_WIN_STORY = "UNLOCK_ADS_WIN_STORY";
    static constexpr const char* KEY_SHOW_ADS_QUENTAR = "SHOW_ADS_QUENTAR";
    // The stand-ins' files of the two attribution services.
    static constexpr const char* kFirstAttributionFile = "attribution_first.jsonl";
    static constexpr const char* kSecondAttributionFile = "attribution_second.jsonl";

    // The services; set before the service registers to use others, the local stand-ins
    // otherwise.
    std::shared_ptr<plat::mobile::AnalyticsSink> sink;
    std::shared_ptr<plat::mobile::RemoteConfig> remoteConfig;
    std::shared_ptr<plat::mobile::AttributionSink> firstAttribution;
    std::shared_ptr<plat::mobile::AttributionSink> secondAttribution;

    // The analytics platform's answer to its start-up check (an unspecified failure until then).
    plat::mobile::DependencyStatus dependencyStatus = plat::mobile::DependencyStatus::UnavailableOther;

    void Init() override;
    void LogEventWithString(std::string_view name);

    // The ad-revenue reports of one paid ad event (value in micros of the currency).
    void sendRevAppFlyers(std::string_view adName, int64_t valueMicros, std::string_view currencyCode);
    void sendRevAdjust(std::string_view adName, int64_t valueMicros, std::string_view currencyCode);

    // The start-up chain: the defaults, then one fetch; the switches are copied once the
    // fetched values are active.
    void initRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(plat::mobile::FetchStatus status);

    // The remote story-ad interval as the game uses it: -1 every level, 0 none, a positive
    // interval; any other value (another negative) reads as 0, and a value beyond the 32-bit
    // range as the largest interval.
    static int storyAdInterval(int64_t remote);

protected:
    void onStart() override;

private:
    void copySwitches();
};
