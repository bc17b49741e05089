#pragma once

#include <string>

/// From an item or a location down to its balances, layers, lots, movements, orders and prices.
namespace stkbas {

// The balances of the item in the INITEM buffer. The chooser opens the list with or without net stock.
void CHOOSE_BALANCE();
void TINITEMBALANCE();
void TINITEMBALANCE_NC();
// The balances of the location in the INLOCATION buffer.
void CHOOSE_BALANCE1();
void TINITEMBALANCE1();
void TINITEMBALANCE1_NC();
/// A new balance is of the item in the INITEM buffer.
void FTINITEMBALANCE();
void TINNEGATIVEVALUE();

// What the row in the INITEMBALANCE buffer is made of.
void TINFIFOBALANCE();
void FTINFIFOBALANCE();
void TINLOT();
/// Only the lots with stock, at the location in the INLOCATION buffer.
void TINLOT2();
void FTINLOT();
void TINITEMHISTORY();
/// Moves the document in the VINITEMHISTORY buffer to another moment of a period.
void CHANGEINITEMHISTORY(int periodID);

void IN_LOTSTATUS();
/// With 0, of the lot in the VDISTINCTINLOT buffer at a location that the user chooses; otherwise of the row in the
/// INLOT buffer.
void TINITEMLOTHISTORY(short fixedRow);
/// Changes the time of the document in the VINITEMLOTHISTORY buffer.
void CHANGETIMEINITEMLOT();
void SELECTLOCATION_HISTORY();
/// With "IN", of the lot in the VDISTINCTINLOT buffer; otherwise of the customer in the ARCUSTOMER buffer.
void TINSERVICEHISTORY(const std::string& mode);

/// Needs no buffer, so it can be started on a thread of its own.
void TSTDCOSTLIST(const std::string& itemID);
void FSTDCOSTLIST();

// The trade in the item in the INITEM buffer.
void TPURCHASEHISTORY();
void TSALESHISTORY();
void TOUTSTANDINGPO();
void TOUTSTANDINGSO();
/// `kind` is "S" for sales prices and "P" for purchase prices.
void TINITEMPRICE(const std::string& kind);

} // namespace stkbas
