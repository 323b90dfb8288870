#pragma once
// A stand-in for the in-app purchase facility that behaves like the real one. It sells the
// products of its catalogue at the catalogue's prices. A purchase opens the store's sheet over
// everything (object "PurchaseSheet": the product's title and price, "PurchaseSheet/Panel/
// btn_buy" and "PurchaseSheet/Panel/btn_cancel") and answers when the player presses one of
// them, after the store's confirm delay for Buy; offline, Buy fails. Tests may script the next
// answers instead: each scripted answer closes the sheet answerFrames after it opened, without
// a press. Every answer reaches the game on the main thread.
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/mobile/PurchaseStore.h"

namespace plat {
class GameObject;
}

namespace plat::mobile {

class LocalPurchases : public PurchaseStore {
public:
    // The sheet's own words, in the device's language.
    struct Words {
        std::string buy = "Buy";
        std::string cancel = "Cancel";
    };

    explicit LocalPurchases(std::map<std::string, std::string, std::less<>> prices);
    ~LocalPurchases() override;

    std::string price(std::string_view productId) const override;
    void buy(const Product& product, std::function<void(Outcome)> done) override;
    bool busy() const override;

    void setWords(Words words);
    // The next purchases answer these, in order, instead of waiting for a press.
    void script(Outcome answer);
    int answerFrames = 20;  // how long the store takes to confirm

    // What happened so far, for tests and the headless runs.
    int purchasesAsked() const;
    const std::string& lastProduct() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace plat::mobile
