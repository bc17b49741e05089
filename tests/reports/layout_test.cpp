/*
 * Checks how a report declaration and its parameters become pages, mostly through texts, which
 * gives a page as lines of cell texts. pagesOf parses and lays out within the test, so a mistake
 * reaches it as an exception, whereas exhibit opens a real preview and saves its first page as a
 * sample. The queries written out here need no table, so the expected lines follow from the
 * declaration alone.
 */
#include "platform/reports/qt/preview.h"
#include "reports/report_test.h"

namespace stkbas {
namespace {

using namespace testing;
using reports::Declaration;
using reports::NamedValues;
using reports::Pages;
using Texts = std::vector<std::string>;

class Layout : public ReportTest {
protected:
    static Pages pagesOf(const std::string& declaration, const NamedValues& parameters = {})
    {
        return Pages{{Declaration::parse("test", declaration), parameters, ""}};
    }

    /// The gallery has a page of each form of report, for the eye to check.
    void exhibit(const std::string& name, const std::string& declaration, const NamedValues& parameters = {})
    {
        const auto preview = previewOf([&] {
            const auto pages = std::make_shared<const Pages>(pagesOf(declaration, parameters));
            qt::makeWindow<reports::PreviewWindow>(pages)->run();
        });
        preview.value().saveFirstPage("sample-" + name);
        preview->close();
    }
};

TEST_F(Layout, GroupsHaveHeadingsAndExactSubtotals)
{
    // 90071992547409.93 is 2^53 + 1 hundredths, which a double cannot hold, so only exact sums
    // give 90,071,992,547,405.23 once the -4.70 of JKT is added. Shelf B ends one site and begins
    // the next, so a change of Site must close and reopen Shelf though its value stays the same.
    // Qty is marked subtotal and so is missing from the last line; its null prints blank and adds
    // nothing.
    const char* report = R"(
title "Stock Value"
parameter AsOf "As of:" d6- default "'2026-03-31'"
group Site "Site {Site}"
group Shelf "Shelf {Shelf}"
column Item  "Item"
column Qty   "Qty"   quantity subtotal
column Worth "Value" n-25.2 total
query
    select * from (values ('JKT', 'A', 'Nails', 1, 0.1), ('JKT', 'A', 'Bolts', 2, 0.2), ('JKT', 'B', 'Glue', null, -5),
                          ('SBY', 'B', 'Paint', 4, 90071992547409.93)) t (Site, Shelf, Item, Qty, Worth)
)";
    configure("IN_QtyFormat", 2);
    const Pages pages = pagesOf(report);
    EXPECT_EQ(pages.document().criteria(), "As of: 31-03-2026");
    EXPECT_EQ(pages.texts(0), (std::vector<Texts>{{"Item", "Qty", "Value"},
                                                  {"Site JKT"},
                                                  {"Shelf A"},
                                                  {"Nails", "1.00", "0.10"},
                                                  {"Bolts", "2.00", "0.20"},
                                                  {"Total A", "3.00", "0.30"},
                                                  {"Shelf B"},
                                                  {"Glue", "", "-5.00"},
                                                  {"Total B", "0.00", "-5.00"},
                                                  {"Total JKT", "3.00", "-4.70"},
                                                  {"Site SBY"},
                                                  {"Shelf B"},
                                                  {"Paint", "4.00", "90,071,992,547,409.93"},
                                                  {"Total B", "4.00", "90,071,992,547,409.93"},
                                                  {"Total SBY", "4.00", "90,071,992,547,409.93"},
                                                  {"Total", "90,071,992,547,405.23"}}));
    exhibit("groups", report);
}

TEST_F(Layout, ALongReportRepeatsItsHeadingsAndStrandsNoHeadingOrTotal)
{
    const Pages pages = pagesOf(R"(
group Lot "Lot {Lot}"
column n    "No"
column Name "Name"
column One  "Qty" total
query
    select n / 37 as Lot, n, 'Item ' || md5(n::text) as Name, 1 as One from generate_series(1, 100000) n order by n
)");
    // The row number expected next, carried across pages. Integer division puts rows 1 to 36 in
    // lot 0 and 37 rows in each full lot after it, so a page that starts at 74 begins lot 2
    // afresh, while one that starts at 75 says Lot 2 (continued).
    int next = 1;
    for (int page = 0; page < pages.count(); ++page) {
        const std::vector<Texts> lines = pages.texts(page);
        ASSERT_THAT(lines[0], ElementsAre("No", "Name", "Qty"));
        ASSERT_THAT(lines[1], ElementsAre(fmt::format("Lot {}{}", next / 37, next % 37 && page ? " (continued)" : "")));
        // The line under the group heading must be a row of three cells, so no page opens with a
        // total cut off from its rows. The last line must have more than one cell, which a bare
        // heading has not.
        ASSERT_THAT(lines[2], SizeIs(3)) << "page " << page;
        ASSERT_THAT(lines.back(), SizeIs(Gt(1))) << "page " << page;
        // The column headings have three cells too, so they are skipped before rows are recognised
        // by their size.
        for (const Texts& line : std::span{lines}.subspan(1)) {
            if (line.size() == 3) {
                ASSERT_EQ(line[0], std::to_string(next++));
            }
        }
    }
    EXPECT_EQ(next, 100001);
    EXPECT_THAT(pages.texts(pages.count() - 1).back(), ElementsAre("Total", "100000"));
}

TEST_F(Layout, AWideTableTurnsThePageAndATallTextLosesNoWord)
{
    // Row n has n times the given number of words, so the three rows of table(2, 1000) hold 1000 +
    // 2000 + 3000 = 6000.
    const auto table = [](int amounts, int words) {
        std::string report = "title \"Movements\"\ncolumn Day \"Date\"\ncolumn Remark \"Remark\"\n";
        for (int at = 1; at <= amounts; ++at)
            report += fmt::format("column Amount \"Amount in Period {}\" n-25.2 total\n", at);
        return report + fmt::format("query\n select date '2026-01-30' + n as Day, n * 1234567.89 as Amount, "
                                    "rtrim(repeat('word ', {} * n)) as Remark from generate_series(1, 3) n",
                                    words);
    };
    EXPECT_EQ(pagesOf(table(2, 30)).orientation(), QPageLayout::Portrait);
    EXPECT_EQ(pagesOf(table(7, 30)).orientation(), QPageLayout::Landscape);
    exhibit("wide", table(12, 4));

    const Pages tall = pagesOf(table(2, 1000));
    qsizetype words = 0;
    for (int page = 0; page < tall.count(); ++page) {
        for (const Texts& line : tall.texts(page))
            words += QString::fromStdString(line[1]).count("word");
    }
    EXPECT_GT(tall.count(), 6);
    EXPECT_EQ(words, 6000);
}

TEST_F(Layout, EachDocumentHasItsOwnPageFieldsAndFigures)
{
    const char* report = R"(
title "Tax Invoice"
parameter @EntityID as Seller
entity Seller
group TrNo page
field Buyer   "Buyer:"
field Address "Address:"
field TrNo    "No:" right
column Item   "Goods or Services"
column Amount "Amount" n-25.2
figure Amount "Tax base" n-25.2 total
figure Tax    "VAT"      n-25.2 bold
note "Received by {Buyer}"
query
    select *, E'Jl. Merdeka 1\nBandung' as Address
    from (values ('T1', 'Toko Jaya', 'Nails', 1000, 330), ('T1', 'Toko Jaya', 'Glue', 2000, 330),
                 ('T2', 'CV Maju', 'Paint', 500, 55)) t (TrNo, Buyer, Item, Amount, Tax)
)";
    // Another entity is current, so the seller's name can come only from the parameter, given here
    // under its name in lower case.
    GLO->CurrentEntityID = "KARYA";
    const Pages pages = pagesOf(report, {{"@entityid", "NIAGA"}});
    EXPECT_EQ(pages.document().entityName(), "PT Arunika Niaga");
    ASSERT_EQ(pages.count(), 2);
    EXPECT_THAT(pages.texts(0), Contains(Texts{"Tax base", "3,000.00"}));
    // The second document starts its figures anew: 500, not 3,500. The No field stands to the
    // right of Buyer, and Address has nothing beside it, hence its two blank cells.
    EXPECT_EQ(pages.texts(1), (std::vector<Texts>{{"Buyer:", "CV Maju", "No:", "T2"},
                                                  {"Address:", "Jl. Merdeka 1\nBandung", "", ""},
                                                  {"Goods or Services", "Amount"},
                                                  {"Paint", "500.00"},
                                                  {"Tax base", "500.00"},
                                                  {"VAT", "55.00"},
                                                  {"Received by CV Maju"}}));
    exhibit("document", report, {{"@entityid", "NIAGA"}});
}

