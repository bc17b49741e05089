#pragma once

namespace stkbas {

/// Selects one of the current period's unposted documents, and one of its lines, into their record buffers.
void selectUnpostedTransaction();

} // namespace stkbas
