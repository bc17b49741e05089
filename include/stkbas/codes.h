/*
 * Names the numbers that coded columns hold, so changing a value here would give stored rows
 * another meaning.
 */
#pragma once

/// The coded columns that more than one subsystem reads.
namespace stkbas {

enum class ItemType { Normal = 0, Material = 1, Manufactured = 2, Service = 3, Tools = 4 };

enum class LotKind { Normal = 0, Lot = 1, Serialized = 2 };

/// INGLGROUP's `X`.
enum class GLGroupType {
    Normal = 0,
    APAdvance = 1,
    ARAdvance = 2,
    FixedAssets = 3,
    PurchaseShipping = 4,
    SalesShipping = 5,
    ExpenseRevenue = 6,
};

// Starts at 1, so a zero is none of these kinds.
enum class LocationType { Normal = 1, Transit = 2, WIP = 3 };

enum class PeriodStatus { Open = 0, Closed = 1, ClosedPermanently = 2 };

enum class TransCode {
    Receipt = 1,
    ReceiptReturn = 2,
    Shipment = 3,
    SalesReturn = 4,
    DebitAdjustment = 5,
    CreditAdjustment = 6,
    ProductionReceipt = 7,
    Issue = 8,
    Transfer = 20,
    TransferOut = 21,
    TransferIn = 22,
    PurchaseOrder = 51,
    SalesOrder = 52,
};

} // namespace stkbas
