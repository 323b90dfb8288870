#pragma once
// The arena backgrounds. A value is the index of its template in the background manager's list.
#include <array>
#include <string_view>

enum class BackgroundType : int {
    Asgard = 0,
    Jotunheim = 1,
    Jotunheim2 = 2,
    NewYork = 3,
    NewYork2 = 4,
    Sanfrancisco = 5,
    Sanfrancisco2 = 6,
    ShieldHelicarrier = 7,
    StarkTower = 8,
    Utah = 9,
};

inline constexpr std::array<std::string_view, 10> kBackgroundTypeNames = {
    "Asgard",       "Jotunheim",     "Jotunheim2",        "NewYork",    "NewYork2",
    "Sanfrancisco", "Sanfrancisco2", "ShieldHelicarrier", "StarkTower", "Utah",
};
