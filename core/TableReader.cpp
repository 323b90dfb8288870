/*
 * Parses a JSON file and hands out Entry cursors that convert members to C++ types or throw with
 * the place of the fault. The typed getters go through require and find, which note the address of
 * each member they touch; finish then compares those notes with what the object holds, so it has
 * to come after the last read. Nested objects get an Entry with notes of its own and need their
 * own finish call. An Entry keeps plain pointers to its TableReader and to the document, so the
 * reader must outlive it and stay in place.
 */
#include "core/TableReader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/data/DataError.h"
#include "platform/data/Json.h"

using nlohmann::json;

TableReader::TableReader(std::string path) : path_(std::move(path)) {
    // Strict: a repeated member, deep nesting, a number out of range all fail naming the file.
    root_ = plat::Json::documentPlain(path_);
}

void TableReader::fail(const std::string& what) const { throw plat::DataError(path_, "", "", what); }

TableReader::Entry TableReader::top() const {
    if (!root_->is_object()) fail("expected an object at the top, found " + describe(*root_));
    return Entry(*this, *root_, {});
}

TableReader::Entry TableReader::entry(const json& list, size_t i, std::string_view listName) const {
    std::string label = listName.empty() ? "entry " : std::string(listName) + " entry ";
    // Built before the type check so that the failure carries the label, such as "heroes entry
    // 12". An index past the end throws the JSON library's out_of_range from at(), not a
    // DataError.
    Entry e(*this, list.at(i), label + std::to_string(i));
    if (!list.at(i).is_object()) e.fail("expected an object, found " + describe(list.at(i)));
    return e;
}

// Text is dumped with its quotes, so the text "5" and the number 5 can be told apart in a message.
std::string TableReader::describe(const json& v) {
    switch (v.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return v.get<bool>() ? "true" : "false";
        case json::value_t::string:
            return "text " + v.dump();
        case json::value_t::array:
            return "a list";
        case json::value_t::object:
            return "an object";
        default:
            return "the number " + v.dump();
    }
}

TableReader::Entry::Entry(const TableReader& table, const json& value, std::string label, std::string prefix)
    : table_(&table), value_(&value), label_(std::move(label)), prefix_(std::move(prefix)) {
    if (value.is_object()) read_.reserve(value.size());
}

// Appends to the label, so call it once. Entries made by object() or element() copy the label when
// they are created; set the id first or their errors will lack it.
void TableReader::Entry::setId(std::string_view id) { label_ += " (" + std::string(id) + ")"; }

// A member set to null counts as not there. Asking does not mark the member as read, so finish
// still rejects one that was only tested with has.
bool TableReader::Entry::has(std::string_view member) const {
    if (!value_->is_object()) return false;
    auto it = value_->find(member);
    return it != value_->end() && !it->is_null();
}

const json* TableReader::Entry::find(std::string_view member) {
    if (!value_->is_object()) return nullptr;
    auto it = value_->find(member);
    if (it == value_->end()) return nullptr;
    // Noted before the null test, so that an explicit null counts as read and finish accepts it.
    read_.push_back(&*it);
    return it->is_null() ? nullptr : &*it;
}

void TableReader::Entry::markRead(std::string_view member) {
    if (!value_->is_object()) return;
    if (auto it = value_->find(member); it != value_->end()) read_.push_back(&*it);
}

// An absent member and a null one both fail as missing. fail throws, so the reference returned is
// to a real value.
const json& TableReader::Entry::require(std::string_view member) {
    const json* v = find(member);
    if (!v) fail(member, "is missing");
    return *v;
}

float TableReader::Entry::number(std::string_view member) {
    const json& v = require(member);
    if (!v.is_number()) fail(member, "expected a number, found " + describe(v));
    double d = v.get<double>();
    // Checked as a double, before narrowing: 1e39 fits a double but exceeds the largest float,
    // about 3.4e38, and is refused here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        fail(member, "the number " + v.dump() + " is out of range");
    return static_cast<float>(d);
}

float TableReader::Entry::number(std::string_view member, float fallback) {
    // Only an absent or null member yields the fallback; one of the wrong type still fails in the
    // call below. markRead matters for the null case, which finish would otherwise report. The
    // integer, boolean and text overloads work the same way.
    if (!has(member)) {
        markRead(member);
        return fallback;
    }
    return number(member);
}

