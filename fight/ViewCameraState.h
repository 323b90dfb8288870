#pragma once
#include <cstdint>

namespace Base {

// The camera preset of a skill cinematic; the transformation always uses Active.
enum class ViewCameraState : int32_t { Near = 0, Normal = 1, Far = 2, Active = 3 };

}  // namespace Base
