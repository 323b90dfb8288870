#pragma once
// An animator controller asset (JSON, see docs/anim-physics-camera.md): parameters with their
// defaults, states that play clips, transitions between them and the clips themselves.
// Loading checks every reference and names the file and the entry at fault.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace plat {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

class AnimatorController {
public:
    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float defaultFloat = 0;
        int defaultInt = 0;
        bool defaultBool = false;
    };

    enum class ConditionOp { Is, Equals, Greater, Less, Trigger };
    struct Condition {
        int parameter = -1;
        ConditionOp op = ConditionOp::Trigger;
        float floatValue = 0;
        int intValue = 0;
        bool boolValue = true;
    };

    struct Transition {
        int from = kAnyState;
        int to = -1;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 0;  // normalised time of the source state
        float duration = 0;  // crossfade seconds
    };

    struct State {
        std::string name;
        int clip = -1;
        float speed = 1;
        std::vector<int> transitions;  // indices into transitions(), in authored order
    };

    static constexpr int kAnyState = -1;

    // Reads a controller file; a relative path is taken from Application::contentPath().
    // On failure: null, an error logged, and the message in *error when given.
    static std::shared_ptr<const AnimatorController> load(const std::string& path, std::string* error = nullptr);
    // The same from a parsed document; source names it in messages.
    static std::shared_ptr<const AnimatorController> parse(const nlohmann::json& doc, const std::string& source,
                                                           std::string* error = nullptr);

    // Whether the clips of a document (its "clips" member) read as parse would read them; the
    // message in *error when not. For clip files merged over a controller's own clips.
    static bool checkClips(const nlohmann::json& doc, const std::string& source, std::string* error = nullptr);
    // A copy of this controller with the clips of a document (its "clips" member) put over its
    // own by name, as parse would read the two documents merged into one: the clips in name
    // order, each state playing the clip of its name. Source names the copy and its messages;
    // on failure null, an error logged and the message in *error when given.
    std::shared_ptr<const AnimatorController> withClips(const nlohmann::json& doc, const std::string& source,
                                                        std::string* error = nullptr) const;

    const std::string& source() const { return source_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    // Transitions from any state, in authored order; they are tried before a state's own.
    const std::vector<int>& anyStateTransitions() const { return anyState_; }
    int defaultState() const { return defaultState_; }
    // The transitions with an exit time a state tries (any-state ones first), in order.
    const std::vector<int>& exitTimedTransitions(int state) const { return exitTimed_[static_cast<size_t>(state)]; }

    int parameterIndex(std::string_view name) const;
    int stateIndex(std::string_view name) const;
    int clipIndex(std::string_view name) const;

private:
    class Reader;
    std::string source_;
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<AnimationClip> clips_;
    std::vector<Transition> transitions_;
    std::vector<int> anyState_;
    std::vector<std::vector<int>> exitTimed_;
    int defaultState_ = 0;
};

}  // namespace plat
