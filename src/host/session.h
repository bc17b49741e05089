#pragma once

#include "platform/db/connection.h"

/// The signed-on login, and the entity, site and period that it works in.
namespace stkbas::host {

/// Makes `target` the database of every thread and sets all of `GLO` afresh for its user.
void signOn(const db::Target& target);

} // namespace stkbas::host
