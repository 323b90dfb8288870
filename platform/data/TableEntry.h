#pragma once
// One entry of a data table with typed reads of its members. Every failed read throws a
// DataError naming the file, the entry and the member, and saying what was expected and found.
// An entry points into its TableFile and is valid while that lives.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/data/Json.h"

namespace plat {

class TableEntry {
public:
    // label: how errors name the entry ("entry 3", "entry \"CLOSE\""); path: the member path of
    // this entry inside its parent, empty for a top-level entry; key: its name in an object of
    // named entries.
    TableEntry(const std::string* file, std::string label, std::string path, const ordered_json* value,
               std::string key = {});

    const std::string& file() const { return *file_; }
    const std::string& label() const { return label_; }
    // The entry's name when the table is an object of named entries; empty in a list.
    const std::string& key() const { return key_; }
    const ordered_json& json() const { return *value_; }

    bool has(std::string_view member) const;

    // A member that must be present, of type T: int, int64_t, float, double, bool, std::string,
    // or a std::vector of those.
    template <class T>
    T get(std::string_view member) const {
        return convert<T>(require(member), memberPath(member));
    }
    // A member that may be absent (or null); when present it must have the right type.
    template <class T>
    T get(std::string_view member, T fallback) const {
        const ordered_json* v = find(member);
        if (!v || v->is_null()) return fallback;
        return convert<T>(*v, memberPath(member));
    }

    // A member that is itself an object.
    TableEntry child(std::string_view member) const;
    // A member that is an array of objects; each element is an entry of its own.
    std::vector<TableEntry> list(std::string_view member) const;

    [[noreturn]] void fail(std::string_view member, const std::string& problem) const;

    // What a JSON value is, in words, for messages ("text \"abc\"", "a number 2.5").
    static std::string describe(const ordered_json& v);

private:
    const ordered_json& require(std::string_view member) const;
    const ordered_json* find(std::string_view member) const;
    std::string memberPath(std::string_view member) const;
    [[noreturn]] void failAt(const std::string& path, const std::string& problem) const;

    int64_t toInteger(const ordered_json& v, const std::string& path, int64_t lo, int64_t hi) const;
    double toNumber(const ordered_json& v, const std::string& path) const;
    bool toBool(const ordered_json& v, const std::string& path) const;
    std::string toText(const ordered_json& v, const std::string& path) const;
    void requireArray(const ordered_json& v, const std::string& path) const;

    template <class T>
    T convert(const ordered_json& v, const std::string& path) const {
        if constexpr (std::is_same_v<T, bool>) {
            return toBool(v, path);
        } else if constexpr (std::is_same_v<T, int>) {
            return static_cast<int>(toInteger(v, path, INT32_MIN, INT32_MAX));
        } else if constexpr (std::is_same_v<T, int64_t>) {
            return toInteger(v, path, INT64_MIN, INT64_MAX);
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            return static_cast<T>(toNumber(v, path));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return toText(v, path);
        } else {
            static_assert(std::is_same_v<T, std::vector<typename T::value_type>>, "unsupported member type");
            requireArray(v, path);
            T out;
            out.reserve(v.size());
            for (size_t i = 0; i < v.size(); ++i)
                out.push_back(convert<typename T::value_type>(v[i], path + "[" + std::to_string(i) + "]"));
            return out;
        }
    }

    const std::string* file_;
    std::string label_;
    std::string path_;
    std::string key_;
    const ordered_json* value_;
};

}  // namespace plat
