#pragma once

#include "platform/runtime/qt/peer.h"

namespace stkbas::qt {

/// Fills a window with the widgets of a layout, and returns their peers in the layout's order.
std::vector<std::unique_ptr<Peer>> build(const Layout& layout, QWidget& window, const Send& send);

} // namespace stkbas::qt
