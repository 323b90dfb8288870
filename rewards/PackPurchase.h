#pragma once
// Buying a pack through the purchase store, as a phone's store sells it: the store's sheet
// shows the pack's name and price with Buy and Cancel, and only a bought pack is granted.
// A cancel changes nothing; a failed payment says so in the message box.
#include <functional>
#include <string>

#include "core/LocalPriceInapp.h"

class PackPurchase {
public:
    using Pack = LocalPriceInapp::KEY_INAPP;

    // The pack's name as a player reads it: the pack's term (its name) in the current language.
    static std::string shownName(Pack pack);
    // Asks the store for the pack; bought runs on the main thread once it is paid.
    static void buy(Pack pack, std::function<void()> bought);
};
