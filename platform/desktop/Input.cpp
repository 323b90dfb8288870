/*
 * Turns SDL events into pointer calls on the UI's event system. handle() passes mouse and finger
 * events on directly, while keys and pad buttons are looked up in the binding list and go to
 * press(), which taps, holds or pushes the stick at the named node's centre. Keys and pad share
 * one stick state, the keys having priority. frame() has to run once a frame, because it ages the
 * taps and rebuilds the pressed list that is read from outside. While no engine exists, no pointer
 * call is made.
 */
#include "platform/desktop/Input.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/desktop/Window.h"
#include "platform/time/Engine.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiQuery.h"

namespace plat::desktop {
namespace {
// The pointer ids are spaced so that the sources never share one: fingers take 10 to 17, and
// bindings count up from 100. A finger lifted during a held key therefore ends its own press and
// not the key's.
constexpr int kMousePointer = 0;
constexpr int kFingerPointer = 10;  // + finger index
constexpr int kFocusPointer = 90;
constexpr int kStickPointer = 95;
constexpr int kKeyPointer = 100;  // + binding index
// How far to the side of the joystick's centre the pointer is pressed, in canvas units.
constexpr float kStickReach = 150;
// Length of the pressed look after a tap. A tap starts at 8 and frame() lowers it before testing,
// so it is listed after seven calls and gone at the eighth.
constexpr int kTapFrames = 8;

// The event system is asked for only when an engine exists; callers take null to mean that input
// goes nowhere.
ui::EventSystem* events() { return Engine::currentOrNull() ? &ui::EventSystem::current() : nullptr; }
}  // namespace

Input::Input(Window& window, const ArtTable& art) : window_(window) {
    // With these hints on, SDL would make mouse events out of touches and touches out of the
    // mouse, and one press would be handled twice under two pointer ids.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    int index = 0;
    for (const KeyBinding& k : art.keys()) {
        Binding b;
        b.key = SDL_GetKeyFromName(k.key.c_str());
        b.binding = k;
        // The index moves on even for a key name SDL does not know, and it carries over into the
        // pad loop. With three key entries the first pad button gets id 103, so no key and button
        // share a pointer.
        b.pointerId = kKeyPointer + index++;
        if (b.key != SDLK_UNKNOWN) bindings_.push_back(std::move(b));
        // The last stick entry names the node for all stick bindings, since there is one joystick
        // state.
        if (k.action == KeyBinding::Action::Stick) stickNode_ = k.node;
    }
    for (const KeyBinding& k : art.padButtons()) {
        Binding b;
        b.button = SDL_GameControllerGetButtonFromString(k.key.c_str());
        b.binding = k;
        b.pointerId = kKeyPointer + index++;
        if (b.button != SDL_CONTROLLER_BUTTON_INVALID) bindings_.push_back(std::move(b));
        if (k.action == KeyBinding::Action::Stick) stickNode_ = k.node;
    }
    taps_.reserve(16);
    pressed_.reserve(16);
}

Input::~Input() {
    for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
}

// The middle of the node's world rectangle: x 100 with width 40 gives 120. It returns false for a
// null node or one without a rectangle, so results of ui::find can be passed in unchecked.
bool Input::centreOf(const GameObject* g, Vector2& out) {
    if (!g || !g->rectTransform()) return false;
    const auto r = g->rectTransform()->worldRect();
    out = {r.x + r.width / 2, r.y + r.height / 2};
    return true;
}

void Input::tapNode(GameObject* node, int pointerId) {
    Vector2 at;
    ui::EventSystem* ev = events();
    // centreOf must come before activeInHierarchy, because it is the test that catches a null
    // node.
    if (!ev || !centreOf(node, at) || !node->activeInHierarchy()) return;
    // Down and up at the same point make a click within one call. That is too short to see, so the
    // node is also put in taps_ to look pressed for some frames.
    ev->pointerDown(at, pointerId);
    ev->pointerUp(at, pointerId);
    taps_.push_back({node, kTapFrames});
}

void Input::press(Binding& b, bool down) {
    // Only changes count. The new state is stored before the event system is looked up, so a key
    // pressed while there is none is still known to be down.
    if (b.down == down) return;
    b.down = down;
    ui::EventSystem* ev = events();
    if (!ev) return;
    switch (b.binding.action) {
        case KeyBinding::Action::Tap:
            if (down) tapNode(ui::find(b.binding.node), b.pointerId);
            break;
        case KeyBinding::Action::Hold: {
            Vector2 at;
            if (down) {
                GameObject* node = ui::find(b.binding.node);
                if (!node || !node->activeInHierarchy() || !centreOf(node, at)) return;
                // The node is remembered so that the release goes to the one that was pressed,
                // even if the name would find another by then.
                b.held = node;
                ev->pointerDown(at, b.pointerId);
            } else if (GameObject* node = b.held.get(); node && centreOf(node, at)) {
                // The centre is worked out again, as the node may have moved while it was held.
                ev->pointerUp(at, b.pointerId);
                b.held.reset();
            } else {
                // The held node is gone, or the press found none to hold. The pointer is lifted
                // far outside the canvas, which ends it without releasing over some other node.
                ev->pointerUp({-100000, -100000}, b.pointerId);
                b.held.reset();
            }
            break;
        }
        case KeyBinding::Action::Stick:
            updateStick();
            break;
    }
}

// Adds up the stick keys that are down, so left and right together give 0, and two left keys give
// -2, clamped to -1. When the keys come to 0 the pad's direction takes over.
void Input::updateStick() {
    int dir = 0;
    for (const Binding& b : bindings_)
        if (b.down && b.binding.action == KeyBinding::Action::Stick) dir += b.binding.dir;
    stickKeys_ = std::clamp(dir, -1, 1);
    setStick(stickKeys_ != 0 ? stickKeys_ : stickPad_, 0);
}

// Moves the joystick by lifting the pointer on the old side and pressing it on the new one. Going
// from -1 to +1 lifts at 150 left of the centre, then presses at 150 right of it. A repeated
// direction does nothing, so axis events can call this freely.
void Input::setStick(int dir, int /*source*/) {
    if (dir == stickHeld_) return;
    ui::EventSystem* ev = events();
    GameObject* node = stickNode_.empty() ? nullptr : ui::find(stickNode_);
    Vector2 c;
    if (!ev) return;
    if (!node || !centreOf(node, c)) {
        // Without the node there is no old position to lift at, so the pointer ends far off the
        // canvas and the stick counts as released.
        if (stickHeld_ != 0) ev->pointerUp({-100000, -100000}, kStickPointer);
        stickHeld_ = 0;
        return;
    }
    if (stickHeld_ != 0) ev->pointerUp({c.x + kStickReach * static_cast<float>(stickHeld_), c.y}, kStickPointer);
    stickHeld_ = dir;
    // On a hidden joystick nothing is pressed and the held direction stays 0, so the next call
    // with a direction tries again.
    if (dir != 0 && node->activeInHierarchy())
        ev->pointerDown({c.x + kStickReach * static_cast<float>(dir), c.y}, kStickPointer);
    else
        stickHeld_ = 0;
}

bool Input::live(GameObject* g) {
    ui::EventSystem* ev = events();
    Vector2 at;
    if (!ev || !g || !g->activeInHierarchy() || !centreOf(g, at)) return false;
    const auto* button = g->getComponent<ui::Button>();
    if (!button || !button->isInteractable() || ui::CanvasGroup::effectiveAlpha(*g) <= 0) return false;
    // The handler of the topmost graphic is compared, not the graphic itself. A panel lying over
    // the centre gives another handler, and the button is then not live.
    ui::Graphic* hit = ev->raycast(at);
    return ui::EventSystem::handlerOf(hit ? &hit->gameObject() : nullptr) == g;
}

GameObject* Input::submitTarget() {
    // Focus set by Tab goes first, but focus left by the mouse is used only when no submit button
    // is live. The result may be null, which tapNode ignores.
    if (focusedByTab_ && live(focused_.get())) return focused_.get();
    if (World* w = World::currentOrNull()) {
        std::vector<ui::Button*> buttons;
        for (GameObject* root : w->roots()) root->getComponentsInChildren<ui::Button>(buttons);
        for (ui::Button* b : buttons)
            if (b->submit() && live(&b->gameObject())) return &b->gameObject();
    }
    return live(focused_.get()) ? focused_.get() : nullptr;
}

void Input::focusNext() {
    World* w = World::currentOrNull();
    if (!w) return;
    std::vector<ui::Button*> buttons;
    for (GameObject* root : w->roots()) root->getComponentsInChildren<ui::Button>(buttons);
    // Buttons covered by something else stay in the round; submitTarget() tests for that when the
    // key is pressed.
    std::erase_if(buttons, [](ui::Button* b) {
        return !b->isInteractable() || ui::CanvasGroup::effectiveAlpha(b->gameObject()) <= 0 ||
               !b->gameObject().rectTransform();
    });
    if (buttons.empty()) {
        focused_.reset();
        return;
    }
    // If the focused button is not in the list, the round starts at the first. With three buttons,
    // the one after index 2 is (2 + 1) % 3 = 0.
    size_t next = 0;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (&buttons[i]->gameObject() == focused_.get()) next = (i + 1) % buttons.size();
    focused_ = &buttons[next]->gameObject();
    focusedByTab_ = true;
}

bool Input::handle(const SDL_Event& e) {
    ui::EventSystem* ev = events();
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && ev) {
                const Vector2 at = window_.toCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                mouseAt_ = at;
                // The node that will look pressed is found before pointerDown, since the UI may
                // change in answer to the press.
                ui::Graphic* hit = ev->raycast(at);
                mousePressed_ = ui::EventSystem::handlerOf(hit ? &hit->gameObject() : nullptr);
                ev->pointerDown(at, kMousePointer);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && ev) {
                ev->pointerUp(window_.toCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                              kMousePointer);
                // The pressed look ends wherever the button is released, also away from the node.
                mousePressed_.reset();
            }
            break;
        case SDL_MOUSEMOTION:
            if (ev) {
                const Vector2 at = window_.toCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                mouseAt_ = at;
                ev->pointerMove(at, kMousePointer);
                ui::Graphic* hit = ev->raycast(at);
                GameObject* under = ui::EventSystem::handlerOf(hit ? &hit->gameObject() : nullptr);
                // Only buttons take the focus. Moving on to empty space leaves it on the last
                // button, but moving over a button takes it from Tab.
                if (under && under->getComponent<ui::Button>()) {
                    focused_ = under;
                    focusedByTab_ = false;
                }
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            if (ev) {
                // SDL gives finger positions as fractions of the window, so they are scaled first:
                // 0.5 in a window 1280 wide is 640.
                int ww = 1, wh = 1;
                SDL_GetWindowSize(window_.sdl(), &ww, &wh);
                const Vector2 at =
                    window_.toCanvas(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
                const int id = kFingerPointer + static_cast<int>(e.tfinger.fingerId % 8);
                if (e.type == SDL_FINGERDOWN)
                    ev->pointerDown(at, id);
                else if (e.type == SDL_FINGERUP)
                    ev->pointerUp(at, id);
                else
                    ev->pointerMove(at, id);
            }
            break;
        case SDL_MOUSEWHEEL:
            if (ev) {
                // A flipped wheel reports the opposite sign, which is turned back here.
                const float notches =
                    static_cast<float>(e.wheel.y) * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f);
                if (notches != 0) ev->wheel(mouseAt_, notches);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            const SDL_Keycode key = e.key.keysym.sym;
            // The arrow keys move the scroll view under the mouse (or the one on top), held
            // keys repeating; in a fight no view takes them and Left / Right walk.
            if (down && ev) {
                const int dx = key == SDLK_LEFT ? -1 : key == SDLK_RIGHT ? 1 : 0;
                const int dy = key == SDLK_UP ? 1 : key == SDLK_DOWN ? -1 : 0;
                if (dx != 0 || dy != 0) ev->step(mouseAt_, dx, dy);
            }
            // These keys leave the switch on their first press and never reach the bindings. Their
            // key-up does, but press() ignores it because the binding was not down.
            if (down && e.key.repeat == 0) {
                if (key == SDLK_F11) {
                    window_.toggleFullscreen();
                    break;
                }
                if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                    ui::BackKey::press();
                    break;
                }
                if (key == SDLK_TAB) {
                    focusNext();
                    break;
                }
                if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE) {
                    tapNode(submitTarget(), kFocusPointer);
                    break;
                }
                // There is no break after an action, so a key can run one and also work a binding.
                for (const auto& [actionKey, action] : keyActions_)
                    if (actionKey == key && action) action();
            }
            // Needed for the keys above: a held Enter would otherwise reach a binding of its own
            // through its repeats.
            if (e.key.repeat) break;
            for (Binding& b : bindings_)
                if (b.key == key) press(b, down);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // SDL sends button and axis events only for opened controllers, so the handle is kept
            // until the destructor closes it.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(pad);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            const auto button = static_cast<SDL_GameControllerButton>(e.cbutton.button);
            if (down && button == SDL_CONTROLLER_BUTTON_START) {
                ui::BackKey::press();
                break;
            }
            for (Binding& b : bindings_)
                if (b.button == button) press(b, down);
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                const int v = e.caxis.value;
                // The middle of the axis is a dead zone: 12000 still gives 0 and 12001 gives 1, so
                // a stick at rest does not walk.
                stickPad_ = v < -12000 ? -1 : v > 12000 ? 1 : 0;
                setStick(stickKeys_ != 0 ? stickKeys_ : stickPad_, 1);
            }
            break;
        default:
            break;
    }
    return true;
}

void Input::onKey(SDL_Keycode key, std::function<void()> action) { keyActions_.emplace_back(key, std::move(action)); }

void Input::frame() {
    for (Tap& t : taps_) --t.frames;
    // Taps on nodes that no longer exist are dropped early, before the list is rebuilt from what
    // is left.
    std::erase_if(taps_, [](const Tap& t) { return t.frames <= 0 || !t.object; });
    refreshPressed();
}

// Rebuilt from the mouse, the held bindings and the taps; a node pressed in two ways is listed
// twice.
void Input::refreshPressed() {
    pressed_.clear();
    if (mousePressed_) pressed_.push_back(mousePressed_);
    for (const Binding& b : bindings_)
        if (b.held) pressed_.push_back(b.held);
    for (const Tap& t : taps_) pressed_.push_back(t.object);
}

}  // namespace plat::desktop
