#pragma once
// A dialog that only closes: its close button is its back button.
#include "core/Dialog.h"
#include "platform/core/Ref.h"

namespace plat::ui {
class Button;
}

class DialogControl : public Dialog<DialogControl> {
public:
    plat::Ref<plat::ui::Button> btn_close;

    static void Build(plat::GameObject& root);

protected:
    void onStart() override;
};
