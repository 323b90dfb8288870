/*
 * Stores a date and time as one count of seconds from 0001-01-01 00:00:00 and works out the
 * calendar fields on demand. Construction turns a civil date into a day number, and the getters
 * reverse that. No time zone is kept. The constructor does not check its arguments, while parseIso
 * runs them through valid first.
 */
#include "platform/app/DateTime.h"

#include <cstdio>

namespace plat {
namespace {
// Days from 0001-01-01 to the given civil date (Howard Hinnant's algorithm, shifted epoch).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of a year that starts on 1 March: March is month 0 and February month 11, so 1 April
    // gives (153 + 2) / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years always hold 146097 days. For 0001-01-01 the era is 0 and doe is 306, and 306 -
    // 719468 + 719162 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468 + 719162;  // 719162 = days 0001-01-01..1970-01-01
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
    z -= 719162;
    // Together the two steps add 306 days, so that day zero is 1 March of year 0.
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// Plain division rounds toward zero; this rounds down. Second -1 thus falls on day -1, and its
// hour is 86399 / 3600 = 23.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : seconds_(daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
               minute * 60 + second) {}

DateTime DateTime::fromSeconds(int64_t s) {
    DateTime t;
    t.seconds_ = s;
    return t;
}

int DateTime::year() const {
    int y, m, d;
    civilFromDays(floorDiv(seconds_, 86400), y, m, d);
    return y;
}
int DateTime::month() const {
    int y, m, d;
    civilFromDays(floorDiv(seconds_, 86400), y, m, d);
    return m;
}
int DateTime::day() const {
    int y, m, d;
    civilFromDays(floorDiv(seconds_, 86400), y, m, d);
    return d;
}
int DateTime::hour() const { return static_cast<int>((seconds_ - floorDiv(seconds_, 86400) * 86400) / 3600); }
int DateTime::minute() const { return static_cast<int>((seconds_ - floorDiv(seconds_, 3600) * 3600) / 60); }
int DateTime::second() const { return static_cast<int>(seconds_ - floorDiv(seconds_, 60) * 60); }

DateTime DateTime::date() const { return fromSeconds(floorDiv(seconds_, 86400) * 86400); }

int DateTime::daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the table index; with 0 days no day of such a month can be valid.
    if (month < 1 || month > 12) return 0;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

bool DateTime::valid(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

std::string DateTime::toIso() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year(), month(), day(), hour(), minute(), second());
    return buf;
}

std::optional<DateTime> DateTime::parseIso(std::string_view t) {
    // The exact length is tested first, which makes the fixed positions below legal to read.
    // Fractions and zone suffixes are refused.
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || (t[10] != 'T' && t[10] != ' ') || t[13] != ':' || t[16] != ':')
        return std::nullopt;
    auto num = [&](size_t at, size_t len, int& out) {
        out = 0;
        for (size_t i = at; i < at + len; ++i) {
            // Digits only, so signs and padding spaces fail.
            if (t[i] < '0' || t[i] > '9') return false;
            out = out * 10 + (t[i] - '0');
        }
        return true;
    };
    int y, mo, d, h, mi, s;
    if (!num(0, 4, y) || !num(5, 2, mo) || !num(8, 2, d) || !num(11, 2, h) || !num(14, 2, mi) || !num(17, 2, s))
        return std::nullopt;
    // Without this, 2023-02-29 would quietly become 1 March.
    if (!valid(y, mo, d, h, mi, s)) return std::nullopt;
    return DateTime(y, mo, d, h, mi, s);
}

}  // namespace plat
