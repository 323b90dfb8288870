#pragma once
// Signs the player in to the games service from the settings dialog and tells the dialog the
// sign-in state. A persistent single instance.
#include "core/Singleton.h"

class PlayCloudDataManager : public Singleton<PlayCloudDataManager> {
public:
    static constexpr const char* KEY_GOOLE_PLAY_SERVIES = "KEY_GOOGLE_PLAY_SERVIES_CLOUD";

    // Asks the games service to sign the local user in; success switches the settings
    // dialog's button to its signed-in look.
    void Login();
    // Signs the local user out; the settings dialog's button goes back to its signed-out look.
    void Logout();
    bool isAuthenticated() const;
    // The second sign-in entry: writes one debug line and does nothing else.
    void LoginGGplay();
};
