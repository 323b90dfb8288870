#pragma once
// The window's input into the engine's: mouse and touch become pointer events of the event
// system (down, move, up; enter, exit and clicks follow from them, and a held pointer drags
// the joystick); Escape is the device back key; Enter or Space presses the focused button
// (the next one picked with Tab, else the screen's submit button such as a text box's "go on",
// else the one under the mouse); the keyboard and game-controller
// maps of the art table work the UI nodes they name (tap a button, hold it, or push the
// joystick), through the same pointer events, so the engine's input blocking rules hold. The
// mouse wheel and the arrow keys scroll the scroll view under the mouse (the arrow keys, when
// none is under it, the one on top).
#include <SDL.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/desktop/ArtTable.h"

namespace plat {
class GameObject;
}

namespace plat::desktop {

class Window;

class Input {
public:
    Input(Window& window, const ArtTable& art);
    ~Input();

    // Handles one SDL event; false when it was the request to close the window.
    bool handle(const SDL_Event& e);
    // Once a frame: ends the pressed look of tapped nodes.
    void frame();
    // A key of the program's own (not a UI node's): action runs when it goes down.
    void onKey(SDL_Keycode key, std::function<void()> action);

    // What the renderer shows pressed and focused.
    const std::vector<Ref<GameObject>>& pressed() const { return pressed_; }
    GameObject* focused() const { return focused_.get(); }

    bool quitRequested() const { return quit_; }

private:
    struct Binding {
        SDL_Keycode key = SDLK_UNKNOWN;
        SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_INVALID;
        KeyBinding binding;
        bool down = false;
        Ref<GameObject> held;
        int pointerId = 0;
    };
    struct Tap {
        Ref<GameObject> object;
        int frames;
    };

    void press(Binding& b, bool down);
    void setStick(int dir, int source);
    void updateStick();
    void tapNode(GameObject* node, int pointerId);
    void focusNext();
    // Whether a player could press g now: shown, interactable and not covered at its centre.
    static bool live(GameObject* g);
    // What Enter / Space press: the button picked with Tab, else a submit button on screen
    // (a text box's "go on"), else the button under the mouse.
    GameObject* submitTarget();
    void refreshPressed();
    static bool centreOf(const GameObject* g, Vector2& out);

    Window& window_;
    std::vector<Binding> bindings_;
    std::vector<std::pair<SDL_Keycode, std::function<void()>>> keyActions_;
    std::vector<Tap> taps_;
    std::vector<Ref<GameObject>> pressed_;
    Ref<GameObject> mousePressed_;
    Vector2 mouseAt_{-100000, -100000};  // the mouse on the canvas, where wheel and arrow keys act
    Ref<GameObject> focused_;
    std::vector<SDL_GameController*> pads_;
    std::string stickNode_;
    int stickKeys_ = 0;  // -1, 0, +1 from the keys
    int stickPad_ = 0;   // from the controller's stick
    int stickHeld_ = 0;
    bool focusedByTab_ = false;
    bool quit_ = false;
};

}  // namespace plat::desktop
