/*
 * Lets twenty clerks and four accountants work on the same March rows at once, each in a forked
 * process, and checks that no update is lost and nothing is posted twice. The clerks change
 * records at random until the last accountant is done, while the accountants unpost, recalculate
 * and post March in rounds. All of them count their successes in a Tally in shared memory, which
 * the test then compares with the database. A month end run by one user before the crowd and again
 * after it must leave the same books.
 */
#include "multiuser/crowd.h"
#include "multiuser/firm.h"
#include "periodend/routines.h"
#include "platform/db/database.h"
#include "platform/tables/globals.h"
#include "records/items.h"
#include "records/stock.h"
#include "records/stores.h"

#include <atomic>
#include <random>

namespace stkbas {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

constexpr int Clerks = 20;
constexpr int Accountants = 4;
constexpr int MonthEndRounds = 6;

const PostingRange March{Date{2026, 3, 1}, Date{2026, 3, 31}, "", "ZZZZZ", "", "ZZZZZ"};

/// What the users were told had happened.
struct Tally {
    // These two tie the groups together: accountants wait for the clerks to arrive, and clerks
    // stop once the accountants are done.
    std::atomic<int> clerksAtWork, accountantsDone;
    std::atomic<int> classChanges, itemChanges, headerChanges, unitsAdded, unitsDeleted, linesAdded, refusals;
    std::atomic<int> recalculations;
    std::atomic<bool> correctionIsDue = true;
};

/// Everybody goes for the same few rows, which the month end works with too.
class Clerk {
public:
    Clerk(Tally& tally, unsigned seed) : tally_{tally}, dice_{seed} {}

