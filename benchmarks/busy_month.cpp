/*
 * Loads a month of documents in bulk: items, then headers, then four lines for each header. The
 * lines take their Sys from the headers just written, so the order matters. Their items,
 * quantities and amounts come from a hash of Sys and line number, so the same Sys gives the same
 * data again.
 */
#include "busy_month.h"

namespace stkbas::bench {

void fillBusyMonth(TestDatabase& database, int lines, int items)
{
    // The role set below belongs to the session, so it ends with this connection and leaves others
    // alone.
    db::Connection loader{database.target()};
    loader.runScript("set session_replication_role = replica"); // no triggers: these rows need no checking
    loader.run(sql(R"(
        insert into INItem (ItemID, Description, GL_GroupID, Inventory_Unit, STD_COST)
        select 'B-' || n, 'Item ' || n, 'MERCH', 'PCS', 10000 + n from generate_series(1, {}::integer) n)",
                   items));
    // Of 250,000 documents, n = 125000 falls halfway through the 29 days, at noon on 15 April.
    loader.run(sql(R"(
        insert into INTransHdr (SiteID, EntityID, PeriodID, TrNo, TrType, TransCode, TrDate, TrTime, SuppID,
                                CurrencyID, Rate2, Approved)
        select 'JKT', 'NIAGA', 4, 'B' || n, t.TrType, t.Transcode, moment::date, moment::time,
               case t.Transcode when 1 then 'S004' end, 'IDR', 1 / 16150.0, 1
        from (select {}::integer) total (documents)
        cross join generate_series(0, documents - 1) n
        cross join lateral (select timestamp '2026-04-01' + interval '29 days' * n / documents) m (moment)
        join QWTrType t on t.TrType = case n % 20 when 15 then 'PR' when 17 then 'SR' when 18 then 'AC'
                                                  when 19 then 'TR' else case n % 2 when 0 then 'GR' else 'SH' end
                                      end || '-NJ'
        order by n)",
                   lines / 4));
    loader.run(sql(R"(
        insert into INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, LocationID, QT, UnitID, Qty, NetAmt)
        select h.SiteID, h.Sys, line, code, 'B-' || 1 + draw % {}::integer,
               case code when 22 then 'NJ-SHOW' else 'NJ-MAIN' end, qty, 'PCS', qty,
               case code when 1 then qty * (9000 + draw % 2999) else 0 end
        from INTransHdr h
        cross join generate_series(1, 4) line
        cross join lateral (
            select case h.TransCode when 20 then 22 - line % 2 when 7 then 8 - line / 4 else h.TransCode end,
                   hashint4(h.Sys * 4 + case h.TransCode when 20 then (line + 1) / 2 else line end) & 2147483647
        ) d (code, draw)
        cross join lateral (select case code when 1 then 10 else 1 end + draw / 5000 % 17) q (qty)
        where h.PeriodID = 4 and h.TrNo like 'B%'
        order by h.Sys, line)",
                   items));
    loader.runScript("vacuum analyze");
}

} // namespace stkbas::bench
