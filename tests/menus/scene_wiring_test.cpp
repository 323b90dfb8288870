#include <gtest/gtest.h>

#include "core/RootManager.h"
#include "menus/HomeMenu.h"
#include "platform/core/GameObject.h"
#include "support/GameFixture.h"

// A screen that needs a service the scene should have built stops the dev build with a
// sentence naming what is missing and what builds it, instead of going on without it.
namespace {

using SceneWiring = gametest::GameFixture;

TEST_F(SceneWiring, AHomeMenuBuiltWithoutTheGameRootSaysSo) {
    ASSERT_EQ(RootManager::Instance(), nullptr);
    EXPECT_DEATH(plat::GameObject::create("HomeMenu")->addComponent<HomeMenu>(),
                 "HomeMenu: no RootManager; the loading scene builds it before the home scene");
}

}  // namespace
