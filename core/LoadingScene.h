#pragma once
// Drives the first scene: the simulated loading bar on the registered overlay, then the
// home scene.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class LoadingDialog;

class LoadingScene : public plat::Behaviour {
public:
    // The overlay this scene brought; the registered one is driven when this is a duplicate.
    plat::Ref<LoadingDialog> loadingDialog;

    plat::Routine LoadingIE();
    plat::Routine LoadWithLoading(int sceneIndex);

protected:
    void onStart() override;

private:
    LoadingDialog* overlay() const;
};
