#pragma once
// One flying coin or gem icon: it spreads from its start point, then flies to its counter,
// shrinking on the way; on arrival the counter shows the icon's part of the payment and the
// payment's countdown steps. An icon that is destroyed before it arrives still counts, so a
// payment's end always comes.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/time/Routine.h"

namespace plat {
class Transform;
namespace ui {
class Image;
}
}  // namespace plat

class RoyalCollectingController;
class RoyalItemDisplayer;

class RoyalCollectingAnimation : public plat::Behaviour {
public:
    enum class PLAY_SOUND_MODE { None = 0, Start_Beginning = 1, End_The_Collect = 2 };
    enum class EXPANSION_MODE { Going_Up = 0, Explosive = 1 };

    float moveUpFactor = 24;
    float _moveHorizontalFactor = 40;
    float _scaleDiminutionFactor = 2;
    float _expansionDuration = 0.5f;
    float _animationSpeed = 1.5f;
    plat::Ref<plat::ui::Image> _image;

    bool _animationRunning = false;
    plat::Ref<RoyalCollectingController> Royal_collectinController;
    plat::Ref<plat::Transform> _itemDisplayerTransform;
    plat::Ref<RoyalItemDisplayer> _itemDisplayer;
    PLAY_SOUND_MODE _playSoundMode = PLAY_SOUND_MODE::None;
    EXPANSION_MODE _expansionMode = EXPANSION_MODE::Going_Up;
    bool isCoin = true;
    int newValue = 0;
    std::function<void()> OnCompleted;

    void Initialize(plat::Transform* destination, plat::GameObject* parent, plat::Vector3 localPosition,
                    plat::Vector3 localScale, PLAY_SOUND_MODE playSoundMode, EXPANSION_MODE expansionMode,
                    RoyalCollectingController* collectingEffectController, int value, bool coin,
                    std::function<void()> action);
    void StartAnimation();

protected:
    void onDestroy() override;

private:
    plat::Routine CollectAnimation();
    void Arrive();
    bool arrived_ = false;
};
