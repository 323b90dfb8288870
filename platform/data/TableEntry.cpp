/*
 * Reads members of one JSON object as checked C++ values. A read goes from find or require, which
 * locate the member, to one of the to... converters, which test its JSON type before taking the
 * value. The path built by memberPath travels along, so a converter can name the member without
 * knowing how it was reached. Failures from the reads here end in failAt, which throws, so code
 * after a failed check never runs.
 */
#include "platform/data/TableEntry.h"

#include <cmath>

#include "platform/data/DataError.h"

namespace plat {

TableEntry::TableEntry(const std::string* file, std::string label, std::string path, const ordered_json* value,
                       std::string key)
    : file_(file), label_(std::move(label)), path_(std::move(path)), key_(std::move(key)), value_(value) {
    // The other methods rely on this check, since they look members up by name. It uses path_
    // because the parameter path has already been moved from.
    if (!value_->is_object()) failAt(path_, "expected an object, found " + describe(*value_));
}

bool TableEntry::has(std::string_view member) const {
    const ordered_json* v = find(member);
    return v && !v->is_null();
}

// Returns null for an absent member but a valid pointer for an explicit JSON null. Callers that
// treat the two alike must test is_null themselves.
const ordered_json* TableEntry::find(std::string_view member) const {
    auto it = value_->find(member);
    return it == value_->end() ? nullptr : &*it;
}

const ordered_json& TableEntry::require(std::string_view member) const {
    const ordered_json* v = find(member);
    if (!v || v->is_null()) fail(member, "missing");
    return *v;
}

std::string TableEntry::memberPath(std::string_view member) const {
    return path_.empty() ? std::string(member) : path_ + "." + std::string(member);
}

void TableEntry::fail(std::string_view member, const std::string& problem) const {
    failAt(memberPath(member), problem);
}

void TableEntry::failAt(const std::string& path, const std::string& problem) const {
    throw DataError(*file_, label_, path, problem);
}

// The child keeps the parent's label and extends its path: under "entry 3", a bad "hp" in child
// "stats" is reported at "stats.hp".
TableEntry TableEntry::child(std::string_view member) const {
    return TableEntry(file_, label_, memberPath(member), &require(member));
}

std::vector<TableEntry> TableEntry::list(std::string_view member) const {
    const ordered_json& v = require(member);
    const std::string path = memberPath(member);
    requireArray(v, path);
    std::vector<TableEntry> out;
    out.reserve(v.size());
    // Each element goes through the constructor's object check, so one number or null in the list
    // throws for the whole call, at a path such as "waves[2]".
    for (size_t i = 0; i < v.size(); ++i) out.emplace_back(file_, label_, path + "[" + std::to_string(i) + "]", &v[i]);
    return out;
}

std::string TableEntry::describe(const ordered_json& v) {
    switch (v.type()) {
        case ordered_json::value_t::null:
            return "null";
        case ordered_json::value_t::boolean:
            return v.get<bool>() ? "true" : "false";
        case ordered_json::value_t::string: {
            std::string s = v.get<std::string>();
            // Text of 41 bytes or more is cut to 37 plus three dots, 40 in all.
            if (s.size() > 40) s = s.substr(0, 37) + "...";
            return "text \"" + s + "\"";
        }
        case ordered_json::value_t::number_integer:
        case ordered_json::value_t::number_unsigned:
        case ordered_json::value_t::number_float:
            return "the number " + v.dump();
        case ordered_json::value_t::object:
            return "an object";
        case ordered_json::value_t::array:
            return "a list";
        default:
            return "a value of another kind";
    }
}

int64_t TableEntry::toInteger(const ordered_json& v, const std::string& path, int64_t lo, int64_t hi) const {
    // Unsigned must be tested first, because is_number_integer is also true for unsigned values.
    // For an int member hi is 2147483647, so 3000000000 is refused here.
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi)) failAt(path, "the number " + v.dump() + " is out of range");
        return static_cast<int64_t>(u);
    }
    if (v.is_number_integer()) {
        auto i = v.get<int64_t>();
        if (i < lo || i > hi) failAt(path, "the number " + v.dump() + " is out of range");
        return i;
    }
    // 3.0 is a whole number too; 2.5 is not.
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && d >= static_cast<double>(lo) && d <= static_cast<double>(hi))
            return static_cast<int64_t>(d);
    }
    failAt(path, "expected a whole number, found " + describe(v));
}

double TableEntry::toNumber(const ordered_json& v, const std::string& path) const {
    if (!v.is_number()) failAt(path, "expected a number, found " + describe(v));
    return v.get<double>();
}

bool TableEntry::toBool(const ordered_json& v, const std::string& path) const {
    if (!v.is_boolean()) failAt(path, "expected true or false, found " + describe(v));
    return v.get<bool>();
}

std::string TableEntry::toText(const ordered_json& v, const std::string& path) const {
    if (!v.is_string()) failAt(path, "expected text, found " + describe(v));
    return v.get<std::string>();
}

void TableEntry::requireArray(const ordered_json& v, const std::string& path) const {
    if (!v.is_array()) failAt(path, "expected a list, found " + describe(v));
}

}  // namespace plat
