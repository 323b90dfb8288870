#pragma once
#include "platform/core/Callback.h"

// An argumentless notification: a skill script hands its controller eight of them. Small
// captures are kept inline, so handing them over allocates nothing.
using Callback = plat::Callback;
