#pragma once

#include "platform/db/connection.h"

/// The signed-on login, and the entity, site and period that it works in.
namespace stkbas::host {

/// Makes `target` the database of every thread and sets all of `GLO` afresh for its user. Throws
/// std::runtime_error, in the user's words, when the server refuses, the schema differs or the role is no login.
void signOn(const db::Target& target);

/// An entity, a site or a period.
struct Choice {
    Value id;
    std::string description;
};

// What the login may work in.
std::vector<Choice> entityChoices();
std::vector<Choice> siteChoices();
std::vector<Choice> periodChoices();

/// Has the login's next sign-on start in the current entity and site.
void rememberWorkplace();

} // namespace stkbas::host
