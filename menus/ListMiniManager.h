#pragma once
// The list of story maps: each entry shows the map's name, a lock mark while it is closed
// and a selection mark on the map shown; a tap shows that map's page.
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

class StoryManager;

class ListMiniManager : public plat::Behaviour {
public:
    std::vector<plat::Ref<plat::GameObject>> locked;
    std::vector<plat::Ref<plat::ui::Text>> txt_Name;
    std::vector<plat::Ref<plat::GameObject>> selected;
    plat::Ref<StoryManager> storyManager;

    // Names the entries, marks the closed maps and shows the highest open one (indexDefualt
    // when none is open).
    void SetListName(int indexDefualt, const std::vector<std::string>& ls);
    void Clicked(int id);
};
