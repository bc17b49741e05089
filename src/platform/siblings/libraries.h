#pragma once

#include "platform/classes/errors.h"
#include "platform/classes/ini.h"

#include <array>

namespace stkbas {

/// A neighbouring module of the suite that is started and stopped with this one.
struct SiblingLibrary {
    const char* name;
    bool running = false;
    /// The host's managers, exactly as they were handed over; null leaves the module its own.
    ERRORCLASS* errors = nullptr;
    INICLASS* ini = nullptr;
};

/// In the order in which they are started, and also stopped.
inline std::array<SiblingLibrary, 7> siblingLibraries{
    {{"KERNDAT"}, {"LEDBAS"}, {"STKPLAN"}, {"PAYBAS"}, {"RCVBAS"}, {"FABOPS"}, {"FABMOV"}}};

} // namespace stkbas
