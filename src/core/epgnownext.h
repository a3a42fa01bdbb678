#pragma once

#include "epgprogramme.h"

#include <optional>

// What is on a channel at a moment, and what follows it.
struct EpgNowNext {
    std::optional<EpgProgramme> now;
    std::optional<EpgProgramme> next;
};
