/*
 * Shows the movements of an item or a lot at one location in one period, with its beginning, in,
 * out and end quantities, and lets the user open the document behind a movement or change its date
 * or time. A shared base class wires up the window, while the two derived classes supply the row
 * condition and the beginning balance. The change dialogs work from the selected row in the view's
 * buffer and update the document headers directly, leaving posted ones alone. Callers hand over
 * the item, lot and location in record buffers.
 */
#include "resources/windows/inquiries/histories.h"

#include "frame/scope.h"
#include "inquiries/source_documents.h"
#include "inquiries/totals.h"
#include "records/items.h"
#include "records/stock.h"
#include "records/suite.h"
#include "resources/windows/plain_location_list.h"
#include "stkbas/inquiries.h"

namespace stkbas {
namespace {

// Used both before a dialog opens and after its update, as a document can be posted between the
// two.
void refusePostedDocument()
{
    message("Cannot change posted transaction!", "Warning", Icon::Question);
}

/// The locations at which the user may follow a lot, as a condition on INL and INW.
Sql openToLots()
{
    // The condition uses the aliases INL and INW, so a statement that includes it must join the
    // location to its warehouse under those names.
    return sql("INL.Blocked = 0 and INL.UseLot_ = 1") && inUserRanges(INW->SiteID, INW->EntityID) &&
           linkedToLogin(INW->SiteID, INW->EntityID);
}

/// What the histories of an item and of a lot have in common.
template <class D>
class History : public ListProcedure<D> {
protected:
    using ListProcedure<D>::w;

    /// `site` and `sys` are the fields of the view that name a movement's document.
    History(std::string name, const Field& site, const Field& sys)
        : ListProcedure<D>{std::move(name)}, site_{site}, sys_{sys}, movements_{this->rows(w.LIST, *site.record())}
    {
        w.periodID = GLO->CurrentPeriod;
        this->fills(w.DESCPERIOD, QWP->PeriodID, QWP->Description);
        // The item is described on opening and not here, because the derived constructors set
        // w.itemID only after this constructor has finished.
        this->onOpen({this, &History::describeItem});
        // The condition is passed as a lambda because shownMovements() is pure virtual and the
        // derived object does not exist yet while this constructor runs. It also lets the
        // condition follow a later change of period or location.
        movements_.where([this] { return shownMovements(); })
            .afterRead([this] { sumPeriod(); })
            .rowNeededBy(w.CHANGETIME)
            .rowNeededBy(w.SOURCE)
            .enterPresses(w.SOURCE);
        this->bind("LOC:ItemID", w.itemID);
        this->bind("LOC:LocationID", w.locationID);
        this->bind("LOC:PeriodID", w.periodID);
    }

    virtual Sql shownMovements() const = 0;
    /// Reads what the period began with at the location; 0 when there is no balance.
    virtual void readBeginning() = 0;

    void changesMomentIn(std::function<void()> dialog)
    {
        // The second function is the gate to the dialog: it returns false when the document is
        // gone or already posted, and the user has then been told which. It leaves the document in
        // INT4.
        this->opens(w.CHANGETIME, std::move(dialog), [this] {
            if (!readDocument())
                return false;
            if (INT4->Posted == 1)
                refusePostedDocument();
            return INT4->Posted != 1;
        });
    }

    void opensSource(const IntegerField& code, ManufacturingForms manufacturing)
    {
        // The code is a field of the view's buffer and is captured by reference, so a press of the
        // button uses the row selected then, not the one at construction. The document is read
        // first because OpenSourceDocument works from the INT4 buffer.
        this->handles(w.SOURCE, [this, &code, manufacturing] {
            if (readDocument())
                OpenSourceDocument(code.as<TransCode>(), manufacturing);
        });
    }

    // Both refer to fields in the view's buffer and so change with the selected row. A derived
    // class must pass fields of the record it lists, as that record also supplies the rows and the
    // totals.
    const Field& site_;
    const Field& sys_;
    SqlList& movements_;

private:
    void describeItem()
    {
        INI26->fetch(w.itemID);
        w.itemText = fmt::format("{}    ({})", w.itemID, INI26->Description);
        w.unit = INI26->Inventory_Unit;
    }

    // Runs after the rows are read. The end is derived and not stored: a beginning of 10 with 5 in
    // and 3 out gives 12. If the totals cannot be read, in and out are 0 and the end equals the
    // beginning.
    void sumPeriod()
    {
        readBeginning();
        readTotals({&w.in, &w.out},
                   sql("select sum(InQty), sum(OutQty) from {} where {}", site_.record()->source(), shownMovements()));
        w.end.value = w.begin.value.get() + w.in.value.get() - w.out.value.get();
    }

