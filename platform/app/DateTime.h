#pragma once
// A local calendar date and time to the second. Text form is ISO-8601 local time
// ("2026-12-26T09:54:37"), the one invariant form the store keeps.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;

    DateTime date() const;  // midnight of the same day
    DateTime addSeconds(int64_t s) const { return fromSeconds(seconds_ + s); }
    DateTime addDays(int64_t d) const { return fromSeconds(seconds_ + d * 86400); }

    // Seconds since 0001-01-01T00:00:00 of the proleptic Gregorian calendar (no time zone).
    int64_t totalSeconds() const { return seconds_; }
    static DateTime fromSeconds(int64_t s);

    std::string toIso() const;
    // Accepts exactly "YYYY-MM-DDTHH:MM:SS" (a space in place of 'T' too); nothing on failure.
    static std::optional<DateTime> parseIso(std::string_view text);
    static bool valid(int year, int month, int day, int hour, int minute, int second);
    static int daysInMonth(int year, int month);

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t seconds_ = 0;
};

}  // namespace plat
