#pragma once

#include "core/appstate.h"

// Type of the current playlist. Both require a current playlist: asking without one is a
// programming error and throws std::logic_error (isM3u comes from core/appstate.h).
bool isXtreamCode();
