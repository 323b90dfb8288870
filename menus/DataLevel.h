#pragma once
// The state of one level button of the story map.

struct DataLevel {
    enum class TYPE_LEVEL : int { LEVEL = 0, LEADER = 1, BOSS = 2 };

    int level = 1;                              // the number shown on the button, 1 to 18
    int indexLevel = 0;                         // the story level it stands for
    int star = 0;                               // best stars (-1 or less: none)
    bool isLocked = false;                      // true when the level is playable (reached)
    bool isSelected = false;                    // the current level, the highest playable one
    TYPE_LEVEL type_level = TYPE_LEVEL::LEVEL;  // a BOSS button greys its portrait too
};
