/*
 * Keeps a scripted answer and a signed-in flag, both shared by all callers.
 */
#include "platform/mobile/GamesSignIn.h"

#include "platform/app/Statics.h"

namespace plat::mobile {
namespace {
struct Script {
    bool success = true;
    std::string message = "signed in";
};
ProcessStatic<Script> gScript{};
ProcessStatic<bool> gSignedIn{false};
}  // namespace

void GamesSignIn::authenticate(Answer answer) {
    const Script s = gScript.get();
    // Set before the answer runs, so isAuthenticated() is already true inside it. A failed attempt
    // leaves an earlier sign-in standing.
    if (s.success) gSignedIn = true;
    if (answer) answer(s.success, s.message);
}

bool GamesSignIn::isAuthenticated() { return gSignedIn; }
void GamesSignIn::signOut() { gSignedIn = false; }
void GamesSignIn::script(bool success, std::string message) { gScript = Script{success, std::move(message)}; }

}  // namespace plat::mobile
