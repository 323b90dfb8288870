#pragma once
// A piece of sound by name and length. Headless there is no sample data: a clip is what a
// source plays, for as long as its length.
#include <memory>
#include <string>

namespace plat {

class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds);
    static std::shared_ptr<const AudioClip> create(std::string name, float lengthSeconds) {
        return std::make_shared<const AudioClip>(std::move(name), lengthSeconds);
    }

    const std::string& name() const { return name_; }
    float length() const { return length_; }

private:
    std::string name_;
    float length_;
};

}  // namespace plat
