#pragma once

#include <cstdint>
#include <string>

/// Monthly sales targets with their allocation, and the daily news. `sys` is the number of a target.
namespace stkbas {

void TINSALESTARGET();
void FINSALESTARGET();
void FCOPYSALESTARGET(std::int64_t sys);

void TINSALESTARGETITEM(std::int64_t sys);
void TINSALESTARGETSALESREP(std::int64_t sys);

// These work on the target in the INSALESTARGET buffer.
void FINSALESTARGETITEM();
void FINSALESTARGETITEMBATCH();
void FINSALESTARGETSALESREP();
/// The items that the target's price list has under its term of payment.
void SELECTINITEM();
/// The route calendars of the target's entity and year.
void SELECTCALENDARID();

/// The sales price masters that are not on hold, whatever the entity. A pick is left in VINPRICEMASTERMAX.
void SELECTINPRICEMASTER2(const std::string& entity);
/// A pick is left in VINPRICETOP.
void SELECTTOP_ID(const std::string& priceId, std::int64_t version);
/// The representatives who are not blocked and have a sub-route in the entity.
void TARSALESREP3(const std::string& entity);

// What was allocated to the share in the INSALESTARGETSALESREP buffer.
void FSALESTARGETDETAILBYCUST();
void FSALESTARGETDETAILBYITEM();
// Of that, the part of the customer in the VSALESTARGETDTLBYCUST buffer.
void FSALESTARGETVIEWCUST();
void FSALESTARGETVIEWDATECUST();
void FSALESTARGETVIEWWEEKCUST();
// Or that of the item in the VSALESTARGETDTLBYITEM buffer.
void FSALESTARGETVIEWITEM();
void FSALESTARGETVIEWDATE();
void FSALESTARGETVIEWWEEK();

// These redistribute the rows of the customer, or the item, of the allocated row in the buffer.
void FSALESTARGETDETAILCUST();
void FSALESTARGETDETAILITEM();

void TINWAPDN();
void FINWAPDN();
/// One entity of the news item in the WAPDAILYNEWS buffer.
void FDAILYNEWSENT();

} // namespace stkbas
