/*
 * Runs one simulated purchase at a time: buy() checks the request, builds a sheet of UI objects
 * and keeps the callback in a shared State until State::answer() ends the purchase. Button
 * presses, the delayed confirmation and scripted answers hold a weak pointer to that State plus
 * the generation they were made under, and do nothing once the State is gone or the number has
 * moved on. answer() posts the callback instead of calling it, so the sheet is given up before the
 * game's code runs.
 */
#include "platform/mobile/LocalPurchases.h"

#include <utility>

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/time/MainThread.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace plat::mobile {

namespace {
constexpr int kSheetOrder = 9000;  // over every game canvas, under an ad

ui::Text& textAt(GameObject* parent, const char* name, Vector2 at, Vector2 size, const std::string& shown) {
    GameObject* g = GameObject::createUI(name, parent);
    g->rectTransform()->setAnchoredPosition(at);
    g->rectTransform()->setSizeDelta(size);
    return g->addComponent<ui::Text>(shown);
}
}  // namespace

struct LocalPurchases::State {
    std::map<std::string, std::string, std::less<>> prices;
    Words words;
    std::deque<Outcome> scripted;
    std::function<void(Outcome)> done;
    Ref<GameObject> sheet;
    uint64_t generation = 0;  // of the purchase waiting; a stale answer is dropped
    bool confirming = false;
    int asked = 0;
    std::string last;

    // Closes the sheet and hands the outcome to the game on the main thread.
    void answer(Outcome outcome) {
        if (GameObject* g = sheet.get()) plat::destroy(g);
        sheet = nullptr;
        confirming = false;
        // Cuts off whatever is still queued for this purchase: a confirmation posted under
        // generation 5 finds 6 here and returns.
        ++generation;
        // Emptying done first means this purchase no longer counts as waiting when the callback
        // runs, so the callback may itself call buy().
        auto answered = std::exchange(done, nullptr);
        if (answered) MainThread::post([answered = std::move(answered), outcome] { answered(outcome); });
    }
};

LocalPurchases::LocalPurchases(std::map<std::string, std::string, std::less<>> prices)
    : state_(std::make_shared<State>()) {
    state_->prices = std::move(prices);
}

// Releasing state_ afterwards lets the weak pointers in buttons and queued closures expire. An
// outcome already posted carries its own callback and does not need the State.
LocalPurchases::~LocalPurchases() {
    if (GameObject* g = state_->sheet.get()) plat::destroy(g);
}

std::string LocalPurchases::price(std::string_view productId) const {
    const auto it = state_->prices.find(productId);
    return it == state_->prices.end() ? std::string() : it->second;
}

bool LocalPurchases::busy() const { return static_cast<bool>(state_->done); }

void LocalPurchases::setWords(Words words) { state_->words = std::move(words); }
void LocalPurchases::script(Outcome answer) { state_->scripted.push_back(answer); }
int LocalPurchases::purchasesAsked() const { return state_->asked; }
const std::string& LocalPurchases::lastProduct() const { return state_->last; }

void LocalPurchases::buy(const Product& product, std::function<void(Outcome)> done) {
    State& s = *state_;
    if (!done) return;
    // done is set exactly while a purchase waits, so it doubles as the busy flag. An id missing
    // from the catalogue and one listed with an empty price are refused alike, and a refusal
    // leaves the open sheet, asked and last untouched.
    if (s.done || price(product.id).empty()) {
        MainThread::post([done = std::move(done)] { done(Outcome::Failed); });
        return;
    }
    ++s.asked;
    s.last = product.id;
    s.done = std::move(done);
    const uint64_t generation = ++s.generation;
    std::weak_ptr<State> weak = state_;

    // The store's sheet: a veil over the whole screen that takes every touch, the product and
    // its price, Buy and Cancel.
    GameObject* root = GameObject::createUI("PurchaseSheet");
    root->addComponent<ui::Canvas>(kSheetOrder);
    root->rectTransform()->setSizeDelta({1920, 1080});
    root->addComponent<ui::Image>("purchase_veil");
    dontDestroyOnLoad(root);
    GameObject* panel = GameObject::createUI("Panel", root);
    panel->rectTransform()->setSizeDelta({900, 560});
    panel->addComponent<ui::Image>("purchase_sheet");
    textAt(panel, "txt_title", {0, 170}, {800, 90}, product.title);
    textAt(panel, "txt_price", {0, 40}, {800, 110}, price(product.id));
    auto button = [&](const char* name, float x, const std::string& caption, std::function<void(State&)> onPress) {
        GameObject* b = GameObject::createUI(name, panel);
        b->rectTransform()->setAnchoredPosition({x, -160});
        b->rectTransform()->setSizeDelta({340, 120});
        // Building a std::string makes this compare characters; two const char* would compare
        // addresses.
        b->addComponent<ui::Image>(name == std::string("btn_buy") ? "button_buy" : "button_cancel");
        auto& pressable = b->addComponent<ui::Button>();
        textAt(b, "txt", {0, 0}, {300, 90}, caption);
        pressable.onClick.connect([weak, generation, onPress = std::move(onPress)] {
            auto state = weak.lock();
            // confirming blocks presses during the delay after Buy: a second Buy would queue
            // another confirmation, and Cancel would end a purchase already being confirmed.
            if (state && state->generation == generation && !state->confirming) onPress(*state);
        });
    };
    // Copied so that the press handler does not need this object; the delay is the one in force
    // when the sheet opened.
    const int frames = answerFrames;
    button("btn_buy", -200, s.words.buy, [weak, generation, frames](State& st) {
        // The store confirms the payment a moment later; offline it cannot.
        st.confirming = true;
        MainThread::postAfterFrames(frames, [weak, generation] {
            auto state = weak.lock();
            if (!state || state->generation != generation) return;
            // Reachability is read when the delay ends, not at the press, so a network lost in
            // between gives Failed.
            state->answer(Application::internetReachability() == NetworkReachability::NotReachable ? Outcome::Failed
                                                                                                   : Outcome::Bought);
        });
    });
    button("btn_cancel", 200, s.words.cancel, [](State& st) { st.answer(Outcome::Cancelled); });
    s.sheet = root;

    // A scripted answer races the buttons: the first to reach answer() raises generation and the
    // other is ignored. With answerFrames at 20, Buy pressed at frame 5 would confirm at 25, so
    // the scripted answer at 20 wins.
    if (!s.scripted.empty()) {
        const Outcome answer = s.scripted.front();
        s.scripted.pop_front();
        MainThread::postAfterFrames(answerFrames, [weak, generation, answer] {
            auto state = weak.lock();
            if (state && state->generation == generation) state->answer(answer);
        });
    }
}

}  // namespace plat::mobile
