#pragma once
// Mode selection on the home scene's select-mode canvas. For now only its place and the tab
// the home screen preselects: the tabs and their panels come with the screen itself.
#include "core/DataUtils.h"
#include "menus/AbstractBehaviour.h"

class HomeScene;

class SelectModeUI : public AbstractBehaviour {
public:
    DataUtils::TYPE_MODE selectedTab = DataUtils::TYPE_MODE::STORY;

    void SelectedTab(DataUtils::TYPE_MODE mode) { selectedTab = mode; }

    // The component on the home scene's select-mode canvas.
    static void Build(HomeScene& scene);
};
