#pragma once
// A JSON data table read from a file. Entries are the elements of a list or the members of an
// object (named entries such as terms); every error names the file, the entry and the member:
//     auto table = TableFile::load(Application::contentPath() + "/heroes.json");
//     for (const auto& e : table.entries("heroes")) hp = e.get<int>("maxHp");
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"
#include "platform/data/TableEntry.h"

namespace plat {

class TableFile {
public:
    // Throws DataError: a missing or unreadable file, malformed JSON (with line and column).
    static TableFile load(const std::string& path);
    // The same for text already read; origin names it in errors.
    static TableFile parse(std::string origin, std::string_view text);
    TableFile(std::string origin, ordered_json root);
    TableFile(std::string origin, std::shared_ptr<const ordered_json> root);

    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;
    TableFile(TableFile&&) = default;
    TableFile& operator=(TableFile&&) = default;

    const std::string& file() const { return *file_; }
    const ordered_json& root() const { return *root_; }

    // The entries of the root: a list gives "entry 0", "entry 1", ...; an object gives one
    // named entry per member ("entry \"CLOSE\"").
    std::vector<TableEntry> entries() const;
    // The entries of a member of the root object, named the same way ("heroes[3]").
    std::vector<TableEntry> entries(std::string_view member) const;
    // The root object itself as an entry (single-record files).
    TableEntry rootEntry() const;

private:
    std::vector<TableEntry> entriesOf(const ordered_json& v, const std::string& where) const;

    // Held by pointer so entries keep pointing at them when the table is moved.
    std::unique_ptr<std::string> file_;
    std::shared_ptr<const ordered_json> root_;  // shared with the kept document of the file
};

}  // namespace plat
