#pragma once
#include <functional>

// An argumentless notification: a skill script hands its controller eight of them.
using Callback = std::function<void()>;
