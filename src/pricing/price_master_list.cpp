/*
 * Browses the price-list versions in INP3, split into a sales and a purchase side. The constructor
 * does the wiring: it ties rights to controls, binds the rows and gives the buttons their windows
 * or handlers. After that side() is the pivot, as the row filter, the editor, the control states
 * and the choice of report all ask it afresh. readSettings fills mixItemBonus_ on opening, and the
 * handlers given to always() build on it.
 */
#include "frame/print.h"
#include "resources/windows/pricing/price_masters.h"
#include "stkbas/pricing.h"

namespace stkbas {
namespace {

class PriceMasters : public ListProcedure<PriceMasterList> {
public:
    PriceMasters() : ListProcedure{"TINPriceMaster"}
    {
        rights({{"Insert", disables(w.INSERT)},
                {"Change", disables(w.CHANGE)},
                {"Delete", disables(w.DELETE)},
                {"Inv. Disc", disables(w.INVOICEDISCOUNT)},
                {"PriceList", disables(w.PRICELIST)},
                {"Download", disables(w.DOWNLOAD)},
                {"CopyPrice", disables(w.COPY)},
                {"SalesTab", disables(w.SALES)},
                {"PurchaseTab", disables(w.PURCHASE)},
                {"Print", hides(w.PRINT)},
                {"MixItemBonus", disables(w.GIFTKIT)}});
        reportsToSecurity();
        SqlList& versions = rows(w.LIST, INP3)
                                .where([this] { return equals(INP3->SP, side()); })
                                .orderBy({INP3->PriceID, INP3->VersionNo})
                                .editedBy([this] { FTINPRICEMASTER(side()); })
                                .sortChoices({{"Price ID", INP3->PriceID},
                                              {"Version No", INP3->VersionNo},
                                              {"Description", INP3->Description},
                                              {"From Date", INP3->FromDate},
                                              {"To Date", INP3->ToDate}});
        // download(), for one, passes key fields straight from INP3, so without a row it would
        // have no version to work on.
        for (Button* button : {&w.PRICELIST, &w.INVOICEDISCOUNT, &w.GIFTKIT, &w.COPY, &w.DOWNLOAD})
            versions.rowNeededBy(*button);

        onOpen({this, &PriceMasters::readSettings});
        // The answer of side() changes with the tab in front, so setting these states once on
        // opening would not do.
        always([this] { followSide(); });
        always([this] { offerWhatTheModeAllows(); });
        opens(w.PRICELIST, TINPRICELIST);
        opens(w.INVOICEDISCOUNT, CHOOSE_INVOICEDISC);
        opens(w.GIFTKIT, TINGKIT);
        opens(w.COPY, PRECOPYPRICEMASTER);
        calls(&w.DOWNLOAD, {"IN_DownloadItem"});
        handles(w.DOWNLOAD, download);
        handles(w.PRINT, {this, &PriceMasters::print});
        w.PRINT.show(true, Guarded::Layer::Frame);
    }

private:
    void readSettings()
    {
        GLO->PicturePrice = Glo_PicturePrice();
        mixItemBonus_ = MixItemBonus();
    }

    /// That of the tab in front, but never one that the user is denied; empty when both are.
    std::string side() const
    {
        // With both tabs enabled, the one in front decides. If Purchase is in front but denied,
        // the test fails and Sales is answered; if Sales is denied, Purchase is answered even when
        // it is not in front.
        if (w.PURCHASE.enabled() && (w.PURCHASE.current || !w.SALES.enabled()))
            return PurchaseSide;
        return w.SALES.enabled() ? SalesSide : "";
    }

    void followSide()
    {
        const std::string shown = side();
        w.LIST.column(INP3->MixItemBonus).show(shown == SalesSide && mixItemBonus_ == 1);
        w.INSERT.enable(!shown.empty());
        w.PRINT.enable(!shown.empty());
    }

    void offerWhatTheModeAllows()
    {
        // A setting of 0 overrides whatever the row holds: the kit button goes and invoice
        // discount stays. A row in MixItemBonus mode gives the reverse, and a mode besides these
        // two shows both buttons.
        const BonusMode mode = mixItemBonus_ == 0 ? BonusMode::None : INP3->MixItemBonus.as<BonusMode>();
        w.GIFTKIT.setText(mode == BonusMode::MixItemBonus ? "Mix Item Bonus" : "Item Bonus");
        w.GIFTKIT.show(mode != BonusMode::None);
        w.INVOICEDISCOUNT.show(mode != BonusMode::MixItemBonus);
    }

    static void download()
    {
        const Answer overwrite = ask("Overwrite existing record ?", "Download Item into Price List", Icon::Question,
                                     {Answer::Yes, Answer::No, Answer::Cancel}, Answer::Yes);
        if (overwrite == Answer::Cancel)
            return;
        // Cancel has left by now, so No still makes the call, with false as its last argument.
        db::execute("call IN_DownloadItem({}, {}, {}, {})", INP3->PriceID, INP3->VersionNo, INP3->SP,
                    overwrite == Answer::Yes);
        message("Success : Download Item into Price List.", "Download Item", Icon::Information);
    }

    void print() const { PrintButtonReport(side() == SalesSide ? "5010014" : "5010055", "Master Price"); }

    int mixItemBonus_ = 0;
};

} // namespace

void TINPRICEMASTER()
{
    PriceMasters{}.run();
}

} // namespace stkbas
