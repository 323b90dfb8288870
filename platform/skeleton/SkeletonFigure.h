#pragma once
// A skeleton-animated figure: its data, its animation state (tracks), skin and colour. Figures
// advance in the animate phase (8) by game time × timeScale, and only while active and
// enabled; completions fire there. The world figure is SkeletonAnimation, the UI figure
// SkeletonGraphic.
//
// setSkeletonData() only keeps the data; initialize(true) builds the figure from it (tracks
// cleared, the data's default skin, white). clear() empties the figure until the next
// initialize. A figure made with data is initialised at once.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/TrackEntry.h"

namespace plat {

class SkeletonData;

class SkeletonFigure : public Component {
public:
    float timeScale = 1;

    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
    void setSkeletonData(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }
    // Builds from the data; without overwrite, a figure already built is left as it is.
    void initialize(bool overwrite = false);
    void clear();
    // Built and showing a skeleton.
    bool isValid() const { return valid_; }

    AnimationState& animationState() { return state_; }
    const AnimationState& animationState() const { return state_; }
    TrackEntry setAnimation(int track, std::string_view animation, bool loop) {
        return state_.setAnimation(track, animation, loop);
    }

    // False (with an error) for a skin the data does not have; the skin stays.
    bool setSkin(std::string_view name);
    const std::string& skin() const { return skin_; }

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }

protected:
    SkeletonFigure() = default;
    explicit SkeletonFigure(std::shared_ptr<const SkeletonData> data);
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    // Keeps the system's count of figures built and enabled (the only ones it advances).
    void recount();

    std::shared_ptr<const SkeletonData> data_;
    AnimationState state_;
    std::string skin_;
    Color color_ = Color::white();
    bool valid_ = false;
    bool live_ = false;  // between onEnable and onDisable
    bool counted_ = false;
};

}  // namespace plat