    void work()
    {
        ++tally_.clerksAtWork;
        constexpr std::array tasks{&Clerk::changeClass,     &Clerk::changeItem,     &Clerk::changeHeader,
                                   &Clerk::addOrDeleteUnit, &Clerk::addUnitSetLine, &Clerk::inquire};
        // A refused write is part of the game and is counted. Any other exception leaves the loop
        // and reaches Crowd::add, which fails this user.
        while (tally_.accountantsDone < Accountants) {
            try {
                (this->*tasks.at(dice_() % tasks.size()))();
            } catch (const WriteRefused& refusal) {
                ASSERT_THAT(refusal.what(), AnyOf(HasSubstr("by another user"), HasSubstr("already exists")));
                ++tally_.refusals;
            }
            usleep(dice_() % 20'000);
        }
    }

private:
    void changeClass()
    {
        // Reads, adds 1 and writes back. If two clerks read 7 and both wrote 8, the tally would
        // grow by 2 and the column by 1, so the second write must be refused.
        ASSERT_TRUE(INA->fetch("BUSY"));
        INA->Count_Interval = INA->Count_Interval + 1;
        INA->update();
        ++tally_.classChanges;
    }

    void changeItem()
    {
        ASSERT_TRUE(INI26->fetch(movedItem()));
        INI26->REORDERPOINT = INI26->REORDERPOINT.get() + 1;
        INI26->update();
        ++tally_.itemChanges;
    }

    // The change locks the document and then its period, and a posting run takes them the other way round.
    // One change to a round is enough for deadlocks, and too few to keep a run from ever getting through.
    // A posted document keeps its time until a round unposts it.
    void changeHeader()
    {
        if (!tally_.correctionIsDue.exchange(false))
            return;
        if (!INT4->fetchWhere(sql("PeriodID = 3 and TransCode = 3 and Approved = 1 and Posted = 0"))) {
            tally_.correctionIsDue = true;
            return;
        }
        // Switches between 12:00:00 and 12:00:01, so that each correction really changes the time.
        INT4->TrTime = Time{12, 0, INT4->TrTime.get() == Time{12, 0, 0} ? 1 : 0};
        INT4->TaxAmt = INT4->TaxAmt.get() + 1;
        // A refusal here leaves correctionIsDue false, so the next try waits for another round.
        INT4->update();
        ++tally_.headerChanges;
    }

    void addOrDeleteUnit()
    {
        if (INU->fetch("BUSY")) {
            INU->remove();
            ++tally_.unitsDeleted;
        } else {
            INU->UnitID = "BUSY";
            INU->insert();
            ++tally_.unitsAdded;
        }
    }

    void addUnitSetLine()
    {
        INU3->clear();
        INU3->UnitSetID = "BUSY";
        // The line number is left to the insert, which must cope with rivals without a refusal.
        // The test later expects the highest number to equal the count of lines.
        EXPECT_NO_THROW(INU3->insert());
        ++tally_.linesAdded;
    }

    void inquire() { db::execute("call IN_CountStock({}, 3)", movedItem()); }

    std::string movedItem()
    {
        // Picks one of the first three items moved in March, so that clerks often meet on a row.
        // There must be at least three.
        return db::scalar<std::string>(
            "select distinct ItemID from vINMovement where PeriodID = 3 order by 1 offset {} limit 1",
            static_cast<int>(dice_() % 3));
    }

    Tally& tally_;
    std::minstd_rand dice_;
};

bool recalculateMarch()
{
    return recalculateStock({.toDate = March.date2, .withManufacturing = true}) == RecalculationResult::Done;
}

void postMarch()
{
    db::execute("call IN_BatchPosting({}, 'INV', {}, IN_NewPostingSession())", March.arguments(), GLO->CurrentLogin);
}

void expectOneJournalForEachPostedDocument()
{
    // Lists the documents whose Posted flag differs from their number of journals: a flag of 1
    // with two journals is listed, and so is 0 with one. A posted document without a journal is
    // excused if it yields no journal lines.
    EXPECT_EQ(db::scalar<std::string>(R"(
        select string_agg(TrNo, ' ') from INTransHdr h
        where PeriodID = 3 and Posted <> (select count(*) from GLTRHdr j where (DocSiteID, DocSys) = (h.SiteID, h.Sys))
          and (Posted = 0 or exists (select from JournalLines(array[row(SiteID, Sys)::DocumentKey]))))"),
              "");
}

void doMonthEnds(Tally& tally)
{
    for (int wait = 0; tally.clerksAtWork < Clerks && wait < 600; ++wait)
        usleep(100'000);
    for (int round = 0; round < MonthEndRounds; ++round) {
        unpostStock(March);
        expectOneJournalForEachPostedDocument();
        tally.recalculations += recalculateMarch();
        // Set between recalculating and posting, so that a clerk's correction can run into the
        // posting.
        tally.correctionIsDue = true;
        postMarch();
        expectOneJournalForEachPostedDocument();
    }
}

class BusyDay : public Firm {
protected:
    /// With the rights of the windows that do what a clerk does here.
    db::Target addClerk(const std::string& login)
    {
        db::Target target = addLogin(login);
        dewi.run(sql("insert into dba.AccessRights (LoginID, RightsKey, Mask) select {}, r.* from (values "
                     "('TINABCClass', 5), ('TINItem', 261), ('FTINItem', 1), ('TINItemBalance', 1), ('TINUnit', 11), "
                     "('TINUnitSet', 33), ('SelectINTransHdr', 1)) r",
                     login));
        return target;
    }

    db::Target addAccountant(const std::string& login)
    {
        db::Target target = addLogin(login);
        dewi.run(sql("insert into dba.AccessRights (LoginID, RightsKey, Mask) select {}, r.* from (values "
                     "('IN_Recalculate', 1), ('IN_Post', 1), ('IN_UnPost', 1)) r",
                     login));
        dewi.run(sql("insert into dba.QWTrTypeUsers (LoginID, TrType) select {}, TrType from dba.QWTrType", login));
        dewi.run(sql("insert into dba.GLBatchUsers (LoginID, BatchID) values ({}, 'INV')", login));
        return target;
    }

    std::vector<std::string> books()
    {
        // Journals are compared without their Sys, balances and lots as whole rows. Sorting by the
        // text makes the order of storage irrelevant.
        return texts(sql("select row(JournalNo, DocSiteID, LineNo, COAID, Dr1, Cr1, Dr2, Cr2)::text "
                         "from GLTRHdr join GLTRDtl using (Sys) where PeriodID = 3 "
                         "union all select b::text from INItemBalance b union all select l::text from INLot l "
                         "union all select f::text from INFIFOBalance f order by 1"));
    }

    int figure(const Sql& query) { return dewi.run(query).value(0, 0).as<int>(); }
};

TEST_F(BusyDay, LosesNoUpdatePostsNothingTwiceAndShowsNoDeadlock)
{
    // Only so that each deadlock does not cost the test a second.
    db::Connection{administrator()}.runScript("alter database firm set deadlock_timeout = '100ms'");
    dewi.runScript("insert into INABCClass (ClassID) values ('BUSY'); insert into INUnitSet values ('BUSY');"
                   "update INItem set REORDERPOINT = 0; update INTransHdr set TaxAmt = 0");
    Crowd crowd;
    // The capture adds the login once, when the lambda is made, so the lambda can be called twice.
    const auto monthEndAlone = [&, accountant = addAccountant("ALONE")] {
        crowd.add(accountant, [] {
            EXPECT_TRUE(recalculateMarch());
            postMarch();
        });
        crowd.awaitAll();
    };
    monthEndAlone();
    const auto booksOfAQuietDay = books();
    ASSERT_GT(figure(sql("select count(*) from GLTRHdr where PeriodID = 3")), 10);

    const auto tally = sharedWithCrowd<Tally>();
    // The child runs its work before add returns there, on its own copy of the loop variable, so
    // capturing it by reference holds.
    for (int number = 1; number <= Clerks; ++number)
        crowd.add(addClerk(fmt::format("CLERK{}", number)), [&] { Clerk(*tally, number).work(); });
    for (int number = 1; number <= Accountants; ++number) {
        crowd.add(addAccountant(fmt::format("BOOKS{}", number)), [&] {
            // Swallows an exception after noting the failure, so that accountantsDone still rises
            // and the clerks can stop.
            EXPECT_NO_THROW(doMonthEnds(*tally));
            ++tally->accountantsDone;
        });
    }
    crowd.awaitAll();

    EXPECT_EQ(figure(sql("select Count_Interval from INABCClass where ClassID = 'BUSY'")), tally->classChanges);
    EXPECT_EQ(figure(sql("select sum(REORDERPOINT)::integer from INItem")), tally->itemChanges);
    EXPECT_EQ(figure(sql("select sum(TaxAmt)::integer from INTransHdr")), tally->headerChanges);
    EXPECT_EQ(figure(sql("select count(*) from INUnit where UnitID = 'BUSY'")),
              tally->unitsAdded - tally->unitsDeleted);
    EXPECT_EQ(figure(sql("select max(No_) from INUnitSetDtl where UnitSetID = 'BUSY'")), tally->linesAdded);
    // A document whose time was corrected after the last recalculation has rightly been left unposted.
    monthEndAlone();
    EXPECT_EQ(books(), booksOfAQuietDay);

    // The day proves something only if its users got in each other's way, and still got their work done.
    for (const int count : {+tally->refusals, +tally->classChanges, +tally->itemChanges, +tally->headerChanges,
                            +tally->unitsDeleted, +tally->recalculations})
        EXPECT_GT(count, 0);
}

} // namespace
} // namespace stkbas
