/*
 * Carries out the quit panel's two answers, yes and no.
 */
#include "core/ExitGameDialog.h"

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"

void ExitGameDialog::Yes() { plat::Application::quit(); }
void ExitGameDialog::No() { gameObject().setActive(false); }
