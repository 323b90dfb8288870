#pragma once
// Plays an animator controller on one layer: parameters, states, transitions with crossfades,
// and the clip events, which go to the receivers in the object's EventTable as the clip time
// crosses them. The animator advances in the frame's animator phase on game time × speed;
// speed 0 (or less) freezes it: nothing advances, nothing fires, no transition is taken.
// Every activation restarts it at the default state with the default parameters.
//
// Scripted mode (unit tests of the game): the state machine stands still, parameter writes
// are recorded, events are fired by hand, and a transition can be faked for the queries.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace plat {

class EventTable;

class Animator : public Component {
public:
    struct ParameterWrite {
        std::string name;
        AnimatorParameterType type;
        float value;  // bools and triggers as 1 or 0
    };

    ~Animator() override;

    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    // Parameters by name. An unknown name or a write of the wrong kind logs a warning and
    // changes nothing; reads of an unknown name give 0 / false.
    void setFloat(std::string_view name, float value);
    void setInteger(std::string_view name, int value);
    void setBool(std::string_view name, bool value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    float getFloat(std::string_view name) const;
    int getInteger(std::string_view name) const;
    bool getBool(std::string_view name) const;  // also whether a trigger is set

    // Jumps to a state at a normalised time (0 start, 1 end), ending any transition. Layer 0
    // is the only layer; -1 means "the layer holding the state". Events at the start time
    // fire on the next advance.
    void play(std::string_view state, int layer = -1, float normalizedTime = 0);

    const std::string& currentStateName(int layer = 0) const;
    // Time in the current state over its clip length; grows past 1 (a loop count for loops).
    float normalizedTime(int layer = 0) const;
    bool isInTransition(int layer = 0) const;
    // The state a running transition leads to; empty when none runs.
    const std::string& nextStateName(int layer = 0) const;

    // Sends a clip event to the object's receivers, as a clip would.
    void fireEvent(std::string_view name, int value = 0);

    void setScripted(bool scripted);
    bool scripted() const { return scripted_; }
    const std::vector<ParameterWrite>& writes() const { return writes_; }
    void clearWrites() { writes_.clear(); }
    // Scripted mode: makes the queries report a transition into the state (empty: none).
    void setScriptedTransition(std::string_view nextState);

    // Advances by dt game seconds (the animator system calls it every frame).
    void advance(float dt);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class AnimatorSystem;

    struct Value {
        std::string name;  // scripted parameters only; controller parameters go by index
        AnimatorParameterType type = AnimatorParameterType::Float;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Playhead {
        int state = -1;
        double time = 0;
        bool fresh = true;  // events at the current time still fire
        // After a scan of the events that ran to its end: the time it ran to and the first event
        // time past it, so that the next advance from there, if it stops short of that event,
        // needs no scan.
        double scannedTo = std::numeric_limits<double>::quiet_NaN();
        double nextEventAt = 0;
    };

    struct NameSlot {
        const char* data = nullptr;
        size_t size = 0;
        int index = -1;
    };

    void restart();
    int parameterIndex(std::string_view name) const;
    // The value of the controller parameter the name was last found as, when the name is still
    // that parameter's and of the kind asked for; null sends the caller to findValue.
    Value* lastFound(std::string_view name, AnimatorParameterType type) const;
    Value* findValue(std::string_view name, AnimatorParameterType type, bool forWrite);
    // findValue for a write, through lastFound first.
    Value* toWrite(std::string_view name, AnimatorParameterType type);
    const Value* findValue(std::string_view name) const;
    void record(std::string_view name, AnimatorParameterType type, float value);

    const AnimationClip& clipOf(int state) const;
    double stateRate(int state) const;
    bool conditionsHold(const AnimatorController::Transition& t) const;
    bool tryTransitionNow();
    double nextExitBoundary() const;
    bool tryExitTransitionAt(double boundary);
    bool exitPointMatches(const AnimatorController::Transition& t, double boundary) const;
    void startTransition(int index);
    bool fireEvents(Playhead& head, double from, double to);
    void dispatch(const AnimationClip::Event& event, const AnimationClip& clip);
    bool interrupted(uint32_t epoch) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    mutable std::array<NameSlot, 16> names_{};
    float speed_ = 1;

    Playhead current_;
    Playhead next_;
    bool inTransition_ = false;
    float transitionElapsed_ = 0;
    float transitionDuration_ = 0;
    uint32_t epoch_ = 0;  // bumped by anything that invalidates an advance under way
    // Bumped by every write of a parameter: while it and the state stay as they were when no
    // transition without an exit time could be taken, none can be (their conditions read
    // only the parameters).
    uint32_t valuesVersion_ = 0;
    uint32_t quietVersion_ = 0;
    int quietState_ = -1;

    bool scripted_ = false;
    std::vector<ParameterWrite> writes_;
    std::string scriptedState_;
    std::string scriptedNext_;

    size_t slot_ = 0;
    bool registered_ = false;
    GameObject::ComponentCache<EventTable> events_;  // where clip events go
};

}  // namespace plat
