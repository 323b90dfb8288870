/*
 * Owns a parsed table and hands out entries that point into it. Both load and parse get a document
 * from Json and wrap it, while the entry lists are rebuilt on each call by entriesOf. Entries
 * borrow the file name and the JSON values without copying them.
 */
#include "platform/data/TableFile.h"

#include "platform/data/DataError.h"

namespace plat {

TableFile TableFile::load(const std::string& path) { return TableFile(path, Json::document(path)); }

TableFile TableFile::parse(std::string origin, std::string_view text) {
    // Parsing comes first because it still needs origin for its errors; the next line moves it
    // away.
    ordered_json root = Json::parse(text, origin);
    return TableFile(std::move(origin), std::move(root));
}

TableFile::TableFile(std::string origin, ordered_json root)
    : file_(std::make_unique<std::string>(std::move(origin))),
      root_(std::make_shared<const ordered_json>(std::move(root))) {}

TableFile::TableFile(std::string origin, std::shared_ptr<const ordered_json> root)
    : file_(std::make_unique<std::string>(std::move(origin))), root_(std::move(root)) {}

std::vector<TableEntry> TableFile::entries() const { return entriesOf(*root_, ""); }

std::vector<TableEntry> TableFile::entries(std::string_view member) const {
    const std::string name(member);
    if (!root_->is_object())
        throw DataError(*file_, "", name, "the file is not an object, it is " + TableEntry::describe(*root_));
    auto it = root_->find(name);
    // An explicit null counts as missing, the same rule TableEntry applies to required members.
    if (it == root_->end() || it->is_null()) throw DataError(*file_, "", name, "missing");
    return entriesOf(*it, name);
}

// Throws from the TableEntry constructor when the root is not an object.
TableEntry TableFile::rootEntry() const { return TableEntry(file_.get(), "", "", root_.get()); }

std::vector<TableEntry> TableFile::entriesOf(const ordered_json& v, const std::string& where) const {
    std::vector<TableEntry> out;
    out.reserve(v.size());
    if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i) {
            // The position goes into the label and the entry's path stays empty, so an error reads
            // as label "heroes[3]" with member "maxHp".
            std::string label = where.empty() ? "entry " + std::to_string(i) : where + "[" + std::to_string(i) + "]";
            out.emplace_back(file_.get(), std::move(label), "", &v[i]);
        }
    } else if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            std::string label = where.empty() ? "entry \"" + it.key() + "\"" : where + "[\"" + it.key() + "\"]";
            out.emplace_back(file_.get(), std::move(label), "", &it.value(), it.key());
        }
    } else {
        throw DataError(*file_, "", where, "expected a list or an object of entries, found " + TableEntry::describe(v));
    }
    return out;
}

}  // namespace plat