    /// By its key, as two sites may use one document number.
    bool readDocument()
    {
        const bool found = INT4->fetch(site_, sys_);
        if (!found)
            message(fmt::format("This {} no longer exists.", INT4.noun), "Warning");
        return found;
    }
};

class ItemHistory : public History<ItemHistoryList> {
public:
    ItemHistory() : History{"TINItemHistory", vINHis->SiteID, vINHis->Sys}
    {
        // The key comes from INI27 but the location's description from INL, so both buffers must
        // stand at the same location when the history opens.
        w.itemID = INI27->ItemID;
        w.locationID = INI27->LocationID;
        w.locationText = fmt::format("{}    ({})", w.locationID, INL->Description);
        rights({{"UnitPrice",
                 hides(w.LIST.column(vINHis->UnitPrice), w.LIST.column(vINHis->UnitPrice2), w.beginValue.DISPLAY)},
                {"Unit Cost", hides(w.LIST.column(vINHis->COGSUnit), w.LIST.column(vINHis->COGSUnit2))},
                {"ChgDate", hides(w.CHANGETIME)},
                {"Print", hides(w.PRINT)},
                {"Source", disables(w.SOURCE)}});
        movements_.sortChoices({{"Date/Time", vINHis->TRDateTime},
                                {"Date", vINHis->TrDate},
                                {"Time", vINHis->TrTime},
                                {"Doc#", vINHis->TrNo},
                                {"Type", vINHis->Desc_eng},
                                {"From / To", vINHis->CSL}});
        // The period is read when the dialog opens, so a new date is checked against the period
        // then on show in the window.
        changesMomentIn([this] { CHANGEINITEMHISTORY(w.periodID.value().as<int>()); });
        opensSource(vINHis->TC, ManufacturingForms::Used);
        prints(w.PRINT, "5010005", "Item History");
    }

private:
    Sql shownMovements() const override
    {
        return equals(vINHis->ItemID, w.itemID) && equals(vINHis->LocID, w.locationID) &&
               equals(vINHis->PeriodID, w.periodID);
    }

    void readBeginning() override
    {
        // The key is built from the window's own fields, since the fetch replaces what INI27 held
        // when the history was opened.
        INI27->fetch(w.itemID, w.locationID, w.periodID);
        w.begin.value = INI27->BeginQty;
        w.beginValue.value = INI27->BeginValue1;
    }
};

class LotHistory : public History<LotHistoryList> {
public:
    /// Without a location the user chooses one.
    LotHistory(const std::string& item, const std::string& lot, const std::optional<std::string>& location)
        : History{"TINItemLotHistory", vINLH->SiteID, vINLH->Sys}
    {
        w.itemID = item;
        w.lotID = lot;
        w.locationID = location.value_or("");
        rights({{"Print", hides(w.PRINT)},
                {"ChangeTime", hides(w.CHANGETIME)},
                {"Unit Cost", hides(w.LIST.column(vINLH->UnitCost1), w.LIST.column(vINLH->UnitCost2))},
                {"Source", disables(w.SOURCE)}});
        movements_.sortChoices({{"Date", vINLH->TRDate},
                                {"Time", vINLH->TRTime},
                                {"Doc#", vINLH->TRNo},
                                {"Type", vINLH->Desc_Eng},
                                {"From / To", vINLH->CSL}});
        w.LOC_LOCATIONID.enable(!location);
        whenChanged(w.LOC_LOCATIONID, {this, &LotHistory::refuseClosedLocation});
        picks(w.CALLLOOKUP, w.LOC_LOCATIONID, INL->LocationID, SELECTLOCATION_HISTORY);
        changesMomentIn(CHANGETIMEINITEMLOT);
        // With Ignored the document's Mf plays no part: a debit adjustment opens in FADJUSTDB2
        // even when Mf marks it as materials.
        opensSource(vINLH->Transcode, ManufacturingForms::Ignored);
        bind("LOC:LotID", w.lotID);
        prints(w.PRINT, "5010006", "Item Lot History");
    }

private:
    // The location goes first while it is open for input, since the rows, the totals and the
    // beginning all depend on it.
    Control* firstField() override { return w.LOC_LOCATIONID.enabled() ? &w.LOC_LOCATIONID : History::firstField(); }

    Sql shownMovements() const override
    {
        return equals(vINLH->ItemID, w.itemID) && equals(vINLH->LocationID, w.locationID) &&
               equals(vINLH->PeriodID, w.periodID) && equals(vINLH->LotID, w.lotID);
    }

    void readBeginning() override
    {
        // The location can change while the window is open, so its description is read again
        // together with the balance.
        INL->fetch(w.locationID);
        w.locationDescription = INL->Description;
        // The key of INL2 runs item, period, location, lot, whereas that of INI27 has the location
        // before the period. Swapping them would look up another balance.
        INL2->fetch(w.itemID, w.periodID, w.locationID, w.lotID);
        w.begin.value = INL2->BeginQty;
    }

