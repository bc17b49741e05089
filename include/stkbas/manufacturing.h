#pragma once

#include <string>

/// How an item is made: its routings and its bill of material.
namespace stkbas {

/// The routings of the item in the INITEM buffer.
void TROUTINGHDR();
// A new routing, operation or machine belongs to the row in the buffer of the table above its own.
void FROUTINGHDR();
void FROUTINGDTL();
void FROUTINGDTLMCH();
// These copy the routing and the operation in their buffers.
void PRECOPYROUTING();
void PRECOPYROUTINGDTL();

void SELECTWORKCENTER();
void SELECTSUPPLIER_IN();
void SELECTINITEMSERVICE();
void SELECTCURRENCY();
void SELECTMACHINE(const std::string& workCenter);
void SELECTTOOLKIT();

/// The bill of material of the item that is in `GLO->ItemID` when it begins to run.
void TBOM();
/// Opens that window beside the caller, and notes its thread in `GLO->ToKill`. The item goes with the start, so a
/// later start cannot replace it.
void startBillOfMaterial(const std::string& parent);
/// A new line belongs to the item in `GLO->ItemID`.
void FTBOM();
/// Copies the revision of the line in the INBOM buffer.
void PRECOPYBOM();
/// Copies from the item in the INITEM buffer.
void PRECOPYITEMBOM();

void SELECTBOMITEMID();
/// The routings of the parent in the INBOM buffer.
void SELECTROUTING();
/// The operations of the routing that the thread's line form has chosen.
void SELECTOPERATION();
void SELECTITEMBOM();

} // namespace stkbas
