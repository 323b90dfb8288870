#pragma once
// The local remote-configuration stand-in. A fetch reads remote_config.json in the data folder
// (unless told another file) when its answer comes, fetchFrames frames later:
//     {"UNLOCK_ADS_STORY": 5, "UNLOCK_ADS_WIN_STORY": 1, "SHOW_ADS_QUENTAR": 0}
// members are the keys, each a number, a bool or a text. An absent file is a successful fetch
// of nothing (every key keeps its default); a file that is not a JSON object (read strictly),
// not a plain file (a FIFO, a link) or larger than kMaxBytes, or a script that says so, is a
// failed fetch and the game goes on with what it had. The script also sets the delays, so tests and the headless run
// can stage a slow or failing service.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/mobile/RemoteConfig.h"

namespace plat::mobile {

class RemoteConfigFile : public RemoteConfig {
public:
    static constexpr const char* kFileName = "remote_config.json";
    static constexpr size_t kMaxBytes = 64u << 20;

    struct Script {
        bool fetchFails = false;
        int fetchFrames = 30;
        int activateFrames = 1;
    };

    // The file in the current data folder.
    RemoteConfigFile();
    explicit RemoteConfigFile(std::string path);
    ~RemoteConfigFile() override;

    Script& script();

    void setDefaults(std::map<std::string, RemoteValue> defaults) override;
    void fetch(std::function<void(FetchStatus)> done) override;
    FetchStatus lastFetchStatus() const override;
    void activate(std::function<void(bool)> done) override;
    int64_t getInt(std::string_view key) const override;
    std::string getString(std::string_view key) const override;

    // The values of a file's text; false (the reason in *error) unless it is a JSON object.
    static bool parseValues(std::string_view text, std::map<std::string, RemoteValue>& values,
                            std::string* error = nullptr);

    // What the answers still to come share (they outlive nothing but the stand-in).
    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace plat::mobile