TEST_F(Layout, ParametersAreOnlyDataAndHeadersMayComeFromThemOrTheDatabase)
{
    // The query holds what looks like parameters but must stay as written: the cast ::text, :Name
    // inside quotes, and :This in a comment whose apostrophe must not open a string. Others is
    // declared twice, and the looked-up headings decide which of the two is printed.
    const char* report = R"(
parameter Name
parameter Rows n9 default 1
lookup
    select 'Brand' as Used, '' as Unused
column Given  "{Name}"
column Others "{Used}"
column Others "{Unused}"
query
    select :name::text as Given, ':Name {} ' || :GLO:CurrentLogin as Others -- not :This, it's a comment
    from generate_series(1, :Rows)
)";
    // The value imitates a closing quote, a parameter, a heading field and a PostgreSQL
    // placeholder. It must come out unchanged both as heading and as cell, so no value may be
    // expanded a second time.
    const std::string hostile = "'; drop table INUnit; -- :Rows {Used} $1";
    EXPECT_EQ(pagesOf(report, {{"name", hostile}}).texts(0),
              (std::vector<Texts>{{hostile, "Brand"}, {hostile, ":Name {} ADMIN"}}));
    EXPECT_EQ(pagesOf(report, {{"name", "Code"}, {"rows", "0"}}).texts(0),
              (std::vector<Texts>{{"Code", "Brand"}, {"There are no rows to report."}}));
}

