#pragma once
// The persistent background manager: makes the background of a requested type and, in pool
// mode, keeps each one made (hidden between fights) so the next fight in that arena reuses it.
#include <map>
#include <vector>

#include "fight/BackgroundType.h"
#include "platform/app/Statics.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace Base {

class BackgroundInGameManager : public plat::Behaviour {
public:
    static constexpr const char* kResourcePath = "BackgroundInGameManager/BackgroundInGameManager";

    // The manager, made on first access from its resource template (null when that is missing).
    static BackgroundInGameManager* Instance();

    // Keep made backgrounds for reuse.
    bool pool = true;
    // One template per BackgroundType value, in value order.
    std::vector<const plat::Template*> backgrounds;

    // Does nothing: calling it through Instance makes sure the manager exists.
    void LoadData() {}
    // Shows the background of a type, shown active whatever its template's state. A type
    // without a template (past the list, or an empty slot) does nothing.
    void ShowBackground(BackgroundType backgroundType);
    // Pool mode: hides the background shown last.
    void HideBackground();

    BackgroundType currentBackground() const { return _currentBackground; }
    // The kept background of a type (pool mode), or null.
    plat::GameObject* pooledBackground(BackgroundType type) const;

private:
    static inline plat::ProcessStatic<plat::Ref<BackgroundInGameManager>> _instance{};
    std::map<BackgroundType, plat::Ref<plat::GameObject>> _dictionary;
    BackgroundType _currentBackground = BackgroundType::Asgard;
};

}  // namespace Base