int TableReader::Entry::integer(std::string_view member) {
    const json& v = require(member);
    // 5.0 is refused as well, because the parser keeps a number with a decimal point as
    // floating-point.
    if (!v.is_number_integer()) fail(member, "expected a whole number, found " + describe(v));
    // The parser stores non-negative integers as unsigned. Those are compared as uint64_t, since a
    // value above the int64_t range would turn negative if read as signed. 3000000000 fails here,
    // being above the int maximum of 2147483647.
    if (v.is_number_unsigned() ? v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                               : (v.get<int64_t>() > std::numeric_limits<int>::max() ||
                                  v.get<int64_t>() < std::numeric_limits<int>::min()))
        fail(member, "the number " + v.dump() + " is out of range");
    return static_cast<int>(v.get<int64_t>());
}

int TableReader::Entry::integer(std::string_view member, int fallback) {
    if (!has(member)) {
        markRead(member);
        return fallback;
    }
    return integer(member);
}

bool TableReader::Entry::boolean(std::string_view member) {
    const json& v = require(member);
    if (!v.is_boolean()) fail(member, "expected true or false, found " + describe(v));
    return v.get<bool>();
}

bool TableReader::Entry::boolean(std::string_view member, bool fallback) {
    if (!has(member)) {
        markRead(member);
        return fallback;
    }
    return boolean(member);
}

std::string TableReader::Entry::text(std::string_view member) {
    const json& v = require(member);
    if (!v.is_string()) fail(member, "expected text, found " + describe(v));
    return v.get<std::string>();
}

std::string TableReader::Entry::text(std::string_view member, std::string fallback) {
    if (!has(member)) {
        markRead(member);
        return fallback;
    }
    return text(member);
}

std::vector<std::string> TableReader::Entry::texts(std::string_view member) {
    // array marks the whole list as read; elements are not tracked one by one. A null element is
    // refused like any other non-text, with its index in the message.
    const json& list = array(member);
    std::vector<std::string> out;
    out.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string())
            fail(member, "element " + std::to_string(i) + ": expected text, found " + describe(list[i]));
        out.push_back(list[i].get<std::string>());
    }
    return out;
}

std::vector<int> TableReader::Entry::integers(std::string_view member) {
    const json& list = array(member);
    std::vector<int> out;
    out.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const json& v = list[i];
        if (!v.is_number_integer() || v.get<int64_t>() > std::numeric_limits<int>::max() ||
            v.get<int64_t>() < std::numeric_limits<int>::min())
            fail(member, "element " + std::to_string(i) + ": expected a whole number, found " + describe(v));
        out.push_back(static_cast<int>(v.get<int64_t>()));
    }
    return out;
}

CharacterState TableReader::Entry::characterState(std::string_view member) {
    std::string name = text(member);
    if (auto v = parseCharacterState(name)) return *v;
    fail(member, "unknown CharacterState \"" + name + "\"");
}

TableReader::Entry TableReader::Entry::object(std::string_view member) {
    const json& v = require(member);
    // The prefix grows with each level: under prefix "aI.", member "defend" gives the child
    // "aI.defend.", so a fault in its "hp" is named "aI.defend.hp". The type check comes after,
    // and fails through the parent, which names the member itself.
    Entry child(*table_, v, label_, prefix_ + std::string(member) + ".");
    if (!v.is_object()) fail(member, "expected an object, found " + describe(v));
    return child;
}

const json& TableReader::Entry::array(std::string_view member) {
    const json& v = require(member);
    if (!v.is_array()) fail(member, "expected a list, found " + describe(v));
    return v;
}

// Null means absent or null in the file; an empty list comes back as a pointer to an empty array.
const json* TableReader::Entry::optionalArray(std::string_view member) {
    const json* v = find(member);
    if (v && !v->is_array()) fail(member, "expected a list, found " + describe(*v));
    return v;
}

// The member name serves only the error text. It does not fetch or mark the list, which array or
// optionalArray must have done before.
TableReader::Entry TableReader::Entry::element(std::string_view member, const json& list, size_t i) const {
    const json& v = list.at(i);
    if (!v.is_object()) fail(member, "element " + std::to_string(i) + ": expected an object, found " + describe(v));
    return Entry(*table_, v, label_, prefix_ + std::string(member) + "[" + std::to_string(i) + "].");
}

void TableReader::Entry::finish() const {
    if (!value_->is_object()) return;
    // Members are matched by address, which works because the document is const and its values
    // stay put. The first unread member throws, even if its value is null.
    for (auto it = value_->begin(); it != value_->end(); ++it)
        if (std::find(read_.begin(), read_.end(), &*it) == read_.end()) fail(it.key(), "is not a member of this table");
}

void TableReader::Entry::fail(std::string_view member, const std::string& what) const {
    throw plat::DataError(table_->path(), label_, prefix_ + std::string(member), what);
}

void TableReader::Entry::fail(const std::string& what) const {
    throw plat::DataError(table_->path(), label_, "", what);
}
