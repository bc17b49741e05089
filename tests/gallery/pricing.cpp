/*
 * Lists samples of the price master, price list, gift, invoice discount and special price windows.
 * The preparing functions fetch a row for each level, with more key parts on the way down, and
 * leave them in buffers for the window. The amount and quantity tiers share the buffer IND, so the
 * one fetched last counts.
 */
#include "stkbas/pricing.h"
#include "gallery/gallery.h"
#include "records/price_masters.h"
#include "records/pricing.h"

namespace stkbas {
namespace {

void readVersion()
{
    INP3->fetch("RETAIL", 1);
}

void readLine()
{
    // The rows below belong to version 1 of RETAIL, so the version's buffer has to hold that same
    // key.
    readVersion();
    INP2->fetch("RETAIL", 1, "COD", "FG-TBL-01", "PCS", 1, "IDR");
    INP1->fetch("RETAIL", 1, "COD", "FG-TBL-01", "PCS", 1, "KW-PLT-01");
}

void readAmountTier()
{
    readVersion();
    // The last two key parts are the amount and the quantity: here 25,000,000 and 0, in
    // readQuantityTier 0 and 500.
    IND->fetch("RETAIL", 1, "COD", "IDR", 25'000'000, 0);
}

void readQuantityTier()
{
    INP3->fetch("DEALER", 1);
    IND->fetch("DEALER", 1, "COD", "IDR", 0, 500);
}

void readSpecialPrice()
{
    // The key grows by one part at each step: EXPO, then 1, then 2.
    INS4->fetch("EXPO");
    INS3->fetch("EXPO", 1);
    INS2->fetch("EXPO", 1, 2);
}

const Samples pricing{
    {"FTINPRICEMASTER", [] { FTINPRICEMASTER("S"); }, RequestChange, readVersion},
    {"PRECOPYPRICEMASTER", PRECOPYPRICEMASTER, RequestNone, readVersion},
    {"TINPRICELIST", TINPRICELIST, RequestNone, readVersion},
    {"FTINPRICELIST", [] { FTINPRICELIST("COD"); }, RequestChange, readLine},
    {"PRECOPYPRICELIST", PRECOPYPRICELIST, RequestNone, readLine},
    {"TINGIFTS", TINGIFTS, RequestNone, readLine},
    {"FINGIFTS", FINGIFTS, RequestChange, readLine},
    {"SELECTITEMGIFT", SELECTITEMGIFT, RequestSelect},
    {"CHOOSE_INVOICEDISC", CHOOSE_INVOICEDISC, RequestNone, readVersion},
    {"TININVOICEDISCOUNT", TININVOICEDISCOUNT, RequestNone, readAmountTier},
    {"FTININVDISC", [] { FTININVDISC("COD", "IDR"); }, RequestChange, readAmountTier},
    {"PRECOPYINVDISC", PRECOPYINVDISC, RequestNone, readAmountTier},
    {"TININVOICEDISCOUNTQTY", TININVOICEDISCOUNTQTY, RequestNone, readQuantityTier},
    {"FTININVDISC1", [] { FTININVDISC1("COD", "IDR"); }, RequestChange, readQuantityTier},
    {"PRECOPYINVDISC1", PRECOPYINVDISC1, RequestNone, readQuantityTier},
    {"FTINSPECIALPRICE", FTINSPECIALPRICE, RequestChange, readSpecialPrice},
    {"FTINSPCPRICELIST", FTINSPCPRICELIST, RequestChange, readSpecialPrice},
    {"FTINSPCPRICEDISC", FTINSPCPRICEDISC, RequestChange, readSpecialPrice},
};

} // namespace
} // namespace stkbas
