#pragma once
// Reads one authored JSON table and its entries with errors that name the file, the entry and
// the member: every fault throws plat::DataError with a text such as
//     .../data/heroes.json: entry 12 (IronManForm1): member "maxHp": expected a number, found text "x"
// An entry rejects members it was never asked for, so a misspelt member is not silently lost.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/CharacterState.h"
#include "core/EnumNames.h"

class TableReader {
public:
    // Reads and parses the file; a missing file, text that is not JSON or an object that
    // repeats a member fails.
    explicit TableReader(std::string path);

    const std::string& path() const { return path_; }
    const nlohmann::json& root() const { return *root_; }

    // Fails with "<file>: <what>".
    [[noreturn]] void fail(const std::string& what) const;

    class Entry {
    public:
        // label names the entry in errors ("entry 3"); prefix is the member path of a nested
        // object ("aI.defend.").
        Entry(const TableReader& table, const nlohmann::json& value, std::string label, std::string prefix = {});

        // Adds the entry's id to its label once it is known: "entry 3 (IronManForm1)".
        void setId(std::string_view id);

        bool has(std::string_view member) const;

        float number(std::string_view member);
        float number(std::string_view member, float fallback);
        int integer(std::string_view member);
        int integer(std::string_view member, int fallback);
        bool boolean(std::string_view member);
        bool boolean(std::string_view member, bool fallback);
        std::string text(std::string_view member);
        std::string text(std::string_view member, std::string fallback);
        std::vector<std::string> texts(std::string_view member);
        std::vector<int> integers(std::string_view member);
        CharacterState characterState(std::string_view member);

        // A member holding one of the names of an enumeration.
        template <class E, std::size_t N>
        E enumeration(std::string_view member, const EnumNames<E, N>& names, std::string_view typeName) {
            std::string name = text(member);
            if (auto v = names.parse(name)) return *v;
            fail(member, "unknown " + std::string(typeName) + " \"" + name + "\"");
        }
        template <class E, std::size_t N>
        E enumeration(std::string_view member, const EnumNames<E, N>& names, std::string_view typeName, E fallback) {
            return has(member) ? enumeration(member, names, typeName) : fallback;
        }

        // A member that is an object, read as an entry of its own.
        Entry object(std::string_view member);
        // A member that is an array (required, or empty when absent and optional).
        const nlohmann::json& array(std::string_view member);
        const nlohmann::json* optionalArray(std::string_view member);

        // Element i of a list member (read with array or optionalArray), which must be an
        // object; its errors name the member "<member>[i].<inner>".
        Entry element(std::string_view member, const nlohmann::json& list, size_t i) const;

        // Fails when the object holds a member that was never read.
        void finish() const;

        [[noreturn]] void fail(std::string_view member, const std::string& what) const;
        [[noreturn]] void fail(const std::string& what) const;

        const std::string& label() const { return label_; }

    private:
        const nlohmann::json& require(std::string_view member);
        // The member (null when absent or null), marked as read.
        const nlohmann::json* find(std::string_view member);
        // Marks the member as read when the object holds it (an optional member left null).
        void markRead(std::string_view member);

        const TableReader* table_;
        const nlohmann::json* value_;
        std::string label_;
        std::string prefix_;
        std::vector<const nlohmann::json*> read_;  // the members read, by their place in the document
    };

    // The top-level object of the file, whose errors name only the member.
    Entry top() const;
    // Element i of a list, which must be an object; errors name it "<list> entry <i>" (or
    // "entry <i>" without a list name).
    Entry entry(const nlohmann::json& list, size_t i, std::string_view listName = {}) const;

    // What a JSON value is, in words, for messages.
    static std::string describe(const nlohmann::json& v);

private:
    std::string path_;
    std::shared_ptr<const nlohmann::json> root_;  // the file's kept document (parsed once per process)
};
