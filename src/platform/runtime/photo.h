#pragma once

#include "platform/runtime/controls.h"

namespace stkbas {

/// Shows a picture file, scaled to fit. A path that names no picture leaves it blank.
struct Photo final : Control {
    Photo() : Control{{}, {.tip = "Picture"}} {}

    std::string path;
};

} // namespace stkbas