    // Tests a typed location against the same condition that SELECTLOCATION_HISTORY lists by, so
    // typing admits nothing that the lookup would not offer. A refused entry goes back to the
    // earlier value and the cursor stays in the field.
    Level refuseClosedLocation()
    {
        if (db::exists("select from INLocation INL join INWarehouse INW on INW.ID = INL.WarehouseID where {}",
                       equals(INL->LocationID, w.locationID) && openToLots()))
            return LevelOk;
        w.LOC_LOCATIONID.revert();
        return stayOn(w.LOC_LOCATIONID);
    }
};

/// Writes to those of the documents that are still not posted. The dialog closes even when that fails.
Level moveDocuments(const Sql& moment, const Sql& documents)
{
    bool moved = false;
    const auto write = [&] {
        // The test on Posted is part of the update itself, so a document posted while the dialog
        // was open is not touched. The returning clause gives a row for each document written,
        // which is how the code knows that something changed.
        moved = db::execute("update INTransHdr INT4 set {} where {} and Posted <> 1 returning Sys", moment, documents)
                    .size() > 0;
    };
    // The message is for an update that ran but found nothing left to write. A failed statement
    // makes attempt return false and does not claim that the document was posted.
    if (attempt(write) && !moved)
        refusePostedDocument();
    return moved ? LevelOk : LevelAbort;
}

// Both ends of the period count as inside: for 1 to 31 March, the 1st and the 31st pass and 1
// April is refused. After a refusal the field shows the document's own date again.
Level keepDateInPeriod(DocumentMomentDialog& w, int periodID)
{
    QWP->fetch(periodID);
    if (QWP->StartDate.get() <= w.date.get() && w.date.get() <= QWP->EndDate.get())
        return LevelOk;
    // The field's picture formats the limits, so the message writes dates the way the user sees
    // them in the entry.
    const Picture& day = w.LOC_DATE.picture;
    w.date = vINHis->TrDate;
    return refuse(w.LOC_DATE,
                  fmt::format("Transaction Date must be between {} and {} for this period", day.format(QWP->StartDate),
                              day.format(QWP->EndDate)),
                  "Warning", Icon::Information);
}

} // namespace

void TINITEMHISTORY()
{
    ItemHistory{}.run();
}

void TINITEMLOTHISTORY(short fixedRow)
{
    // The flag tells which buffer holds the lot. The lots of a balance pass 1, with the row in
    // INL2 and its location fixed; the lot status list passes 0, with the row in vDIL and the
    // location left to the user.
    if (fixedRow != 0)
        LotHistory{INL2->ItemID, INL2->LotID, INL2->LocationID.get()}.run();
    else
        LotHistory{vDIL->ItemID, vDIL->LotID, std::nullopt}.run();
}

void CHANGEINITEMHISTORY(int periodID)
{
    DialogProcedure<DocumentMomentDialog> dialog{"ChangeINItemHistory"};
    auto& w = dialog.window();
    dialog.writes(INT4);
    w.date = vINHis->TrDate;
    w.time = vINHis->TrTime;
    dialog.onChange(w.LOC_DATE, [&] { return keepDateInPeriod(w, periodID); });
    dialog.onOk([&] {
        // Confirming without a change closes the dialog with no update, so it cannot bring up the
        // message about posted documents.
        if (w.date.get() == vINHis->TrDate.get() && w.time.get() == vINHis->TrTime.get())
            return LevelOk;
        return moveDocuments(sql("TrDate = {}, TrTime = {}", w.date, w.time),
                             equals(INT4->SiteID, vINHis->SiteID) && equals(INT4->Sys, vINHis->Sys));
    });
    dialog.run();
}

void CHANGETIMEINITEMLOT()
{
    DialogProcedure<DocumentMomentDialog> dialog{"ChangeTimeINItemLot"};
    auto& w = dialog.window();
    dialog.writes(INT4);
    // Only the time can change here, so the date is hidden and no check against the period is
    // needed.
    w.LOC_DATE.hide();
    w.time = vINLH->TRTime;
    dialog.onOk([&] {
        if (w.time.get() == vINLH->TRTime.get())
            return LevelOk;
        return moveDocuments(sql("TrTime = {}", w.time), equals(INT4->TrNo, vINLH->TRNo));
    });
    dialog.run();
}

void SELECTLOCATION_HISTORY()
{
    ListProcedure<PlainLocationList> list{"SelectLocation_History"};
    list.rows(list.window().LIST, INL)
        .join(INW, {INL->WarehouseID})
        .where(openToLots())
        .sortChoices(PlainLocationList::sortChoices("ID"))
        .savesLayout();
    list.run();
}

} // namespace stkbas
