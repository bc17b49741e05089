/*
 * Builds the schema from SQL scripts compiled in as Qt resources and recognises it later by a
 * digest. The digest and the installation go through the same ordered list of scripts, so the
 * stamp left as the comment on schema dba stands for the texts that were run. Demo rows come from
 * a folder of their own and do not count towards the digest.
 */
#include "platform/db/schema.h"

#include <QCryptographicHash>
#include <QDir>

namespace stkbas::db {
namespace {

struct Script {
    std::string name;
    std::string text;
};

// Folders keep the order given and the files of a folder are sorted by name, so both the digest
// and the order of execution are repeatable.
std::vector<Script> scriptsIn(std::initializer_list<const char*> folders)
{
    std::vector<Script> scripts;
    for (const char* folder : folders) {
        for (const QFileInfo& entry : QDir{QString{":/database/"} + folder}.entryInfoList(QDir::Files, QDir::Name)) {
            QFile file{entry.filePath()};
            file.open(QFile::ReadOnly);
            // Dropping the leading ":/" gives names such as "database/tables/..." for messages.
            scripts.push_back({entry.filePath().mid(2).toStdString(), file.readAll().toStdString()});
        }
    }
    return scripts;
}

std::vector<Script> schemaScripts()
{
    return scriptsIn({"tables", "routines", "views", "seed"});
}

void runAll(Connection& connection, const std::vector<Script>& scripts)
{
    for (const Script& script : scripts) {
        try {
            connection.runScript(script.text);
        } catch (const Error& error) {
            throw Error{fmt::format("{}: {} {}", script.name, error.what(), error.detail)};
        }
    }
}

} // namespace

std::string schemaVersion()
{
    // Only the texts are hashed, not the file names.
    QCryptographicHash digest{QCryptographicHash::Sha256};
    for (const Script& script : schemaScripts())
        digest.addData(QByteArrayView{script.text});
    return digest.result().toHex().left(12).toStdString();
}

std::string installedVersion(Connection& connection)
{
    // A schema without a comment gives "?", so an empty result means that there is no schema at
    // all.
    const Rows stamp = connection.run(
        sql("select coalesce(obj_description(oid, 'pg_namespace'), '?') from pg_namespace where nspname = 'dba'"));
    return stamp.size() > 0 ? stamp.value(0, 0).text() : "";
}

void installSchema(Connection& connection)
{
    if (!installedVersion(connection).empty())
        throw Error{"The database already has the schema."};
    const Rows suitable = connection.run(sql("select from pg_database where datname = current_database() "
                                             "and datcollate = 'C' and pg_encoding_to_char(encoding) = 'UTF8'"));
    if (suitable.size() == 0)
        throw Error{"The database must be created with the encoding UTF8 and the collation \"C\"."};

    connection.transaction([&] {
        // Routines may name views and other routines that are created after them.
        connection.runScript("create schema dba; set local check_function_bodies = off");
        runAll(connection, schemaScripts());
        // The digest is plain hexadecimal, so it needs no escaping between the quotes.
        connection.runScript(fmt::format("comment on schema dba is '{}'", schemaVersion()));
    });
}

void loadDemoCompany(Connection& connection)
{
    connection.transaction([&] { runAll(connection, scriptsIn({"demo"})); });
    connection.runScript("analyze");
}

} // namespace stkbas::db
