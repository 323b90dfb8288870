/*
 * Sends each log line to the innermost live capture and to stderr, each under its own condition.
 * wanted() tells whether either would take the line: emit() asks it before formatting, and write()
 * asks again so that direct calls obey the same switches.
 */
#include "platform/app/Log.h"

#include <cstdio>

namespace plat {
namespace {
bool gEnabled = true;
bool gQuiet = false;
bool gVerbose = false;
Log::Capture* gCapture = nullptr;

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}
}  // namespace

void Log::setEnabled(bool on) { gEnabled = on; }
void Log::setVerbose(bool verbose) { gVerbose = verbose; }
void Log::setQuiet(bool quiet) { gQuiet = quiet; }

namespace {
bool printed(LogLevel level) { return !gQuiet && (level != LogLevel::Info || gVerbose); }
}  // namespace

bool Log::wanted(LogLevel level) {
    if (level == LogLevel::Info && !gEnabled) return false;
    return gCapture || printed(level);
}

void Log::write(LogLevel level, std::string_view text) {
    if (!wanted(level)) return;
    if (gCapture) gCapture->lines_.push_back({level, std::string(text)});
    // A string_view need not end in a null character, so the precision limits how much is printed.
    if (printed(level)) std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
}

// Captures nest like a stack through outer_, so they must be destroyed in reverse order of
// construction.
Log::Capture::Capture() : outer_(gCapture) { gCapture = this; }
Log::Capture::~Capture() { gCapture = outer_; }

bool Log::Capture::contains(std::string_view fragment) const { return count(fragment) > 0; }

int Log::Capture::count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_) n += l.level == level;
    return n;
}

// Counts matching lines, not occurrences; an empty fragment matches every line.
int Log::Capture::count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines_) n += l.text.find(fragment) != std::string::npos;
    return n;
}

}  // namespace plat
