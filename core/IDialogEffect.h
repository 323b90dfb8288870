#pragma once
// How a dialog appears and goes away; a component on the dialog's object implements it.
class IDialogEffect {
public:
    virtual ~IDialogEffect() = default;
    virtual void OpenDialog() = 0;
    virtual void CloseDialog() = 0;
};
