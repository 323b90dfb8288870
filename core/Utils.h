#pragma once
// The only road to persistent storage, and a few small helpers.
//
// Key format: a plain key is stored as key + "_none_" + application id; a data key as
// key + "_" + child + "_" + application id. The child defaults to "none", so a plain key and
// the same data key with child "none" are one entry. Every setter saves at once, unless a
// WriteGroup is open: then its writes are saved together when it commits.
#include <string>
#include <string_view>
#include <vector>

#include "core/CharacterState.h"
#include "platform/store/SecureStore.h"

namespace plat::ui {
class Text;
}

class Utils {
public:
    // "Pay and record": every Set*, SetData* and Delete* made while a group lives is saved in
    // one transaction when commit() is called; a group left without commit() (an early return,
    // an exception, a killed process) saves none of them. Groups nest; the outermost commits.
    //     Utils::WriteGroup group;
    //     DataUtils::SaveCoin(200);
    //     Utils::SetDataBool("Tutorial", true);
    //     group.commit();
    class WriteGroup {
    public:
        WriteGroup();
        WriteGroup(const WriteGroup&) = delete;
        WriteGroup& operator=(const WriteGroup&) = delete;
        // True when every write of the group is saved.
        bool commit() { return group_.commit(); }

    private:
        plat::SecureStore::Group group_;
    };

    // The child of a data-family key. A distinct type, so a child can never be taken for a
    // default value (GetDataBool(key, "child") does not compile).
    class Child {
    public:
        Child(const char* name) : name_(name ? name : "") {}  // NOLINT: implicit, a text names a child
        Child(std::string_view name) : name_(name) {}         // NOLINT
        Child(const std::string& name) : name_(name) {}       // NOLINT
        std::string_view name() const { return name_; }

    private:
        std::string name_;
    };
    static inline const char* const kNone = "none";

    // The texts handed to the store.
    static std::string PlainKey(std::string_view key);
    static std::string DataKey(std::string_view key, const Child& child);

    static int GetInt(std::string_view key, int adefault);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float adefualt);
    static void SetFloat(std::string_view key, float value);
    static bool GetBool(std::string_view key, bool adefualt);
    static void SetBool(std::string_view key, bool value);
    static std::string GetString(std::string_view key, std::string_view adefualt);
    static void SetString(std::string_view key, std::string_view value);
    static bool isHashkey(std::string_view key);
    static void DeleteKey(std::string_view key);

    static int GetDataInt(std::string_view key, int defualt = 0, const Child& child = kNone);
    static void SetDataInt(std::string_view key, int value, const Child& child = kNone);
    static float GetDataFloat(std::string_view key, float defualt = 0.f, const Child& child = kNone);
    static bool GetDataBool(std::string_view key, bool defualt = false, const Child& child = kNone);
    static void SetDataBool(std::string_view key, bool value, const Child& child = kNone);
    static std::string GetDataString(std::string_view key, const Child& child = kNone,
                                     std::string_view defualt = "none");
    static void SetDataString(std::string_view key, std::string_view value, const Child& child = kNone);
    static bool isHashkeyData(std::string_view key, const Child& child = kNone);
    static void DeleteKeyData(std::string_view key, const Child& child = kNone);

    // A text where a bool belongs is a mistake, not a default of true.
    static bool GetDataBool(std::string_view, const char*) = delete;
    static bool GetDataBool(std::string_view, const char*, const Child&) = delete;
    static void SetDataBool(std::string_view, const char*, const Child& = kNone) = delete;
    static void SetBool(std::string_view, const char*) = delete;
    static bool GetBool(std::string_view, const char*) = delete;

    static bool IsConnectionNetwork();
    static std::vector<CharacterState> GetCharacters(CharacterState copy);
    static bool isAlreadyExist(const std::vector<CharacterState>& characters, CharacterState state);
    // Seconds from now until today's hours:minutes:seconds, by the time-of-day fields only;
    // 0 when that is not ahead, otherwise the difference plus 2.
    static int getSecondsLeft(int hours, int minutes, int seconds);
    // Whether a new day began since the stored date text (field by field: day, then month,
    // then year); false for a text that is no date.
    static bool CheckedTimer(std::string_view date);
    // The current local time as stored date text.
    static std::string NowText();
    // Parses "#RRGGBB", "#RRGGBBAA" or a colour name; transparent black when it does not parse.
    static void SetTextColor(plat::ui::Text* txt, std::string_view colors);
};
