#pragma once

#include <string>

/// Price masters and all that hangs from their versions, and special prices.
namespace stkbas {

void TINPRICEMASTER();
/// `side` is "S" for sales prices and "P" for purchase prices.
void FTINPRICEMASTER(const std::string& side);
/// Copies the version in the INPRICEMASTER buffer into another.
void PRECOPYPRICEMASTER();

/// The lines of the version in the INPRICEMASTER buffer.
void TINPRICELIST();
/// A new line belongs to that version, and to this term of payment.
void FTINPRICELIST(const std::string& term);
/// Copies the price list that the line in the INPRICELIST buffer is on to another term.
void PRECOPYPRICELIST();

/// The gifts of the line in the INPRICELIST buffer.
void TINGIFTS();
void FINGIFTS();
void SELECTITEMGIFT();

/// Opens the tiers of the version in the INPRICEMASTER buffer: by amount or by control quantity, as it uses.
void CHOOSE_INVOICEDISC();
void TININVOICEDISCOUNT();
void FTININVDISC(const std::string& term, const std::string& currency);
/// Copies the tier in the ININVOICEDISCOUNT buffer, and the others of its term and currency, to another term.
void PRECOPYINVDISC();
void TININVOICEDISCOUNTQTY();
void FTININVDISC1(const std::string& term, const std::string& currency);
void PRECOPYINVDISC1();

void TINSPECIALPRICE();
void FTINSPECIALPRICE();
/// A new line belongs to the special price in the INSPECIALPRICE buffer.
void FTINSPCPRICELIST();
/// A new discount belongs to the line in the INSPCPRICELIST buffer.
void FTINSPCPRICEDISC();
void TINSPCPRICELIST();
void TINSPCPRICEDISC();

/// A new step takes the price ID of the line in the INPRICELIST buffer.
void FTINPRICEDISCOUNT();
void FTINCASCADEDISC();

} // namespace stkbas
