#pragma once
// Avatar sprite ids of the story opponents: index i is opponent 200 + i.
#include <string>
#include <vector>

class AvatarCreeps {
public:
    std::vector<std::string> avatarCreeps;
};
