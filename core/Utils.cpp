/*
 * Gives the game typed access to the persistent store, along with small helpers for time, network
 * state, hero lists and text colour. Each storage call turns its short key into the full stored
 * key through PlainKey or DataKey and forwards to the current store, so callers pass bare keys.
 * The time helpers all read the platform clock.
 */
#include "core/Utils.h"

#include "platform/app/Application.h"
#include "platform/app/Clock.h"
#include "platform/app/Log.h"
#include "platform/store/SecureStore.h"
#include "platform/ui/HtmlColor.h"
#include "platform/ui/Text.h"

namespace {
plat::SecureStore& store() { return plat::SecureStore::current(); }
}  // namespace

Utils::WriteGroup::WriteGroup() : group_(store()) {}

// The "_none_" here must stay equal to what DataKey builds for the child kNone, or the two
// families stop sharing entries. Changing either format makes values already saved unreachable:
// key "Coin" with application id "app" is stored as "Coin_none_app".
std::string Utils::PlainKey(std::string_view key) {
    std::string k(key);
    k += "_none_";
    k += plat::Application::identifier();
    return k;
}

std::string Utils::DataKey(std::string_view key, const Child& child) {
    std::string k(key);
    k += '_';
    k += child.name();
    k += '_';
    k += plat::Application::identifier();
    return k;
}

int Utils::GetInt(std::string_view key, int adefault) { return store().getInt(PlainKey(key), adefault); }
void Utils::SetInt(std::string_view key, int value) { store().setInt(PlainKey(key), value); }
float Utils::GetFloat(std::string_view key, float adefualt) { return store().getFloat(PlainKey(key), adefualt); }
void Utils::SetFloat(std::string_view key, float value) { store().setFloat(PlainKey(key), value); }
bool Utils::GetBool(std::string_view key, bool adefualt) { return store().getBool(PlainKey(key), adefualt); }
void Utils::SetBool(std::string_view key, bool value) { store().setBool(PlainKey(key), value); }
std::string Utils::GetString(std::string_view key, std::string_view adefualt) {
    return store().getString(PlainKey(key), adefualt);
}
void Utils::SetString(std::string_view key, std::string_view value) { store().setString(PlainKey(key), value); }
bool Utils::isHashkey(std::string_view key) { return store().hasKey(PlainKey(key)); }
void Utils::DeleteKey(std::string_view key) { store().deleteKey(PlainKey(key)); }

int Utils::GetDataInt(std::string_view key, int defualt, const Child& child) {
    return store().getInt(DataKey(key, child), defualt);
}
void Utils::SetDataInt(std::string_view key, int value, const Child& child) {
    std::string k = DataKey(key, child);
    store().setInt(k, value);
    plat::Log::info("KEY_OK : ", k);
}
float Utils::GetDataFloat(std::string_view key, float defualt, const Child& child) {
    return store().getFloat(DataKey(key, child), defualt);
}
bool Utils::GetDataBool(std::string_view key, bool defualt, const Child& child) {
    return store().getBool(DataKey(key, child), defualt);
}
void Utils::SetDataBool(std::string_view key, bool value, const Child& child) {
    store().setBool(DataKey(key, child), value);
}
// The child comes before the default here, unlike in GetDataInt and GetDataBool. Since text
// converts to Child, a second text argument picks the child, not the default.
std::string Utils::GetDataString(std::string_view key, const Child& child, std::string_view defualt) {
    return store().getString(DataKey(key, child), defualt);
}
void Utils::SetDataString(std::string_view key, std::string_view value, const Child& child) {
    store().setString(DataKey(key, child), value);
}
bool Utils::isHashkeyData(std::string_view key, const Child& child) { return store().hasKey(DataKey(key, child)); }
void Utils::DeleteKeyData(std::string_view key, const Child& child) { store().deleteKey(DataKey(key, child)); }

// Tells only that some network route is reported, not that a server answers.
bool Utils::IsConnectionNetwork() {
    return plat::Application::internetReachability() != plat::NetworkReachability::NotReachable;
}

std::vector<CharacterState> Utils::GetCharacters(CharacterState copy) { return {copy}; }

bool Utils::isAlreadyExist(const std::vector<CharacterState>& characters, CharacterState state) {
    // None is never reported as present, even if the list holds it.
    if (state == CharacterState::None || characters.empty()) return false;
    for (auto c : characters)
        if (c == state) return true;
    return false;
}

int Utils::getSecondsLeft(int hours, int minutes, int seconds) {
    plat::DateTime now = plat::Clock::now();
    // A single reading of the clock supplies all three fields, and negative parts cancel in the
    // sum. At 10:30:50 with target 11:00:00 this is 3600 - 1800 - 50 = 1750, and 1752 is returned.
    // A target already passed gives 0; it does not roll over to tomorrow.
    int d = (hours - now.hour()) * 3600 + (minutes - now.minute()) * 60 + (seconds - now.second());
    plat::Log::info("DAY 02: ", d);
    return d <= 0 ? 0 : d + 2;
}

bool Utils::CheckedTimer(std::string_view date) {
    plat::Log::info("DATE : parse: ", date);
    auto parsed = plat::DateTime::parseIso(date);
    if (!parsed) return false;
    plat::DateTime now = plat::Clock::now();
    // A later date exceeds the stored one in at least one field, so one hit is enough. From 31
    // January to 1 February the day test fails (1 against 31) and the month test succeeds. The
    // same date gives false whatever the hour.
    if (now.day() > parsed->day()) {
        plat::Log::info("DATE: ", now.day());
        return true;
    }
    if (now.month() > parsed->month()) {
        plat::Log::info("DATE: ", now.month());
        return true;
    }
    if (now.year() > parsed->year()) {
        plat::Log::info("DATE: ", now.year());
        return true;
    }
    return false;
}

std::string Utils::NowText() { return plat::Clock::now().toIso(); }

void Utils::SetTextColor(plat::ui::Text* txt, std::string_view colors) {
    if (!txt) return;
    // A colour that does not parse still replaces the old one, which leaves the text invisible.
    txt->setColor(plat::ui::HtmlColor::parse(colors).value_or(plat::Color(0, 0, 0, 0)));
}