TEST_F(Layout, AMistakeInAFileIsNamedEvenWhenThereAreNoRows)
{
    const std::pair<std::string, const char*> cases[] = {
        {"colum a", "line 1: \"colum\" is not a keyword"},
        {"column a \"A\" x9", "\"x9\" is not a picture"},
        {"column a \"A", "closing quote"},
        {"column b", "no column \"b\""},
        {"group a \"{b}\"", "nothing is named \"b\""},
        {"figure b \"B\"", "nothing is named \"b\""},
        {"lookup\n select :b", "nothing is named \"b\""},
        {"include missing", "no report file \"missing\""},
    };
    // A valid column and query follow each mistake, and the query yields no row, so the mistake
    // must be found without any data.
    for (const auto& wrong : cases)
        EXPECT_THAT([&] { pagesOf(wrong.first + "\ncolumn a\nquery\n select 1 as a where false"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(wrong.second)));
    EXPECT_EQ(pagesOf("include units\ntitle \"Packs\"").document().title(), "Packs");
}

TEST_F(Layout, AFileThatIncludesAnotherCanDeclareItsParameterAnew)
{
    EXPECT_EQ(pagesOf("include posted_without_journal").document().criteria(), "Period: 3");
    // The new declaration replaces the old one whole, whatever the case of its name: it gives
    // neither text nor default, so the criteria lose Period: 3.
    EXPECT_EQ(pagesOf("include posted_without_journal\nparameter PERIOD n9").document().criteria(), "");
}

} // namespace
} // namespace stkbas
