#pragma once
// The no-internet box, shown when a video is asked for offline. Its button closes it without
// touching the dialog stack.
#include "core/Dialog.h"

class InternetDialog : public Dialog<InternetDialog> {
public:
    void CloseDialog() { Close(); }

    static void Build(plat::GameObject& root);

protected:
    void onCreate() override;
};
