#pragma once
// The first boss of chapter 13: its own shot, one bolt for skill 2 and one strike for skill 3.
#include <span>

#include "skills/BaseCreepSkill.h"

namespace Base::Creeps {

class Cam13Boss1Event : public BaseCreepSkill {
public:
    Cam13Boss1Event();
    // The clip events this boss answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers();

    void InstanceAwake() override;
    void ChildLoadReference() override;
};

}  // namespace Base::Creeps
