#pragma once
// A broken data file or table: the message names the file, the entry and the member.
#include <stdexcept>
#include <string>

namespace plat {

class DataError : public std::runtime_error {
public:
    DataError(std::string file, std::string entry, std::string member, const std::string& problem)
        : std::runtime_error(compose(file, entry, member, problem)),
          file_(std::move(file)),
          entry_(std::move(entry)),
          member_(std::move(member)) {}

    const std::string& file() const { return file_; }
    // "entry 3", "entry \"CLOSE\"", "line 12"; empty when the whole file is at fault.
    const std::string& entry() const { return entry_; }
    // The member's path inside the entry ("skills[1].name"); empty when the entry itself is.
    const std::string& member() const { return member_; }

private:
    static std::string compose(const std::string& file, const std::string& entry, const std::string& member,
                               const std::string& problem) {
        std::string text = file.empty() ? std::string("(no file)") : file;
        if (!entry.empty()) text += ": " + entry;
        if (!member.empty()) text += ": member \"" + member + "\"";
        return text + ": " + problem;
    }

    std::string file_;
    std::string entry_;
    std::string member_;
};

}  // namespace plat
