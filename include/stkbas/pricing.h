#pragma once

#include "platform/values/decimal.h"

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

/// The gift kits of the version in the INPRICEMASTER buffer.
void TINGKIT();
void FTINGKIT(const std::string& price, int version, const std::string& term);
// A kit's benefit lines and its qualifying items. The lists take the term before the gift ID, the forms after it.
void TINGKITDETAIL(const std::string& price, int version, const std::string& term, const std::string& gift,
                   const Decimal& total);
void FTINGKITDETAIL(const std::string& price, int version, const std::string& gift, const std::string& term,
                    const Decimal& total);
void TINGKITITEM(const std::string& price, int version, const std::string& term, const std::string& gift,
                 const Decimal& total);
void FTINGKITITEM(const std::string& price, int version, const std::string& gift, const std::string& term,
                  const Decimal& total);
/// Selects one of the items on a price list.
void TINGITEM(const std::string& price, int version, const std::string& term);
/// Copies the discounts of the qualifying item in the INGIFTKITITEM buffer to others of its kit.
void PRECOPYITEMDISC();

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
