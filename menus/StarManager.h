#pragma once
// The stars of a level button: the first num are filled, the rest empty.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat::ui {
class Image;
}

class StarManager : public plat::Behaviour {
public:
    std::vector<plat::Ref<plat::ui::Image>> imagesStar;

    // star: [0] the filled star's sprite, [1] the empty one.
    void InitStar(int num, const std::array<std::string, 2>& star);
};
