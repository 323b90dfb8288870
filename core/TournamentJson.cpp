/*
 * Converts the tournament bracket to compact JSON text and back. Reading checks the outer shape
 * first, then passes each array item with its row number to readTeam, which validates and fills
 * one team. The first fault ends the read: its reason goes to the caller's string and no partial
 * bracket is returned.
 */
#include "core/TournamentJson.h"

#include <nlohmann/json.hpp>

#include "platform/data/Json.h"

namespace {

using nlohmann::ordered_json;

// Returns false in every case so that a check can record its reason and leave in one statement.
// The caller may pass null when it does not want the reason.
bool refuse(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return false;
}

bool readTeam(const ordered_json& v, int row, TournamentEmpty& out, std::string* why) {
    const std::string at = "team " + std::to_string(row) + ": ";
    if (!v.is_object()) return refuse(why, at + "not an object");
    if (auto it = v.find("idTeam"); it != v.end()) {
        if (!it->is_number_integer()) return refuse(why, at + "idTeam is not a whole number");
        out.idTeam = it->get<int>();
    }
    // An absent idTeam leaves the default -1, which matches no row, so the member is in effect
    // required.
    if (out.idTeam != row) return refuse(why, at + "idTeam is " + std::to_string(out.idTeam));
    if (auto it = v.find("idCharacter"); it != v.end()) {
        if (!it->is_number_integer()) return refuse(why, at + "idCharacter is not a whole number");
        const long long hero = it->get<long long>();
        // Checked before the cast, so a number outside 1 to 42 never becomes a CharacterState.
        if (hero < 1 || hero > 42) return refuse(why, at + "idCharacter " + std::to_string(hero) + " is no hero form");
        out.idCharacter = static_cast<CharacterState>(hero);
    } else {
        return refuse(why, at + "no hero");
    }
    if (auto it = v.find("matchResutls"); it != v.end()) {
        if (!it->is_array()) return refuse(why, at + "matchResutls is not an array");
        if (it->size() > static_cast<size_t>(TournamentJson::kRounds))
            return refuse(why, at + std::to_string(it->size()) + " results");
        for (const auto& r : *it) {
            if (!r.is_boolean()) return refuse(why, at + "a result is not true or false");
            // Looks at the result stored just before this one: true, true, false passes, while
            // true, false, true is refused at the third.
            if (!out.matchResutls.empty() && !out.matchResutls.back()) return refuse(why, at + "plays on after a loss");
            out.matchResutls.push_back(r.get<bool>());
        }
    }
    // Both flags are optional and keep false when absent, but an explicit null is refused as not
    // boolean.
    for (const char* flag : {"isLeft", "isPlayer"})
        if (auto it = v.find(flag); it != v.end()) {
            if (!it->is_boolean()) return refuse(why, at + flag + " is not true or false");
            (std::string_view(flag) == "isLeft" ? out.isLeft : out.isPlayer) = it->get<bool>();
        }
    return true;
}

}  // namespace

std::string TournamentJson::write(const std::vector<TournamentEmpty>& teams) {
    ordered_json list = ordered_json::array();
    for (const TournamentEmpty& t : teams) {
        ordered_json o;
        o["idTeam"] = t.idTeam;
        o["idCharacter"] = static_cast<int>(t.idCharacter);
        // Creates the array up front, so a team that has played no round gets [] instead of
        // lacking the member.
        o["matchResutls"] = ordered_json::array();
        for (bool r : t.matchResutls) o["matchResutls"].push_back(r);
        o["isLeft"] = t.isLeft;
        o["isPlayer"] = t.isPlayer;
        list.push_back(std::move(o));
    }
    return list.dump();
}

std::optional<std::vector<TournamentEmpty>> TournamentJson::read(std::string_view text, std::string* why) {
    std::string problem;
    std::optional<ordered_json> parsed = plat::Json::tryParse(text, &problem);  // strict
    if (!parsed) {
        refuse(why, "not JSON (" + problem + ")");
        return std::nullopt;
    }
    ordered_json& root = *parsed;
    if (!root.is_array()) {
        refuse(why, "not an array");
        return std::nullopt;
    }
    // Checked before the loop, which indexes all kTeams rows without a further bounds test.
    if (root.size() != static_cast<size_t>(kTeams)) {
        refuse(why, std::to_string(root.size()) + " teams");
        return std::nullopt;
    }
    // Starts from default teams; readTeam relies on those defaults for members the text leaves
    // out.
    std::vector<TournamentEmpty> teams(kTeams);
    for (int i = 0; i < kTeams; ++i)
        if (!readTeam(root[static_cast<size_t>(i)], i, teams[static_cast<size_t>(i)], why)) return std::nullopt;
    return teams;
}
