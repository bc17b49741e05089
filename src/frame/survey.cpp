#include "frame/survey.h"

#include "frame/procedure.h"
#include "platform/classes/errors.h"
#include "platform/db/database.h"
#include "platform/values/text.h"
#include "stkbas/catalogue.h"
#include "stkbas/library.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <utility>

namespace stkbas {
namespace {

WriteSurveyor* surveying = nullptr;

constexpr char RoutineCall = 'x';

/// Deeper than any chain of windows that hand rows on, and short of a loop.
constexpr std::size_t MaxDepth = 8;

char operationOf(Request request)
{
    switch (request) {
    case RequestInsert: return 'i';
    case RequestChange: return 'u';
    case RequestDelete: return 'd';
    default: return '*';
    }
}

/// Adds bits to those already needed of a key, or the key.
void need(Needs& needs, const std::string& key, RightsMask bits)
{
    const auto found = std::ranges::find(needs, key, &std::pair<std::string, RightsMask>::first);
    if (found == needs.end())
        needs.emplace_back(key, bits);
    else
        found->second |= bits;
}

/// Whether the rights of `held` include all of `needs`.
bool holdsAll(const Needs& held, const Needs& needs)
{
    return std::ranges::all_of(needs, [&](const auto& need) {
        return std::ranges::any_of(held, [&](const auto& each) {
            return each.first == need.first && (each.second & need.second) == need.second;
        });
    });
}

/// Whether whoever may go one way may also go the other: the first needs no more than the second, and writes as much.
bool covers(const TableWrite& way, const TableWrite& other)
{
    return way.table == other.table && (way.operation == other.operation || way.operation == '*') &&
           (way.row.empty() || way.row == other.row) && holdsAll(other.needs, way.needs);
}

/// Drops the ways that another one covers, as the server would let a login through by that one anyway. Of two that
/// cover each other, the first stays.
void dropCoveredWays(std::set<TableWrite>& writes)
{
    std::map<std::string, std::vector<const TableWrite*>> byTable;
    for (const TableWrite& write : writes)
        byTable[write.table].push_back(&write);
    std::set<const TableWrite*> covered;
    for (const auto& [table, ways] : byTable) {
        for (const TableWrite* way : ways) {
            if (covered.contains(way))
                continue;
            for (const TableWrite* other : ways) {
                if (other != way && !covered.contains(other) && covers(*way, *other))
                    covered.insert(other);
            }
        }
    }
    std::erase_if(writes, [&](const TableWrite& write) { return covered.contains(&write); });
}

} // namespace

WriteSurveyor* WriteSurveyor::active()
{
    return surveying;
}

RightsMask WriteSurveyor::bitsGuarding(const Procedure& procedure, const Guarded* control)
{
    RightsMask bits = 0;
    for (RightsMask bit = 1; const Right& right : procedure.rights_) {
        bit <<= 1U;
        for (const Guard* guard : {&right.guard, &right.alsoGuards}) {
            for (const auto* guarded : {&guard->hidden, &guard->disabled}) {
                if (std::ranges::find(*guarded, control) != guarded->end())
                    bits |= bit;
            }
        }
    }
    return bits;
}

void WriteSurveyor::visit(const std::string& name, const std::function<void()>& procedure, Request request, Way way)
{
    if (ways_.size() >= MaxDepth)
        return;
    way.operation = ways_.empty() ? '*' : way.operation;
    ways_.push_back(std::move(way));
    picked_.clear();
    try {
        call(request, procedure);
    } catch (const std::exception& error) {
        survey_.failures.push_back(name + ": " + error.what());
    }
    ways_.pop_back();
}

void WriteSurveyor::take(Procedure& procedure)
{
    Way here = ways_.back();
    here.route += (here.route.empty() ? "" : ">") + procedure.name();
    if (procedure.rightsKey_) {
        need(here.needs, *procedure.rightsKey_, 1);
        survey_.rightsKeys.insert(*procedure.rightsKey_);
    }
    // A procedure that opens a form on the row that the user picks needs what the pick needed.
    for (const auto& [key, bits] : std::exchange(picked_, {}))
        need(here.needs, key, bits);
    if (procedure.request() == RequestSelect) {
        picked_ = here.needs;
        procedure.close(ResponseCompleted);
    }

    // What lies beyond a window that was reached before with no more rights than now adds only ways that those
    // cover.
    std::vector<Needs>& before = visited_[fmt::format("{} {}", procedure.name(), here.operation)];
    if (std::ranges::any_of(before, [&](const Needs& needs) { return holdsAll(here.needs, needs); }))
        return;
    before.push_back(here.needs);

    std::vector<const TableInfo*> tables = procedure.alsoWrites_;
    if (const TableInfo* own = procedure.ownTable())
        tables.push_back(own);
    for (const TableInfo* table : tables) {
        if (!table->isView)
            survey_.writes.insert(
                {lower(table->sqlName), table == procedure.ownTable() ? here.operation : '*', here.route, here.needs});
    }

    for (const std::string& setting : procedure.settingsWritten_)
        survey_.writes.insert({"qwconfig", '*', here.route, here.needs, setting});

    const auto onward = [&](const Guarded* control, char operation) {
        Way next = here;
        next.operation = operation;
        if (procedure.rightsKey_)
            need(next.needs, *procedure.rightsKey_, bitsGuarding(procedure, control));
        return next;
    };
    for (const auto& [button, routine] : procedure.calls_) {
        const Way by = onward(button, RoutineCall);
        survey_.writes.insert({lower(routine), RoutineCall, by.route, by.needs});
    }
    for (const auto& list : procedure.lists()) {
        if (!list->form())
            continue;
        for (const Request request : {RequestInsert, RequestChange, RequestDelete}) {
            if (const Button* button = list->buttonFor(request))
                visit(procedure.name(), list->form(), request, onward(button, operationOf(request)));
        }
    }
    for (const Procedure::Opened& opened : procedure.opened_)
        visit(procedure.name(), opened.procedure, opened.request, onward(opened.by, '*'));
}

WriteSurvey surveyWrites()
{
    // A window that starts another on a thread of its own is followed there, as into one that it calls.
    const StartsInPlace following;
    WriteSurveyor surveyor;
    surveying = &surveyor;
    for (const Export& entry : allExports()) {
        if (entry.open && entry.menu != Menu::None)
            surveyor.visit(entry.name, entry.open, entry.request, {});
    }
    // The suite's other modules call the rest by name, under rights of their own. Those count only for a table that
    // no menu leads to, which they leave as the windows of this module find it.
    std::set<std::string> reached;
    for (const TableWrite& write : surveyor.survey_.writes)
        reached.insert(write.table);
    const std::set<TableWrite> fromMenus = std::exchange(surveyor.survey_.writes, {});
    for (const Export& entry : allExports()) {
        if (entry.open && entry.menu == Menu::None)
            surveyor.visit(entry.name, entry.open, entry.request, {});
    }
    std::erase_if(surveyor.survey_.writes, [&](const TableWrite& write) { return reached.contains(write.table); });
    surveyor.survey_.writes.insert(fromMenus.begin(), fromMenus.end());
    dropCoveredWays(surveyor.survey_.writes);
    surveying = nullptr;
    return std::move(surveyor.survey_);
}

void installWindowWrites(const db::Target& owner)
{
    WriteSurvey survey;
    {
        const db::ScopedUse reading{owner};
        survey = surveyWrites();
    }
    if (!survey.failures.empty())
        throw db::Error{"Cannot tell which tables these windows write: " +
                        fmt::format("{}", fmt::join(survey.failures, "; "))};
    db::Connection connection{owner};
    connection.transaction([&] {
        int way = 0;
        for (const TableWrite& write : survey.writes) {
            ++way;
            const auto store = [&](const std::string& key, RightsMask required) {
                connection.run(sql("insert into WindowWrites (Way, TableName, Operation, Route, RightsKey, Required, "
                                   "RowKey) values ({}, {}, {}, {}, {}, {}, {})",
                                   way, write.table, std::string{write.operation}, write.route, key,
                                   static_cast<std::int64_t>(required), write.row));
            };
            if (write.needs.empty())
                store("", 0);
            for (const auto& [key, required] : write.needs)
                store(key, required);
        }
        connection.runScript("call ApplyWindowRights()");
    });
}

} // namespace stkbas
