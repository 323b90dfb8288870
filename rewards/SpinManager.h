#pragma once
// The spin dialog, in its least form for now: it opens over the hero screens and, when it
// closes, runs its one-shot close action once. The spins themselves are not built yet.
#include <functional>

#include "core/Dialog.h"

class SpinManager : public Dialog<SpinManager> {
public:
    bool isHeroSelected = false;
    std::function<void()> OnClose;  // run once when the dialog closes, then forgotten

    void Close() override;

    static void Build(plat::GameObject& root);

protected:
    void onCreate() override;
};
