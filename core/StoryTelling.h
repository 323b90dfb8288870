#pragma once
// One line of a story level's dialogue: who speaks it, in English and in Vietnamese.
#include <string>

struct StoryTelling {
    enum class Teller : int { Npc = 0, Enemy = 1 };

    Teller teller = Teller::Npc;
    std::string content;
    std::string contentVietnamese;
};
