#pragma once

#include "platform/access/rights.h"
#include "platform/db/connection.h"
#include "stkbas/request.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// Which window writes which table, read out of the procedures themselves: the server lets a login write a table only
/// under the rights of a window that writes it, so this must never be kept by hand.
///
/// Every exported procedure is set up as if it were opened, and whatever it hands rows to after it: the form of a list,
/// the windows that its buttons open or start on threads of their own, the selectors of its lookups and picks, and
/// what its own code opens (Procedure::leadsTo); none opens a window. A form writes its own row, and any window writes
/// the tables and settings that its writes() names and runs the routines that its calls() names. A pick is taken to
/// succeed, so that what opens on the picked row is surveyed too, with the selector's rights. What a login must hold
/// to get there is gathered on the way: Access of each window that has rights, and the rights that guard the buttons
/// pressed. A way that another one covers, needing no more, is left out.
namespace stkbas {

class Guarded;
class Procedure;

/// One way to write a table, or to call a routine that writes as the owner. A route without any rights leaves it to
/// everyone.
/// For each rights key, the bits that a login must all hold.
using Needs = std::vector<std::pair<std::string, RightsMask>>;

struct TableWrite {
    /// A table, or a routine.
    std::string table;
    /// 'i', 'u' or 'd', or '*' for any of them; 'x' for a routine.
    char operation;
    /// The windows passed through, from the menu's, joined by ">".
    std::string route;
    /// What the login must hold, of each rights key on the way.
    Needs needs;
    /// The one row that it writes, by the first column of the table's key; empty for any row.
    std::string row;

    auto operator<=>(const TableWrite&) const = default;
};

struct WriteSurvey {
    std::set<TableWrite> writes;
    /// Every rights key that a window asks for on the way.
    std::set<std::string> rightsKeys;
    /// Procedures that could not be set up, with what went wrong.
    std::vector<std::string> failures;
};

WriteSurvey surveyWrites();

/// Set while procedures are surveyed, for Procedure::prepare().
class WriteSurveyor {
public:
    static WriteSurveyor* active();
    void take(Procedure& procedure);

private:
    friend WriteSurvey surveyWrites();
    struct Way {
        char operation;
        std::string route;
        Needs needs;
    };

    void visit(const std::string& name, const std::function<void()>& procedure, Request request, Way way);
    static RightsMask bitsGuarding(const Procedure& procedure, const Guarded* control);

    WriteSurvey survey_;
    std::vector<Way> ways_;
    /// For each window and way of writing, the rights with which it has been reached.
    std::map<std::string, std::vector<Needs>> visited_;
    Needs picked_;
};

} // namespace stkbas
