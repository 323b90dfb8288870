#pragma once
// Puts the result panels' controllers and views on the fight scene's panel objects: the win
// and lose panels of story and versus fights and the tutorial's end panel.
namespace Base {
class IngameCanvasController;
}

class ResultPanels {
public:
    static void Build(Base::IngameCanvasController& hub);
};
