/*
 * Selects tax invoices in the list window, prints them and checks the text, columns and seller in
 * the preview. A test changes settings, rights or rows first and then opens the window anew, so
 * that each printout reflects the state at that moment. The last test instead breaks the reading
 * of data between selection and printing.
 */
#include "platform/classes/ini.h"
#include "platform/tables/globals.h"
#include "platform/tables/settings.h"
#include "stkbas/ledger.h"
#include "support/driver.h"
#include "support/report_preview.h"

#include <fmt/format.h>

namespace stkbas {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* Sent = "010.002-26.40017003";
constexpr const char* Received = "010.001-26.20031003";

struct TaxInvoices : WindowTest {
    // Closes the preview before returning, yet the returned content can still be read, so a test
    // may print repeatedly and compare. It fails if printing opened no preview.
    PreviewContent printed(const char* invoice)
    {
        auto list = open(T_INTAXREPORTS);
        list.list().select(invoice);
        list.press("Print Tax Invoice");
        PreviewContent report = openPreview().value();
        report.close();
        return report;
    }

    // Cells are joined with a blank, so a label and its amount can be searched for as one string,
    // such as "PPN 668,800.00".
    static std::string textOf(const PreviewContent& report)
    {
        std::string text;
        for (const Texts& line : report.lines)
            text += fmt::format("{}\n", fmt::join(line, " "));
        return text;
    }

    Texts listed() { return open(T_INTAXREPORTS).list().column("TaxInvoiceNo"); }
};

TEST_F(TaxInvoices, OnlyThePeriodsInvoicesThatTheLoginMaySeeAreListed)
{
    // The number given to these transactions must not bring them into the list.
    db::execute("update INTransHdr set TaxInvoiceNo = 'shipment' where TransCode = 3");
    EXPECT_EQ(listed(), (Texts{Sent, Received}));
    GLO->SiteID1 = "SBY";
    EXPECT_EQ(listed(), Texts{Sent});
    otherUser().runScript("delete from QWTrTypeUsers where TrType = 'TR-KS'");
    auto list = open(T_INTAXREPORTS);
    EXPECT_TRUE(list.list().rows().empty());
    EXPECT_FALSE(list.enabled("Print Tax Invoice"));
}

TEST_F(TaxInvoices, BothStylesShowTheLinesAndTheTotals)
{
    const auto plain = printed(Sent);
    ASSERT_EQ(plain.rows.size(), 1);
    // The line is 8 x 760,000 = 6,080,000; with the tax of 668,800 the total is 6,748,800.
    EXPECT_THAT(plain.rows[0], IsSupersetOf({"FG-CHR-01", "8.0000", "760,000.00", "6,080,000.00"}));
    EXPECT_THAT(textOf(plain), testing::AllOf(HasSubstr("PPN 668,800.00"), HasSubstr("Jumlah 6,748,800.00"),
                                              HasSubstr("Kode dan Nomor Seri: 010.002")));
    EXPECT_THAT(plain.headers, Not(Contains("PPN")));

    ASSERT_TRUE(INICLASS{"PP.INI"}.update("IN Report Setting", "Tax Report", 1));
    EXPECT_EQ(printed(Sent).column("PPN"), Texts{"668,800.00"});

    // Once this setting is on, the value in the INI file no longer brings the PPN column; it
    // returns after SETPRESERVED stores the same value.
    configure("KTV_UserLimited", 1);
    EXPECT_THAT(printed(Sent).headers, Not(Contains("PPN")));
    SETPRESERVED("IN", "Tax Report", 1, "IN Report Setting");
    const auto detailed = printed(Sent);
    EXPECT_THAT(detailed.headers, Contains("PPN"));
    EXPECT_EQ(detailed.entity, "PT Arunika Karya");

    // The serial number caption is missing up to 31 December 2006 and appears from 1 January 2007,
    // so the two days on either side are tried.
    for (const auto& [date, isOld] : {std::pair{Date{2006, 12, 31}, true}, std::pair{Date{2007, 1, 1}, false}}) {
        db::execute("update INTransHdr set TrDate = {} where TaxInvoiceNo = {}", date, Sent);
        EXPECT_EQ(textOf(printed(Sent)).find("Kode dan Nomor Seri") == std::string::npos, isOld);
    }
}

TEST_F(TaxInvoices, TheSellerIsTheSenderOrTheEntityThatTheSettingsName)
{
    const auto soldBy = [](const char* name) { return HasSubstr(fmt::format("Pengusaha Kena Pajak: {}", name)); };
    configure("IN_DefaultEntityTax", "NIAGA");
    EXPECT_THAT(textOf(printed(Sent)), soldBy("PT Arunika Niaga"));
    EXPECT_THAT(textOf(printed(Received)), soldBy("PT Arunika Karya"));
    // With this setting at 0 the entity named above no longer counts, and the sent invoice shows
    // its own sender again.
    configure("IN_MultiEntityTax", 0);
    EXPECT_THAT(textOf(printed(Sent)), soldBy("PT Arunika Karya"));
}

TEST_F(TaxInvoices, ASellerThatCannotBeReadPrintsNothing)
{
    auto list = open(T_INTAXREPORTS);
    list.list().select(Received);
    // The right is withdrawn only after the list is loaded and the row selected, so it is the
    // printing that fails.
    otherUser().runScript("revoke select on INTransHdr from tolvo_user");
    list.press("Print Tax Invoice");
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_FALSE(openPreview());
    EXPECT_TRUE(list.isOpen());
}

} // namespace
} // namespace stkbas
