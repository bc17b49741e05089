#pragma once

#include "support/database_test.h"

#include <future>

namespace stkbas::books {

enum Code { Receipt = 1, ReceiptReturn, Shipment, SalesReturn, Debit, Credit, Product, Issue, Leave = 21, Arrive };
enum Method { OwnMethod = 1, Average, Fifo, Lifo };
enum Order { BySequence, ByTime, ByEntry };

struct Line {
    Code code;
    std::string item;
    Decimal qty;
    Decimal amount;
    std::string at = "A";
    std::string lots;  ///< such as "L1:3 L2:2"
    int shippedIn = 0; ///< the document whose first line a sales return takes back
};

struct Document {
    std::vector<Line> lines;
    std::string when = "2026-01-15 12:00";
    Decimal rate2 = 0.5_dec;
};

using Figures = std::vector<std::string>;

/// A small company without documents, and the period-end routines as ADMIN calls them.
///
/// The items AVG, FIFO, LIFO and STD (at 110) are named for their methods. LOT has lots, SERIAL is costed by serial
/// number, MADE is the only one in the G/L group of products, and WORK is a service. Of the locations A, B, LOTS and
/// MINUS belong to the entity ONE, and FAR to TWO. The periods are January to April 2026. Documents are numbered D1,
/// D2 ... as they are entered.
class Books : public DatabaseTest {
protected:
    Books();

    /// Returns the document's Sys, which is also the number in its name.
    int enter(const Document& document);

    static Sql recalculation(int period = 1, Method method = OwnMethod, Order order = BySequence);
    static Sql posting(int session = 1);
    static void recalculate(int period = 1, Method method = OwnMethod, Order order = BySequence);
    static void post();
    static void unpost();
    static void close(int period, int mode = 1);
    static void transfer(int period);

    /// Each row as one text, numbers in their shortest form.
    static Figures figures(const Sql& query);
    /// "cost" or "cost/variance" of each line in the first valuation, in the order of entry.
    static Figures lineCosts();
    /// "item location quantity value" of each balance.
    static Figures endings(int period = 1);
    /// "account amount" of a document's journal, debits positive.
    static Figures journal(int document);
    /// Every row that the routines keep, apart from logs and generated numbers.
    static Figures everything();
    /// The message with which the database refuses, or an empty text.
    static std::string refusal(const std::function<void()>& work);

    /// Starts a statement on a connection of its own, and returns once it waits for a lock.
    std::future<void> startBlocked(const Sql& statement);
    void killBlocked();

private:
    int entered_ = 0;
};

} // namespace stkbas::books
