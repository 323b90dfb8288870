#pragma once
// What one drawn frame laid out on the canvas, for the checks that every text fits its rect,
// nothing is drawn off the canvas and no button is hidden under another: each text with how it
// was fitted, and each image with whether it is a button and whether it catches touches, in
// the order they were drawn (later over earlier); an image as much of it as a mask lets show,
// and no text a mask cuts. Filled by the renderer while one is set.
#include <string>
#include <vector>

#include "platform/desktop/TextPainter.h"

namespace plat {
class GameObject;
}

namespace plat::desktop {

class LayoutRecord {
public:
    struct Rect {
        float x = 0, y = 0, w = 0, h = 0;  // canvas pixels, top-left origin
    };
    struct Text {
        GameObject* object;
        Rect rect;
        std::string text;
        int minPx;
        TextFit fit;
        int seq;
    };
    struct Box {
        GameObject* object;
        Rect rect;
        bool button;        // the object has a Button
        bool interactable;  // ...that can be pressed
        bool touchable;     // the image catches touches
        int seq;
    };
    // A picture no art rule draws (a bare frame) or a UI figure of no family (a grey figure).
    struct Artless {
        GameObject* object;
        std::string id;
    };

    void clear();
    void addText(GameObject* object, Rect rect, const std::string& text, int minPx, const TextFit& fit);
    void addBox(GameObject* object, Rect rect, bool button, bool interactable, bool touchable);
    void addArtless(GameObject* object, const std::string& id);

    const std::vector<Text>& texts() const { return texts_; }
    const std::vector<Box>& boxes() const { return boxes_; }
    const std::vector<Artless>& artless() const { return artless_; }
    // Frames recorded so far.
    int frames() const { return frames_; }

private:
    std::vector<Text> texts_;
    std::vector<Box> boxes_;
    std::vector<Artless> artless_;
    int seq_ = 0;
    int frames_ = 0;
};

}  // namespace plat::desktop
