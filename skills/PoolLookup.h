#pragma once
// Finds a pool of a pool owner (or of the shared manager) by its field name, through the
// owner's pool table: "skill1F1PlayerPooler" is the row whose stem is "skill1F1Player". A
// script hands &PoolLookup::of<ThorPooler> to its base; the owner is made on first use.
#include <string_view>

#include "fight/poolers/PoolerRef.h"

class PoolLookup {
public:
    static constexpr std::string_view kSuffix = "Pooler";

    template <class Owner>
    static PoolerRef of(std::string_view field) {
        Owner* owner = Owner::Instance();
        if (!owner) return {};
        for (const auto& row : Owner::pools())
            if (matches(row.stem, field)) return owner->*row.pool;
        return {};
    }

    // Takes the owner's Instance (made on first use) and registers it as the most recently used.
    template <class Owner>
    static void load() {
        if (Owner* owner = Owner::Instance()) owner->LoadData();
    }

    // Whether the owner's table has a pool of that field name (the owner need not exist).
    template <class Owner>
    static bool has(std::string_view field) {
        for (const auto& row : Owner::pools())
            if (matches(row.stem, field)) return true;
        return false;
    }

    static bool matches(std::string_view stem, std::string_view field) {
        return field.size() == stem.size() + kSuffix.size() && field.substr(0, stem.size()) == stem &&
               field.substr(stem.size()) == kSuffix;
    }
};
