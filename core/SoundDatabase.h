#pragma once
// The hero voices: each row groups the forms of one hero, with a show-up voice and a skill voice
// per form and one shared skill-base clip.
#include <memory>
#include <vector>

#include "core/CharacterState.h"
#include "platform/audio/AudioClip.h"

using ClipPtr = std::shared_ptr<const plat::AudioClip>;

struct SoundEmpty {
    std::vector<CharacterState> characterState;
    std::vector<ClipPtr> _lstShowUp;
    ClipPtr _soundSkillBase;
    std::vector<ClipPtr> _SkillNew;
};

struct SoundDatabase {
    std::vector<SoundEmpty> soundEmpties;
};

struct SoundDictionaries {
    CharacterState characterState = CharacterState::None;
    ClipPtr _soundShowUp;
    ClipPtr _soundSkillBase;
    ClipPtr _soundSkillNew;
};
