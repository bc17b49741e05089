#pragma once

#include "platform/db/connection.h"

/// The schema `dba`, from the files of database/ that are built into the library.
namespace stkbas::db {

/// A digest of the tables, routines, views and seed rows: any change to them is another version.
std::string schemaVersion();
/// The version stamped on the connection's database; empty when it has no schema.
std::string installedVersion(Connection& connection);

/// Creates and stamps the schema in one transaction. Throws Error, and changes nothing, when the database
/// already has one or is not a UTF-8 database with the collation "C".
void installSchema(Connection& connection);
void loadDemoCompany(Connection& connection);

} // namespace stkbas::db
