#pragma once
// The hero collection dialog. For now only its place among the dialogs: the message box
// opens it, and its registered copy is what the top bar's back button returns to.
#include "core/Dialog.h"

class HeroesManager : public Dialog<HeroesManager> {};
