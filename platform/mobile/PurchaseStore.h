#pragma once
// The in-app purchase facility as the game sees it: the store's price of each product, as the
// store writes it for the player's country ("$4.99"), and a purchase, which the store confirms
// with the player on a sheet of its own before it answers. Answers reach the game once, on the
// main thread.
#include <functional>
#include <string>
#include <string_view>

namespace plat::mobile {

class PurchaseStore {
public:
    enum class Outcome {
        Bought,     // paid: the game grants the product now
        Cancelled,  // the player said no on the store's sheet
        Failed,     // the store could not take the payment (offline, a declined card)
    };
    struct Product {
        std::string id;     // the store's product id
        std::string title;  // what the sheet calls it, in the player's language
    };

    virtual ~PurchaseStore() = default;

    // The store's price of the product; empty when the store does not sell it.
    virtual std::string price(std::string_view productId) const = 0;
    // Starts a purchase; done gets its outcome once, on the main thread. A purchase asked
    // for while another one waits for its answer fails at once (the store takes one at a
    // time).
    virtual void buy(const Product& product, std::function<void(Outcome)> done) = 0;
    // A purchase is waiting for its answer.
    virtual bool busy() const = 0;
};

}  // namespace plat::mobile
