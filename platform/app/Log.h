#pragma once
// The engine's log: info (debug) lines, warnings and errors, and a capture sink that tests read.
// Warnings and errors always reach stderr, one line each; info lines are printed only in
// verbose mode (--verbose) and are dropped, unformatted, when the game's developer switch is
// off and no capture listens.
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
    // The developer switch for info lines: when off, info lines are not formatted, printed
    // or captured. Warnings and errors are never switched off.
    static void setEnabled(bool on);

    // Whether info lines are printed on stderr (off unless --verbose); captured either way.
    static void setVerbose(bool verbose);
    // Quiet mode prints nothing at all, warnings and errors included (for tests that provoke
    // them on purpose); a capture still sees every line.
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
    // Whether a line of that level would go anywhere (printed or captured).
    static bool wanted(LogLevel level);

    template <class... A>
    static void emit(LogLevel level, const A&... parts) {
        if (!wanted(level)) return;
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
