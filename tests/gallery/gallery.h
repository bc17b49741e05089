#pragma once

#include "stkbas/request.h"

#include <set>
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

    void operator()() const;
};

/// Each subsystem defines one at namespace scope, in a file of its own in this folder.
struct Samples {
    Samples(std::initializer_list<Sample> given);
};

/// The exports, and the siblings' windows that have a sample.
std::set<std::string> procedureNames();
/// Throws for a procedure that is in no menu and has no sample.
Sample sampleOf(const std::string& name);
/// A procedure's name as part of a test's.
std::string asIdentifier(std::string name);

} // namespace stkbas
