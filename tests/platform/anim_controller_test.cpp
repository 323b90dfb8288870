/*
 * Checks how an AnimatorController is built from JSON: from a parsed document, from a file, or
 * from an existing controller with other clips put over it. A failure has to show as a null
 * result, as an error text that begins with the source name, and in the log. The parse cases start
 * from the small document that base() returns, change parts of it and look at what parse() makes
 * of that. A state holds its clip as an index, so the checks follow such indexes back to names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"

namespace {

using plat::AnimatorController;
using json = nlohmann::json;

const std::filesystem::path kFixtures = std::filesystem::path(HEROFIGHT_TEST_FIXTURES);

// A minimal valid controller that each case breaks in one place.
json base() {
    // Parsed anew on each call, so a case may damage its copy freely. State 1 is "run" and
    // parameter 0 is the float "walk"; the cases below address entries by these positions, so the
    // order here matters.
    return json::parse(R"({
        "parameters": [{"name": "walk", "type": "float"}, {"name": "attack", "type": "int"}],
        "states": [{"name": "idle", "clip": "idle"}, {"name": "run", "clip": "run"}],
        "transitions": [{"from": "idle", "to": "run", "conditions": [{"param": "walk", "op": ">", "value": 0.5}]}],
        "clips": {"idle": {"length": 1, "loop": true}, "run": {"length": 0.5, "loop": true,
                  "events": [{"time": 0.25, "name": "Run"}]}}
    })");
}

// The lambdas capture nothing, which is what allows them to be held as plain function pointers.
// The message is compared whole, so a document must fail at the broken place and not at some other
// check.
struct BadCase {
    const char* what;
    void (*breakIt)(json&);
    const char* message;  // expected after "<source>: "
};

TEST(AnimatorControllerLoad, ErrorsNameTheSourceAndTheEntry) {
    const BadCase cases[] = {
        {"no clips", [](json& j) { j.erase("clips"); }, "'clips' must be an object of clips by name"},
        {"no states", [](json& j) { j["states"] = json::array(); }, "'states' must be a non-empty array"},
        {"state with unknown clip", [](json& j) { j["states"][1]["clip"] = "sprint"; },
         "state 'run': clip 'sprint' is not defined"},
        {"state without clip", [](json& j) { j["states"][1].erase("clip"); },
         "state 'run': 'clip' must be a non-empty string"},
        {"duplicate state", [](json& j) { j["states"][1]["name"] = "idle"; }, "state 'idle': is defined twice"},
        {"negative state speed", [](json& j) { j["states"][0]["speed"] = -1; },
         "state 'idle': 'speed' must not be negative"},
        {"zero clip length", [](json& j) { j["clips"]["idle"]["length"] = 0; },
         "clip 'idle': 'length' must be greater than 0"},
        {"event past the end", [](json& j) { j["clips"]["run"]["events"][0]["time"] = 0.75; },
         "clip 'run': event 'Run': time 0.75 lies outside the clip (0..0.5 s)"},
        {"event int not whole", [](json& j) { j["clips"]["run"]["events"][0]["int"] = 1.5; },
         "clip 'run': event 'Run': 'int' must be a whole number"},
        {"unknown parameter type", [](json& j) { j["parameters"][0]["type"] = "double"; },
         "parameter 'walk': unknown type 'double' (float, int, bool or trigger)"},
        {"duplicate parameter", [](json& j) { j["parameters"][1]["name"] = "walk"; },
         "parameter 'walk': is defined twice"},
        {"transition to unknown state", [](json& j) { j["transitions"][0]["to"] = "fly"; },
         "transition 'idle' -> 'fly': state 'fly' is not defined"},
        {"transition from unknown state", [](json& j) { j["transitions"][0]["from"] = "fly"; },
         "transition 'fly' -> 'run': state 'fly' is not defined"},
        {"condition on unknown parameter", [](json& j) { j["transitions"][0]["conditions"][0]["param"] = "speed"; },
         "transition 'idle' -> 'run': condition on 'speed': parameter 'speed' is not defined"},
        {"float compared with ==", [](json& j) { j["transitions"][0]["conditions"][0]["op"] = "=="; },
         "transition 'idle' -> 'run': condition on 'walk': a float condition needs 'op' '>' or '<'"},
        {"int condition with a fraction",
         [](json& j) {
             // The condition moves to the int "attack" because "walk" is a float, for which "=="
             // is refused with a different message.
             j["transitions"][0]["conditions"][0] = {{"param", "attack"}, {"op", "=="}, {"value", 1.5}};
         },
         "transition 'idle' -> 'run': condition on 'attack': 'value' must be a whole number"},
        {"transition that would always fire", [](json& j) { j["transitions"][0].erase("conditions"); },
         "transition 'idle' -> 'run': needs conditions or an exit time"},
        {"unknown default state", [](json& j) { j["defaultState"] = "fly"; }, "default state 'fly' is not defined"},
    };
    for (const auto& c : cases) {
        json doc = base();
        c.breakIt(doc);
        std::string error;
        plat::Log::Capture capture;
        EXPECT_EQ(AnimatorController::parse(doc, "data/anim/hero.json", &error), nullptr) << c.what;
        EXPECT_EQ(error, std::string("data/anim/hero.json: ") + c.message) << c.what;
        EXPECT_TRUE(capture.contains(error)) << c.what;
    }
}

TEST(AnimatorControllerLoad, ReadsDefaultsStatesTransitionsAndSortedEvents) {
    json doc = base();
    doc["parameters"].push_back({{"name", "dash"}, {"type", "bool"}, {"default", true}});
    doc["parameters"].push_back({{"name", "skill1"}, {"type", "trigger"}});
    // "*" as the source puts the transition among the any-state ones. The nested braces build an
    // array with one condition object; a trigger condition needs neither "op" nor "value".
    doc["transitions"].push_back(
        {{"from", "*"}, {"to", "idle"}, {"conditions", {{{"param", "skill1"}}}}, {"duration", 0.2}});
    // Added behind the event at 0.25 but due earlier, so the order seen below can only come from
    // sorting by time.
    doc["clips"]["run"]["events"].push_back({{"time", 0.1}, {"name", "Early"}, {"int", 3}});
    std::string error;
    auto c = AnimatorController::parse(doc, "inline", &error);
    ASSERT_NE(c, nullptr) << error;
    EXPECT_EQ(c->defaultState(), 0);
    EXPECT_TRUE(c->parameters()[2].defaultBool);
    ASSERT_EQ(c->anyStateTransitions().size(), 1u);
    // anyStateTransitions() holds indexes into transitions(), not the transitions themselves.
    EXPECT_FLOAT_EQ(c->transitions()[static_cast<size_t>(c->anyStateTransitions()[0])].duration, 0.2f);
    const auto& run = c->clips()[static_cast<size_t>(c->clipIndex("run"))];
    ASSERT_EQ(run.events.size(), 2u);
    EXPECT_EQ(run.events[0].name, "Early");
    EXPECT_EQ(run.events[0].intParameter, 3);
    EXPECT_EQ(run.events[1].intParameter, 0);  // no int given
}

// Clips put over a read controller read as the merged document would: replaced by name, new
// ones in name order, the states still playing the clips they name.
TEST(AnimatorControllerLoad, ClipsPutOverAControllerReadAsTheMergedDocument) {
    // The new "run" has no events and the new "attack" lists its events out of order. As a key
    // "attack" also sorts before "idle" and "run", so a clip index taken from the shared
    // controller may no longer point at the same clip.
    const json own = json::parse(R"({"clips": {"run": {"length": 2}, "attack": {"length": 0.4,
        "events": [{"time": 0.3, "name": "Hit"}, {"time": 0.1, "name": "Swing"}]}}})");
    const auto shared = AnimatorController::parse(base(), "shared");
    ASSERT_NE(shared, nullptr);
    std::string error;
    const auto c = shared->withClips(own, "shared + own", &error);
    ASSERT_NE(c, nullptr) << error;
    json merged = base();
    // Whole entries are replaced, not single fields: "run" loses its event along with its old
    // length of 0.5.
    for (auto it = own["clips"].begin(); it != own["clips"].end(); ++it) merged["clips"][it.key()] = it.value();
    const auto whole = AnimatorController::parse(merged, "shared + own");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(c->source(), "shared + own");
    ASSERT_EQ(c->clips().size(), whole->clips().size());
    for (size_t i = 0; i < c->clips().size(); ++i) {
        EXPECT_EQ(c->clips()[i].name, whole->clips()[i].name);
        EXPECT_EQ(c->clips()[i].length, whole->clips()[i].length);
        ASSERT_EQ(c->clips()[i].events.size(), whole->clips()[i].events.size());
        for (size_t e = 0; e < c->clips()[i].events.size(); ++e)
            EXPECT_EQ(c->clips()[i].events[e].name, whole->clips()[i].events[e].name);
    }
    ASSERT_EQ(c->states().size(), whole->states().size());
    for (size_t i = 0; i < c->states().size(); ++i) EXPECT_EQ(c->states()[i].clip, whole->states()[i].clip);
    // Guards against indexes that agree in both controllers and yet point at a wrong clip: state 1
    // must still reach "run", now 2 seconds long.
    EXPECT_EQ(c->clips()[static_cast<size_t>(c->states()[1].clip)].name, "run");
    EXPECT_FLOAT_EQ(c->clips()[static_cast<size_t>(c->states()[1].clip)].length, 2);
    // The controller it was made from is left as it was.
    EXPECT_FLOAT_EQ(shared->clips()[static_cast<size_t>(shared->states()[1].clip)].length, 0.5f);

    plat::Log::Capture capture;
    // "run" does have a length in the shared controller, but a replacing clip inherits nothing
    // from it and must be complete by itself.
    EXPECT_EQ(shared->withClips(json::parse(R"({"clips": {"run": {"loop": true}}})"), "shared + bad", &error), nullptr);
    EXPECT_EQ(error, "shared + bad: clip 'run': 'length' is missing");
    EXPECT_TRUE(capture.contains(error));
}

TEST(AnimatorControllerLoad, FileErrorsNameTheFile) {
    plat::Log::Capture capture;
    std::string error;
    const std::string missing = (kFixtures / "no_such_controller.json").string();
    EXPECT_EQ(AnimatorController::load(missing, &error), nullptr);
    // rfind with position 0 is a test for a prefix: only the beginning of the message is fixed,
    // and whatever detail follows it is left open.
    EXPECT_EQ(error.rfind(missing + ": cannot be read", 0), 0u) << error;

    const std::string broken = (kFixtures / "anim_broken.json").string();
    EXPECT_EQ(AnimatorController::load(broken, &error), nullptr);
    EXPECT_EQ(error.rfind(broken + ": malformed JSON", 0), 0u) << error;

    const std::string badState = (kFixtures / "anim_bad_state.json").string();
    EXPECT_EQ(AnimatorController::load(badState, &error), nullptr);
    EXPECT_EQ(error, badState + ": state 'run': clip 'sprint' is not defined");
    // One error line for each of the three failed loads, so a failure is neither silent nor
    // reported twice.
    EXPECT_EQ(capture.count(plat::LogLevel::Error), 3);
}

TEST(AnimatorControllerLoad, RelativePathsComeFromTheContentFolder) {
    const std::string before = plat::Application::contentPath();
    plat::Application::setContentPath(kFixtures.string());
    auto c = AnimatorController::load("anim_fighter.json");
    // The content path is shared by the whole process. It goes back before the ASSERT, which would
    // leave the test at once on failure and let the fixture folder leak into later tests.
    plat::Application::setContentPath(before);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->states()[static_cast<size_t>(c->defaultState())].name, "idle");
    EXPECT_EQ(c->source(), (kFixtures / "anim_fighter.json").string());
}

}  // namespace
