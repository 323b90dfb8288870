#pragma once
// The local stand-in for the games service's sign-in: authenticate answers with a success flag
// and a message on the main thread, from a scripted answer (success unless told); signOut
// forgets the signed-in user. The state lasts for the run only, like the service's own session.
#include <functional>
#include <string>

namespace plat::mobile {

class GamesSignIn {
public:
    using Answer = std::function<void(bool success, const std::string& message)>;

    static void authenticate(Answer answer);
    static bool isAuthenticated();
    static void signOut();
    // The answer the next sign-ins give.
    static void script(bool success, std::string message);
};

}  // namespace plat::mobile
