#pragma once
// The widgets all story map pages share: the 18 level buttons (each page moves them onto its
// own anchors), the lock cover of a closed map, the map's name and the boss portraits, two
// per map: [2m] for level 9 and [2m + 1] for level 18 of map m.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
namespace ui {
class Text;
}
}  // namespace plat

class Level;

class PagerController : public plat::Behaviour {
public:
    std::vector<plat::Ref<Level>> levels;
    plat::Ref<plat::GameObject> rootLocked;
    plat::Ref<plat::ui::Text> txt_name;
    std::vector<std::string> _lstAvatarBoss;
};
