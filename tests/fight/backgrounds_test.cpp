/*
 * Tests how fight backgrounds are read from JSON, registered as templates, shown and scrolled. The
 * catalogue is registered before the manager is first used, since the templates are found as
 * resources. Showing a type either switches on a pooled object kept under the persistent manager
 * or makes a copy in the current scene; each frame the shown layers then set their texture offset
 * from the camera's x. The last test skips the manager and feeds edited documents straight to the
 * parser.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "fight/BackgroundCatalogue.h"
#include "fight/BackgroundInGameManager.h"
#include "fight/BaseBackground.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/testing/ProcessRestart.h"

namespace {

using Base::BackgroundInGameManager;
using Base::BaseBackground;

class BackgroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        BackgroundCatalogue::registerAll();
        process.engine().scenes().registerScene("InGame", [] {});
        process.engine().scenes().registerScene("Home", [] {});
        process.engine().scenes().load("InGame");
        driver.step();
    }

    plat::GameObject* makeCamera(float x) {
        plat::GameObject* camera = plat::GameObject::create("Main Camera");
        camera->setTag("MainCamera");
        camera->transform().setPosition({x, 0, -10});
        return camera;
    }

    static BaseBackground& backgroundOf(plat::GameObject* g) { return *g->getComponent<BaseBackground>(); }

    // Has to stay declared before driver, which is initialised from it; members are set up in the
    // order of their declaration.
    plat::testing::TestProcess process;
    plat::testing::FrameDriver& driver = process.driver();
};

TEST_F(BackgroundTest, TemplatesAreRegisteredAsResourcesOnePerType) {
    for (std::string_view name : kBackgroundTypeNames)
        EXPECT_TRUE(plat::Resources::has(BackgroundCatalogue::backgroundPath(name))) << name;
    BackgroundInGameManager* manager = BackgroundInGameManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(BackgroundInGameManager::Instance(), manager);
    EXPECT_EQ(manager->gameObject().sceneHandle(), plat::World::kPersistentScene);
    ASSERT_EQ(manager->backgrounds.size(), 10u);
    // The list is indexed by the enum's value, so its order must match the enum's.
    EXPECT_EQ(manager->backgrounds[static_cast<int>(BackgroundType::Utah)]->name(), "Utah");
    EXPECT_TRUE(manager->pool);
}

TEST_F(BackgroundTest, LayersScrollWithTheCameraX) {
    plat::GameObject* camera = makeCamera(10);
    BackgroundInGameManager* manager = BackgroundInGameManager::Instance();
    manager->ShowBackground(BackgroundType::NewYork);
    plat::GameObject* shown = manager->pooledBackground(BackgroundType::NewYork);
    ASSERT_NE(shown, nullptr);
    // Its template is authored inactive; showing it makes it visible all the same.
    EXPECT_TRUE(shown->activeInHierarchy());
    EXPECT_EQ(shown->parent(), &manager->gameObject());
    BaseBackground& bg = backgroundOf(shown);
    ASSERT_GE(bg.layerBackgrounds.size(), 2u);
    // The offset is x / 1000 * speed: 10 / 1000 * 2 = 0.02. It is worked out afresh from the
    // camera's x, not added up, so moving the camera to -5 gives -0.01 whatever came before.
    bg.layerBackgrounds[1].speed = 2;
    driver.step();
    EXPECT_FLOAT_EQ(bg.layerBackgrounds[1].layer.mainTextureOffset.x, 0.02f);
    EXPECT_FLOAT_EQ(bg.layerBackgrounds[1].layer.mainTextureOffset.y, 0.f);
    camera->transform().setPosition({-5, 3, -10});
    driver.step();
    EXPECT_FLOAT_EQ(bg.layerBackgrounds[1].layer.mainTextureOffset.x, -0.01f);
}

TEST_F(BackgroundTest, SameTypeNextFightReusesTheObjectFromOffsetZero) {
    makeCamera(250);
    BackgroundInGameManager* manager = BackgroundInGameManager::Instance();
    manager->ShowBackground(BackgroundType::Asgard);
    plat::GameObject* first = manager->pooledBackground(BackgroundType::Asgard);
    driver.step();
    BaseBackground& bg = backgroundOf(first);
    EXPECT_NE(bg.layerBackgrounds.back().layer.mainTextureOffset.x, 0.f);

    // Hiding switches the object off and sets its offsets back to zero; without the reset the next
    // fight would open on the last one's scroll.
    manager->HideBackground();
    EXPECT_FALSE(first->activeSelf());
    for (const auto& layer : bg.layerBackgrounds) EXPECT_EQ(layer.layer.mainTextureOffset, plat::Vector2());

    // Leaving the fight scene and coming back must not destroy the pooled object: it hangs under
    // the manager, which lives in the persistent scene.
    process.engine().scenes().load("Home");
    driver.step();
    process.engine().scenes().load("InGame");
    driver.step();
    manager->ShowBackground(BackgroundType::Asgard);
    EXPECT_EQ(manager->pooledBackground(BackgroundType::Asgard), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(manager->gameObject().childCount(), 1);
    for (const auto& layer : bg.layerBackgrounds) EXPECT_EQ(layer.layer.mainTextureOffset, plat::Vector2());
}

// With no camera to follow, the per-frame update changes nothing, and the offsets stay at the zero
// they start from.
TEST_F(BackgroundTest, WithoutACameraNothingScrollsAndNothingBreaks) {
    BackgroundInGameManager* manager = BackgroundInGameManager::Instance();
    manager->ShowBackground(BackgroundType::Utah);
    BaseBackground& bg = backgroundOf(manager->pooledBackground(BackgroundType::Utah));
    driver.runFrames(3);
    for (const auto& layer : bg.layerBackgrounds) EXPECT_EQ(layer.layer.mainTextureOffset, plat::Vector2());

    // A camera that goes away mid-fight leaves the layers where they were.
    manager->HideBackground();
    plat::GameObject* camera = makeCamera(100);
    manager->ShowBackground(BackgroundType::Utah);
    driver.step();
    const float scrolled = bg.layerBackgrounds.back().layer.mainTextureOffset.x;
    EXPECT_NE(scrolled, 0.f);
    plat::destroy(camera);
    driver.runFrames(2);
    EXPECT_EQ(bg.layerBackgrounds.back().layer.mainTextureOffset.x, scrolled);
}

TEST_F(BackgroundTest, CameraLookupCanBePointedElsewhere) {
    // Static because the lookup below captures nothing and can reach only such variables. The Ref
    // turns empty when its object is destroyed, so the lookup would then return null and not a
    // dangling pointer.
    static plat::Ref<plat::Transform> rig;
    rig = &plat::GameObject::create("Rig")->transform();
    rig->setPosition({40, 0, 0});
    BaseBackground::setCameraLookup([]() -> plat::Transform* { return rig.get(); });
    BackgroundInGameManager* manager = BackgroundInGameManager::Instance();
    manager->ShowBackground(BackgroundType::StarkTower);
    BaseBackground& bg = backgroundOf(manager->pooledBackground(BackgroundType::StarkTower));
    driver.step();
    const auto& near = bg.layerBackgrounds.back();
    EXPECT_FLOAT_EQ(near.layer.mainTextureOffset.x, 40.f / 1000.f * near.speed);
    // The lookup is static state, so a replacement left in place could reach later tests in the
    // same process; null drops it.
    BaseBackground::setCameraLookup(nullptr);
}

TEST_F(BackgroundTest, TypeWithoutATemplateDoesNothing) {
    BackgroundInGameManager* manager = BackgroundInGameManager::Instance();
    manager->ShowBackground(BackgroundType::Jotunheim);
    plat::GameObject* shown = manager->pooledBackground(BackgroundType::Jotunheim);
    plat::Log::Capture log;
    // Valid types run from 0 to 9, so 10 is the first past the end and -1 the one before the
    // start. Each is refused with a warning, and the current background stays as it was.
    manager->ShowBackground(static_cast<BackgroundType>(10));
    manager->ShowBackground(static_cast<BackgroundType>(-1));
    EXPECT_EQ(log.count(plat::LogLevel::Warning), 2);
    EXPECT_EQ(manager->gameObject().childCount(), 1);
    EXPECT_EQ(manager->currentBackground(), BackgroundType::Jotunheim);
    // The background still shown is the one hidden at the end of the fight.
    manager->HideBackground();
    EXPECT_FALSE(shown->activeSelf());
}

TEST_F(BackgroundTest, WithoutPoolingEachFightMakesACopyThatDiesWithTheScene) {
    BackgroundInGameManager* manager = BackgroundInGameManager::Instance();
    // With pooling off the copy is made in the current scene and the manager gets no child.
    // HideBackground leaves such a copy on, and it goes when the next scene loads; the Ref reads
    // as false once it is gone.
    manager->pool = false;
    manager->ShowBackground(BackgroundType::Sanfrancisco2);
    EXPECT_EQ(manager->gameObject().childCount(), 0);
    plat::Ref<plat::GameObject> copy = plat::GameObject::find("Sanfrancisco2");
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_NE(copy->sceneHandle(), plat::World::kPersistentScene);
    manager->HideBackground();
    EXPECT_TRUE(copy->activeSelf());
    process.engine().scenes().load("Home");
    driver.step();
    EXPECT_FALSE(copy);
}

// Reads the file afresh on each call, so one case's edit can't reach the next. A missing file
// makes parse throw.
nlohmann::json validBackgrounds() {
    std::ifstream in(plat::Application::contentPath() + "/backgrounds.json");
    return nlohmann::json::parse(in);
}

TEST(BackgroundCatalogueTest, BrokenFileNamesTheFileTheBackgroundAndTheMember) {
    struct Case {
        const char* what;
        void (*edit)(nlohmann::json&);
        const char* message;
    };
    // Errors about the list or its order name the member or the index, since an entry's type can't
    // be relied on there. Errors inside an entry name its type, so index 3 is reported as NewYork.
    // Erasing entry 9 leaves nine of the ten.
    const Case cases[] = {
        {"nine backgrounds", [](nlohmann::json& d) { d["backgrounds"].erase(9); },
         "backgrounds.json: member \"backgrounds\": must list 10 backgrounds"},
        {"out of order", [](nlohmann::json& d) { std::swap(d["backgrounds"][0], d["backgrounds"][1]); },
         "backgrounds.json: backgrounds[0]: member \"type\": must be \"Asgard\""},
        {"speed as text", [](nlohmann::json& d) { d["backgrounds"][3]["layers"][1]["speed"] = "fast"; },
         "backgrounds.json: NewYork: layers[1]: member \"speed\": must be a number"},
        {"no material", [](nlohmann::json& d) { d["backgrounds"][2]["layers"][0].erase("material"); },
         "backgrounds.json: Jotunheim2: layers[0]: member \"material\": must be a material name"},
        {"pool missing", [](nlohmann::json& d) { d.erase("pool"); },
         "backgrounds.json: member \"pool\": must be true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json doc = validBackgrounds();
        c.edit(doc);
        try {
            // Must throw; a normal return reaches the failure below. Only std::runtime_error is
            // caught, so an error thrown by the JSON library itself would fail the test too.
            BackgroundCatalogue::parse(doc, "backgrounds.json");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
