#pragma once
// The local stand-in for opening an outside link (store page, mail, social page, privacy page).
// Every link is recorded as one JSON line {"time":...,"url":...} in a file of the data folder
// (opened_urls.jsonl) and kept for this run; when the desktop hand-off is on, the link is also
// given to the desktop's opener (xdg-open) as a single argument, never through a shell.
#include <string>
#include <string_view>
#include <vector>

namespace plat::mobile {

class UrlOpener {
public:
    static constexpr const char* kFileName = "opened_urls.jsonl";
    static constexpr const char* kDesktopOpener = "xdg-open";

    static void open(std::string_view url);
    // The links opened since start (or since the last restart of the process state).
    static const std::vector<std::string>& opened();
    static void setDesktopHandoff(bool on);
    static bool desktopHandoff();
};

}  // namespace plat::mobile
