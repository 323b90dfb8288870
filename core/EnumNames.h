#pragma once
// A fixed table of an enumeration's values and their names, for the tables on disk and the
// storage-key children: the name of a value and the value of an exact name.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

template <class E, std::size_t N>
class EnumNames {
public:
    using Entry = std::pair<E, std::string_view>;

    constexpr explicit EnumNames(std::array<Entry, N> entries) : entries_(entries) {}

    // Empty for a value the table does not name.
    constexpr std::string_view name(E value) const {
        for (const auto& e : entries_)
            if (e.first == value) return e.second;
        return {};
    }

    // Exact, case-sensitive match.
    constexpr std::optional<E> parse(std::string_view text) const {
        for (const auto& e : entries_)
            if (e.second == text) return e.first;
        return std::nullopt;
    }

    constexpr const std::array<Entry, N>& entries() const { return entries_; }

private:
    std::array<Entry, N> entries_;
};
