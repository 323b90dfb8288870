/*
 * Passes sign-in and sign-out to the platform's games service and mirrors the result in the
 * settings dialog, when there is one.
 */
#include "services/PlayCloudDataManager.h"

#include "core/Utils.h"
#include "platform/app/Log.h"
#include "platform/mobile/GamesSignIn.h"
#include "services/SettingDialog.h"

void PlayCloudDataManager::Login() {
    // The result comes through the callback, so the dialog is looked up there and not when Login
    // is called; by then it may be null.
    plat::mobile::GamesSignIn::authenticate([](bool success, const std::string& message) {
        if (success) {
            plat::Log::info("Login success");
            Utils::SetBool(KEY_GOOLE_PLAY_SERVIES, true);
            if (SettingDialog* d = SettingDialog::Instance()) d->HideGooglePlay();
        } else {
            plat::Log::info("LOGIN: ", success ? "true" : "false", " ", message);
            plat::Log::info("Login Failed");
        }
    });
}

void PlayCloudDataManager::Logout() {
    plat::mobile::GamesSignIn::signOut();
    plat::Log::info("Logout");
    if (SettingDialog* d = SettingDialog::Instance()) d->showGooglePlay();
}

void PlayCloudDataManager::LoginGGplay() { plat::Log::info("Đang ở đây"); }

bool PlayCloudDataManager::isAuthenticated() const { return plat::mobile::GamesSignIn::isAuthenticated(); }
