#pragma once
// The engine's log: info, warning and error lines with a global off switch (the game's
// developer switch) and a capture sink that tests read.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace plat {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    // Global switch: when off, nothing is formatted, printed or captured.
    static void setEnabled(bool on);
    static bool enabled();

    // Where lines go besides the capture: stderr by default; quiet mode prints nothing.
    static void setQuiet(bool quiet);

    template <class... A>
    static void info(const A&... parts) {
        emit(LogLevel::Info, parts...);
    }
    template <class... A>
    static void warning(const A&... parts) {
        emit(LogLevel::Warning, parts...);
    }
    template <class... A>
    static void error(const A&... parts) {
        emit(LogLevel::Error, parts...);
    }

    static void write(LogLevel level, std::string_view text);

    // Collects every line written while it lives (innermost capture only).
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<LogLine>& lines() const { return lines_; }
        bool contains(std::string_view fragment) const;
        int count(LogLevel level) const;
        int count(std::string_view fragment) const;
        void clear() { lines_.clear(); }

    private:
        friend class Log;
        std::vector<LogLine> lines_;
        Capture* outer_;
    };

private:
    // Whether a line would go anywhere: the log is on and printing, or a capture listens.
    static bool wanted();

    template <class... A>
    static void emit(LogLevel level, const A&... parts) {
        if (!wanted()) return;
        // A single piece of text needs no formatting (and no allocation).
        if constexpr (sizeof...(A) == 1 && (std::is_convertible_v<const A&, std::string_view> && ...)) {
            write(level, std::string_view(parts...));
        } else {
            std::ostringstream out;
            (out << ... << parts);
            write(level, out.str());
        }
    }
};

}  // namespace plat
