#pragma once

namespace stkbas::host {

/// Has the library's windows, and the host's own, speak Indonesian.
void speakIndonesian();

} // namespace stkbas::host
