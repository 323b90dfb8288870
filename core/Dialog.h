#pragma once
// Every popup of the menus is a dialog, opened and closed through the persistent dialog
// manager. Dialog<> is the base every dialog shares (stack flags, open, close, back, the
// open and close actions); Dialog<T> is the per-class layer that registers the one live copy
// of class T and gives it Show():
//
//     class MessengeDialog : public Dialog<MessengeDialog> { ... };
//     MessengeDialog::Instance()->SetMessenge(...);  MessengeDialog::Instance()->Show();
//
// How a dialog appears is left to the effect component on the same object (IDialogEffect).
#include <functional>
#include <string>

#include "core/IDialogEffect.h"
#include "platform/app/Log.h"
#include "platform/app/Statics.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

template <class T = void>
class Dialog;

template <>
class Dialog<void> : public plat::Behaviour {
public:
    std::string title = "Popup";  // the top bar's title key while this dialog is on top
    bool showAlone = false;       // opening it hides the dialogs under it on the stack
    bool usingBack = false;       // the device back key closes it when it is on top
    bool usingAddStack = false;   // opened and closed through the stack
    bool isButtonBack = false;    // the top bar shows its back button, bar and title meanwhile
    bool isTopBar = false;        // its copy goes under the parent that keeps the top bar visible

    std::function<void()> OnOpenComplete = [] {};
    std::function<void(Dialog<>&)> OnCloseStart = [](Dialog<>&) {};
    std::function<void()> OnCloseComplete = [] {};

    virtual void Open();
    virtual void Close();
    // Asks the dialog manager to close this dialog; the dialogs' back buttons call it.
    virtual void OnBackPressed();
    virtual void OnDialogOpenComplete() {}

    // The effect component on the same object, or null.
    IDialogEffect* dialogEffect() const;

protected:
    void onCreate() override;
    // Opens d through the dialog manager, when the manager exists.
    static void openThroughManager(Dialog<>* d);

private:
    mutable plat::Ref<plat::Component> effect_;
};

template <class T>
class Dialog : public Dialog<void> {
public:
    // The registered live copy of T, or null.
    static T* Instance() { return _instance.get().get(); }

    // Opens the registered copy through the dialog manager; nothing while either is missing.
    virtual void Show() { openThroughManager(Instance()); }

protected:
    void onCreate() override {
        Dialog<void>::onCreate();
        T* registered = Instance();
        if (registered && registered != static_cast<T*>(this)) {
            plat::destroy(&gameObject());
            return;
        }
        _instance = plat::Ref<T>(static_cast<T*>(this));
        plat::Log::info("LOG:", gameObject().name(), "  ", gameObject().name());
    }

    void onDestroy() override {
        if (Instance() == static_cast<T*>(this)) _instance = plat::Ref<T>();
    }

private:
    static inline plat::ProcessStatic<plat::Ref<T>> _instance{};
};
