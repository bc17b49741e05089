#include "frame/survey.h"
#include "platform/values/text.h"
#include "stkbas/catalogue.h"
#include "support/driver.h"

namespace stkbas {
namespace {

using Needs = std::vector<std::pair<std::string, RightsMask>>;

/// Undoes what the server let through, and tells whether it did.
struct Undo {
    bool wrote = false;
};

/// The clerk, with one right and then without it, against every way of writing that the windows have: the server must
/// let him do what the window lets him, and refuse him what it does not.
class WindowRights : public WindowTest {
protected:
    WindowRights() { signOn("CLERK"); }

    /// The clerk holds these and nothing else.
    void holdOnly(const Needs& needs)
    {
        otherUser().run(sql("delete from AccessRights where LoginID = 'CLERK'"));
        for (const auto& [key, mask] : needs)
            grant("CLERK", key, mask);
    }

    /// What the clerk holds on the way, less one right.
    static Needs without(Needs needs, std::size_t at, RightsMask bit)
    {
        needs[at].second &= ~bit;
        return needs;
    }

    /// Whether the server lets the clerk write a table in this way, or run a routine; tried on a row of the table's
    /// own, or on the one row that the way writes, and undone. Nothing to try on is nothing to tell.
    std::optional<bool> serverLets(const std::string& table, char operation, const std::string& row = {})
    {
        if (operation == 'x')
            return tried(sql("select RequireCaller({})", table), false);
        const Sql name = Sql::trusted(table);
        const Sql onRow = row.empty() ? sql("true") : sql("{} = {}", firstColumn(table), row);
        if (!db::exists("select from {} where {}", name, onRow))
            return std::nullopt;
        const Sql first = sql("ctid = (select ctid from {} where {} limit 1)", name, onRow);
        switch (operation) {
        case 'i': return tried(sql("insert into {} select * from {} where {} limit 1", name, name, onRow), true);
        case 'u':
            return tried(sql("update {} set {} = {} where {}", name, firstColumn(table), firstColumn(table), first),
                         true);
        case 'd': return tried(sql("delete from {} where {}", name, first), true);
        default: {
            const auto lets = [&](char each) { return serverLets(table, each, row).value_or(false); };
            return lets('i') && lets('u') && lets('d');
        }
        }
    }

    /// How many of a window's lists offer an action, as the clerk opens it; nothing when he may not open it.
    std::optional<int> offering(const std::function<void()>& procedure, const std::string& action)
    {
        auto window = open(procedure);
        if (hasMessage()) {
            EXPECT_EQ(message().caption, "Access Restricted");
            return std::nullopt;
        }
        int lists = 0;
        for (int at = 0; at < window.listCount(); ++at)
            lists += std::ranges::count(window.list(at).menu(), action);
        window.close();
        return lists;
    }

    /// Only this module's tables are held to its windows' rights; the others' stay as the suite has them.
    bool heldToWindows(const TableWrite& write)
    {
        return write.operation == 'x' ||
               db::exists("select from TableKeepers where TableName = {} and Keeper = 'inventory'", write.table);
    }

private:
    /// A write that row security hides its row from changes nothing; one that it refuses says so. Any other failure
    /// came after the server had let the clerk in.
    static bool tried(const Sql& statement, bool writes)
    {
        try {
            db::transaction([&] {
                const db::Rows done = db::connection().run(statement);
                throw Undo{!writes || done.affected() > 0};
            });
        } catch (const Undo& undo) {
            return undo.wrote;
        } catch (const db::Error& error) {
            return error.state != "42501";
        }
        return false;
    }

    Sql firstColumn(const std::string& table)
    {
        return Sql::trusted(db::scalar<std::string>(
            "select attname from pg_attribute where attrelid = {}::regclass and attnum = 1", table));
    }
};

TEST_F(WindowRights, TheServerLetsTheClerkWriteExactlyWhereAWindowLetsHim)
{
    const WriteSurvey survey = surveyWrites();
    ASSERT_THAT(survey.failures, testing::IsEmpty());
    std::map<std::string, std::vector<const TableWrite*>> waysTo;
    for (const TableWrite& write : survey.writes)
        waysTo[write.table].push_back(&write);

    int tried = 0;
    for (const TableWrite& write : survey.writes) {
        if (write.needs.empty() || !heldToWindows(write))
            continue;
        holdOnly(write.needs);
        const auto allowed = serverLets(write.table, write.operation, write.row);
        if (!allowed)
            continue;
        ++tried;
        EXPECT_TRUE(*allowed) << write.table << " " << write.operation << " by " << write.route;
        for (std::size_t at = 0; at < write.needs.size(); ++at) {
            for (RightsMask bit = 1; bit != 0 && bit <= write.needs[at].second; bit <<= 1U) {
                if ((write.needs[at].second & bit) == 0)
                    continue;
                const Needs fewer = without(write.needs, at, bit);
                // Another way to the table may need no more than is left.
                const bool anotherWay = std::ranges::any_of(waysTo[write.table], [&](const TableWrite* other) {
                    return other != &write &&
                           std::ranges::all_of(other->needs,
                                               [&](const auto& need) {
                                                   return std::ranges::any_of(fewer, [&](const auto& held) {
                                                       return held.first == need.first &&
                                                              (held.second & need.second) == need.second;
                                                   });
                                               }) &&
                           (other->operation == write.operation || other->operation == '*') &&
                           (other->row.empty() || other->row == write.row);
                });
                if (anotherWay)
                    continue;
                holdOnly(fewer);
                EXPECT_EQ(serverLets(write.table, write.operation, write.row), false)
                    << write.table << " " << write.operation << " by " << write.route << " without bit " << bit
                    << " of " << write.needs[at].first;
            }
        }
    }
    EXPECT_GT(tried, 150) << "the demo company has rows in most tables that windows write";
}

TEST_F(WindowRights, AListOffersAnActionOnlyWithTheRightThatTheServerAsksFor)
{
    const WriteSurvey survey = surveyWrites();
    const std::map<char, std::string> actions{{'i', "Insert"}, {'u', "Change"}, {'d', "Delete"}};
    int compared = 0;
    for (const TableWrite& write : survey.writes) {
        const auto parts = split(write.route, '>');
        const Export* first = parts.size() == 2 ? findExport(parts.front()) : nullptr;
        const auto action = actions.find(write.operation);
        if (!first || !first->open || action == actions.end() || write.needs.size() != 1 || !heldToWindows(write))
            continue;
        const RightsMask mask = write.needs.front().second;
        holdOnly(write.needs);
        const auto with = offering(first->open, action->second);
        if (!with || *with == 0 || mask == 1)
            continue;
        const RightsMask beyondAccess = mask & ~RightsMask{1};
        holdOnly(without(write.needs, 0, beyondAccess & (~beyondAccess + 1)));
        EXPECT_LT(offering(first->open, action->second), with) << write.route << " " << action->second;
        holdOnly(without(write.needs, 0, 1));
        EXPECT_EQ(offering(first->open, action->second), std::nullopt) << write.route;
        ++compared;
    }
    EXPECT_GT(compared, 30);
}

} // namespace
} // namespace stkbas
