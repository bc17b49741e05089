/*
 * Runs the daily news: a list of items, the form for one item and the form for one entity that an
 * item belongs to. The list opens the item form, which shows the item's entities and, when
 * changing, lets the entity form edit them. They hand the current item on through the shared
 * buffers WAPDN and WAPDNE, so the entity form relies on the item still being loaded. A new item
 * is linked to the user's current entity right after it is written.
 */
#include "resources/windows/salestargets/daily_news.h"

#include "frame/rules.h"
#include "salestargets/rules.h"
#include "stkbas/salestargets.h"
#include "stkbas/siblings/kerndat.h"

namespace stkbas {
namespace {

class NewsItem : public FormProcedure<DailyNewsForm> {
public:
    NewsItem() : FormProcedure{"fINWapDN", WAPDN}
    {
        writes(WAPDNE);
        primes([] {
            WAPDN->EntryTime = db::now().date;
            WAPDN->Added_By = GLO->CurrentLogin;
        });
        onOpen({this, &NewsItem::lockPastDate});
        onChange(w.WAPDN_ENTRYTIME, {this, &NewsItem::refusePastDate});
        checks({mustFill(w.WAPDN_ENTRYTIME), mustFill(w.WAPDN_NEWS)});
        stampsChange(*this, WAPDN->Changed_By);
        // The link stores WAPDN->Sys, so it has to wait until the item itself has been written.
        afterWrite([this] { linkNewItem(); });

        // An item being inserted has no stored row yet to which entities could be added, so their
        // tab stays hidden.
        w.TAB2.show(!inserting());
        SqlList& entities = rows(w.LIST, WAPDNE).join(QWE, {WAPDNE->EntityID}).where(equals(WAPDNE->Sys, WAPDN->Sys));
        if (changing())
            entities.editedBy(FDAILYNEWSENT, w.ENTITIES);
    }

private:
    // Locks the date of an item that is already past. If today is the 10th, an item of the 9th
    // keeps its date while its text can still be edited; one of the 10th can be moved.
    void lockPastDate()
    {
        if (changing() && WAPDN->EntryTime.get() < db::now().date)
            w.WAPDN_ENTRYTIME.disable();
    }

    Level refusePastDate()
    {
        // An empty date passes here because mustFill() deals with it.
        if (WAPDN->EntryTime.empty())
            return LevelOk;
        Date today;
        // If the current date cannot be read, the code falls through to the revert below, so an
        // unchecked date is not accepted.
        if (attempt([&] { today = db::now().date; }, "Error")) {
            if (WAPDN->EntryTime.get() >= today)
                return LevelOk;
            message("Input date must be equal to or greater than the current date", "Confirmation", Icon::Information);
        }
        w.WAPDN_ENTRYTIME.revert();
        return stayOn(w.WAPDN_ENTRYTIME);
    }

    void linkNewItem()
    {
        // Changes also pass through afterWrite; without this test each of them would insert
        // another link.
        if (!inserting())
            return;
        // The callback returns no result, so the refusal is reported by an exception.
        if (GLO->CurrentEntityID.empty())
            throw WriteRefused{"A news item belongs to the entity that you work in, and you work in none."};
        db::execute("insert into WAPDailyNewsEntities (Sys, EntityID) values ({}, {})", WAPDN->Sys,
                    GLO->CurrentEntityID);
    }
};

} // namespace

void TINWAPDN()
{
    ListProcedure<DailyNewsList> list{"TINWapDN"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)},
                 {"Change", disables(w.CHANGE)},
                 {"Delete", disables(w.DELETE)},
                 {"Print", disables(w.PRINT)}});
    list.rows(w.LIST, WAPDN)
        .editedBy(FINWAPDN)
        .sortChoices({{"Sys", WAPDN->Sys}, {"Date", WAPDN->EntryTime}, {"News", WAPDN->News}});
    list.prints(w.PRINT, "5010056", "Daily News");
    list.run();
}

void FINWAPDN()
{
    NewsItem{}.run();
}

void FDAILYNEWSENT()
{
    FormProcedure<DailyNewsEntityForm> form{"fDailyNewsEnt", WAPDNE};
    auto& w = form.window();
    targets::namesRequest(form, w.ACTIONMESSAGE);
    // Ties the new row to the item in WAPDN, which is why this form must be opened from that item.
    form.primes([] { WAPDNE->Sys = WAPDN->Sys; });
    targets::picksKey(form, w.WAPDNE_ENTITYID, w.CALLLOOKUP, QWE->EntityID, TLOGINENTITIES1,
                      [] { return QWE->fetch(WAPDNE->EntityID); });
    form.checks({mustFill(w.WAPDNE_ENTITYID)});
    form.run();
}

} // namespace stkbas
