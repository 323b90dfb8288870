#pragma once
// Moving a damaged or foreign file out of the way without ever deleting it: the file is renamed
// with the time of the move ("store.db" -> "store.db.aside-20261226-095437"), and a number is
// added if that name is taken. SQLite's companion files ("-wal", "-shm") move with it.
#include <optional>
#include <string>

namespace plat {

class FileAside {
public:
    // The new path; nothing (with the reason in *error) when the file could not be renamed.
    static std::optional<std::string> move(const std::string& path, std::string* error = nullptr);
    // The same, and the companions path + "-wal" and path + "-shm" follow it under the new name.
    static std::optional<std::string> moveDatabase(const std::string& path, std::string* error = nullptr);
};

}  // namespace plat
