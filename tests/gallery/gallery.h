#pragma once

#include "stkbas/request.h"

#include <string>

namespace stkbas {

/// How the gallery opens a procedure on the demo company. One that a menu offers needs none.
struct Sample {
    std::string name;
    /// Empty for a procedure that has no window.
    std::function<void()> open;
    Request request = RequestNone;
    /// Fills the buffers that the procedure reads.
    std::function<void()> prepare = [] {};
};

/// Each subsystem defines one at namespace scope, in a file of its own in this folder.
struct Samples {
    Samples(std::initializer_list<Sample> samples);
};

} // namespace stkbas
