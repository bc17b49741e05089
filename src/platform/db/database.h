#pragma once

#include "platform/db/connection.h"

#include <memory>
#include <tuple>

/// Statements on the current thread's connection.
///
/// A statement that fails throws db::Error, so a failure can never be taken for 0 or for "no row". A rule lets it
/// pass: the window then shows it under "File Error" and refuses whatever the user was doing. To go on after the
/// message instead, see attempt().
namespace stkbas::db {

/// Names the database of every thread from now on.
void use(Target target);

/// Names another database while it lives, and then the one named before. The connection that the current thread
/// made to it is closed.
class ScopedUse {
public:
    explicit ScopedUse(Target target);
    ScopedUse(const ScopedUse&) = delete;
    ~ScopedUse();

private:
    std::shared_ptr<void> previous_;
};
Connection& connection();
bool inTransaction();

/// While one lives, every statement of the current thread waits a few seconds at most for a lock that another session
/// holds, and then fails as held up (Error::isHeldUp), naming the login that holds it, with nothing of its transaction
/// written. So no login can hold up the month end.
class BriefLockWaits {
public:
    BriefLockWaits();
    BriefLockWaits(const BriefLockWaits&) = delete;
    ~BriefLockWaits();

    /// How long a statement waits; a test may shorten it.
    static std::chrono::milliseconds limit;

private:
    std::chrono::milliseconds previous_;
};

/// All of `work` or none of it. Nothing in it may open a window or a message, and after a deadlock it is run again.
inline void transaction(const std::function<void()>& work)
{
    connection().transaction(work);
}

template <class... Arguments>
Rows execute(SqlText<sizeof...(Arguments)> text, const Arguments&... arguments)
{
    return connection().run(sql(text, arguments...));
}

/// The first column of the first row; null, or no row, gives 0 or an empty value.
template <class T, class... Arguments>
[[nodiscard]] T scalar(SqlText<sizeof...(Arguments)> text, const Arguments&... arguments)
{
    const Rows found = execute(text, arguments...);
    return found.size() > 0 ? found.value(0, 0).as<T>() : T{};
}

/// Whether the query has a row.
template <class... Arguments>
[[nodiscard]] bool exists(SqlText<sizeof...(Arguments)> text, const Arguments&... arguments)
{
    return scalar<bool>("select exists ({})", sql(text, arguments...));
}

/// `for (auto [id, qty] : db::rows<std::string, Decimal>("select ...", ...))`
template <class... Columns, class... Arguments>
[[nodiscard]] std::vector<std::tuple<Columns...>> rows(SqlText<sizeof...(Arguments)> text,
                                                       const Arguments&... arguments)
{
    const Rows found = execute(text, arguments...);
    std::vector<std::tuple<Columns...>> typed;
    for (int row = 0; row < found.size(); ++row) {
        int column = 0;
        const auto next = [&] { return found.value(row, column++); };
        typed.push_back(std::tuple<Columns...>{next().template as<Columns>()...});
    }
    return typed;
}

/// The columns of the first row; no row gives 0 or an empty value for each.
template <class... Columns, class... Arguments>
[[nodiscard]] std::tuple<Columns...> row(SqlText<sizeof...(Arguments)> text, const Arguments&... arguments)
{
    const auto all = rows<Columns...>(text, arguments...);
    return all.empty() ? std::tuple<Columns...>{} : all.front();
}

/// The server's clock.
Timestamp now();

} // namespace stkbas::db
