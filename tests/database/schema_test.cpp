/*
 * Compares the installed PostgreSQL schema with the record declarations in the program and tests
 * the routines and access rights in it. The expected side is built from declaredTables(), the
 * actual side is read from the system catalogs through otherUser(), and both are reduced to lists
 * of strings so that a mismatch prints readably. Names are lowered on the declared side because
 * PostgreSQL folds unquoted names to lower case. The last test works the other way round: it acts
 * on the connection of a signed-on login and uses otherUser() only to see whether anything
 * changed.
 */
#include "platform/tables/record.h"
#include "platform/values/text.h"
#include "support/database_test.h"

namespace stkbas {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Schema : public DatabaseTest {
protected:
    // Returns the first column only, in the order in which the query gives its rows. A comparison
    // with an ordered list therefore needs an "order by" in the query.
    std::vector<std::string> texts(const Sql& query)
    {
        const db::Rows rows = otherUser().run(query);
        std::vector<std::string> found;
        found.reserve(static_cast<std::size_t>(rows.size()));
        for (int row = 0; row < rows.size(); ++row)
            found.emplace_back(rows.text(row, 0));
        return found;
    }

    /// A trigger function is checked once for each table that it serves.
    std::vector<std::string> routineFaults()
    {
        // "if not exists" matters because one test calls this method twice on the same database.
        otherUser().runScript("create extension if not exists plpgsql_check schema public");
        // The left join gives a trigger function one row per trigger and any other function a
        // single row, whose missing table becomes 0. The transition table names are passed on
        // because the body may refer to them. With fatal_errors off the check goes on after the
        // first error, and "distinct" merges a message found through several tables.
        return texts(sql(R"(
            select distinct format('%s, line %s: %s', p.oid::regprocedure, fault.lineno, fault.message)
            from pg_proc p
            join pg_language l on l.oid = p.prolang and l.lanname = 'plpgsql'
            left join pg_trigger t on t.tgfoid = p.oid
            cross join plpgsql_check_function_tb(p.oid, coalesce(t.tgrelid, 0), fatal_errors => false,
                                                 oldtable => t.tgoldtable, newtable => t.tgnewtable) fault
            where p.pronamespace = 'dba'::regnamespace)"));
    }
};

// Must spell each type exactly as PostgreSQL's format_type does, since the results are compared as
// text: a Text of size 40 gives "character varying(40)", a Decimal of size 12 with 2 places
// "numeric(12,2)". A Text of size 0 has no limit.
std::string sqlType(const FieldType& type)
{
    switch (type.kind) {
    case Kind::Text: return type.size == 0 ? "text" : fmt::format("character varying({})", type.size);
    case Kind::Integer: return type.size == 16 ? "smallint" : type.size == 32 ? "integer" : "bigint";
    case Kind::Decimal: return fmt::format("numeric({},{})", type.size, type.places);
    case Kind::Date: return "date";
    case Kind::Time: return "time without time zone";
    case Kind::Timestamp: return "timestamp without time zone";
    }
    // Reached only by a kind without a case above; the empty string then matches no installed
    // column.
    return {};
}

TEST_F(Schema, EveryPlpgsqlRoutinePassesTheStaticCheck)
{
    EXPECT_THAT(routineFaults(), IsEmpty());

    // Proves that the check can fail. PL/pgSQL does not look up new.Nonesuch when the function is
    // created, so this installs without an error. The trigger is needed to tell the check which
    // table "new" refers to.
    otherUser().runScript("create function Faulty() returns trigger language plpgsql as "
                          "$$ begin new.Nonesuch := 1; return new; end $$;"
                          "create trigger faulty before insert on QWSite for each row execute function Faulty()");
    EXPECT_THAT(routineFaults(), testing::Contains(HasSubstr("nonesuch"))) << "the check itself finds nothing";
}

// The installation leaves their bodies unchecked, so that they may be declared in any order.
TEST_F(Schema, EverySqlRoutineCompiles)
{
    // pg_get_functiondef returns a complete "create or replace" statement. Running it again makes
    // PostgreSQL examine the body of the SQL routine, and any error surfaces as an exception.
    for (const std::string& definition :
         texts(sql("select pg_get_functiondef(p.oid) from pg_proc p join pg_language l on l.oid = p.prolang "
                   "where l.lanname = 'sql' and p.pronamespace = 'dba'::regnamespace")))
        EXPECT_NO_THROW(otherUser().runScript(definition)) << definition;
}

TEST_F(Schema, EveryTableIsInstalledAsItsRecordDeclaresIt)
{
    // Starts with every ordinary table of the schema. The loop strikes off those that a record
    // declares, and whatever is left at the end has no record.
    std::vector<std::string> undeclared =
        texts(sql("select relname from pg_class where relnamespace = 'dba'::regnamespace and relkind = 'r'"));
    for (const TableInfo* table : declaredTables()) {
        if (table->isView)
            continue;
        std::erase(undeclared, lower(table->sqlName));

        std::vector<std::string> columns;
        // Builds one line per column in declared order; a required 32-bit column named Sys becomes
        // "sys integer not null".
        for (const ColumnInfo& column : table->columns)
            columns.push_back(
                fmt::format("{} {}{}", lower(column.name), sqlType(column.type), column.nullable ? "" : " not null"));
        // Positive numbers leave out the system columns, and dropped columns stay in the catalog
        // until they are filtered out. Ordering by attnum makes the position of a column part of
        // the comparison. For a nullable column the "case" gives null, which concat skips.
        EXPECT_EQ(texts(sql("select concat(attname, ' ', format_type(atttypid, atttypmod), "
                            "case when attnotnull then ' not null' end) from pg_attribute "
                            "where attrelid = {}::regclass and attnum > 0 and not attisdropped order by attnum",
                            table->sqlName)),
                  columns)
            << table->label;

        std::vector<std::string> key;
        for (const std::size_t at : table->key)
            key.push_back(lower(table->columns[at].name));
        // conkey lists the key's columns in key order, which may differ from table order.
        // Numbering them while unnesting keeps that order: for {3,1}, column 3 has place 1 and
        // comes first.
        EXPECT_EQ(texts(sql("select attname from pg_constraint, unnest(conkey) with ordinality part (number, place) "
                            "join pg_attribute on attnum = number "
                            "where conrelid = {}::regclass and contype = 'p' and attrelid = conrelid order by place",
                            table->sqlName)),
                  key)
            << table->label;
    }
    EXPECT_THAT(undeclared, IsEmpty());
}

// A view's computed columns have no length of their own; a column that has one must fit the record's field.
TEST_F(Schema, EveryViewGivesWhatItsRecordDeclares)
{
    for (const TableInfo* view : declaredTables()) {
        if (!view->isView)
            continue;
        SCOPED_TRACE(view->label);
        const Sql name = Sql::trusted(view->sqlName);
        // A limit of 0 gives the names and types of the columns without reading any rows.
        const db::Rows shape = otherUser().run(sql("select * from {} limit 0", name));
        const db::Rows lengths =
            otherUser().run(sql("select character_maximum_length from information_schema.columns "
                                "where table_schema = 'dba' and table_name = lower({}) order by ordinal_position",
                                view->sqlName));
        // An assertion that ends the test here, because the loop below uses the view's column
        // count to index the declared columns.
        ASSERT_EQ(shape.columns(), std::ssize(view->columns));
        for (int at = 0; at < shape.columns(); ++at) {
            const ColumnInfo& column = view->columns[at];
            EXPECT_EQ(shape.name(at), lower(column.name));
            EXPECT_EQ(shape.kind(at), column.type.kind) << column.name;
            // A declared size of 0 sets no limit. Otherwise the view's column may be shorter than
            // the field but not longer: 20 fits a field of 30, 40 does not.
            EXPECT_TRUE(column.type.size == 0 || lengths.value(at, 0).integer() <= column.type.size) << column.name;
        }

        std::vector<Sql> parts;
        for (const std::size_t at : view->key)
            parts.push_back(Sql::trusted(view->columns[at].name));
        const Sql key = Sql::join(parts, ", ");
        // A view has no primary key to look up, so the declared one is tested on the data: each
        // group of more than one row is a key value shared by several rows. This finds only
        // duplicates among the rows present.
        EXPECT_THAT(texts(sql("select row({})::text from {} group by {} having count(*) > 1", key, name, key)),
                    IsEmpty())
            << "its key does not tell its rows apart";
    }
}

TEST_F(Schema, AClerksOwnConnectionCannotWidenWhatTheClerkMayDo)
{
    // Turns each row of the five rights tables into text and sorts them all, which gives a
    // snapshot that differs after any insert, delete or change of a column.
    const Sql everythingGranted = sql("select t::text from Logins t union all select t::text from AccessRights t "
                                      "union all select t::text from LoginSites t "
                                      "union all select t::text from LoginEntities t "
                                      "union all select t::text from QWTrTypeUsers t order by 1");
    const auto before = texts(everythingGranted);
    const char* const grants[] = {
        "insert into AccessRights (LoginID, RightsKey, Mask) values ('CLERK', 'TINLocation', 255)",
        "insert into LoginSites (LoginID, SiteID) values ('CLERK', 'SBY')",
        "insert into LoginEntities (LoginID, EntityID) values ('CLERK', 'KARYA')",
        "insert into QWTrTypeUsers (LoginID, TrType) select 'CLERK', TrType from QWTrType where SiteID = 'SBY'",
        "insert into Logins (LoginID, Level) values ('ACCOMPLICE', 3)",
    };

    // Only the owner writes them, so that no one else can lock them: a supervisor grants through the rights editor.
    for (const char* login : {"CLERK", "ADMIN"}) {
        signOn(login);
        // The message is tested too, because an insert could also fail for another reason, such as
        // a duplicate key, and that would say nothing about rights.
        for (const char* grant : grants)
            EXPECT_THAT([&] { db::connection().runScript(grant); },
                        ThrowsMessage<db::Error>(HasSubstr("permission denied")))
                << login << ": " << grant;
        // These statements can fail in different ways, so any database error will do; the snapshot
        // below confirms that nothing got through.
        for (const char* trick :
             {"call AddLogin('ACCOMPLICE', '', 3)", "truncate AccessRights",
              "alter table AccessRights disable row level security", "update Logins set Level = 3",
              "update AccessRights set Mask = 255", "update LoginSites set SiteID = 'SBY'", "delete from Logins",
              "lock table Logins in access exclusive mode", "select from AccessRights for share"})
            EXPECT_THROW(db::connection().runScript(trick), db::Error) << login << ": " << trick;
    }
    EXPECT_EQ(texts(everythingGranted), before);

    signOn("CLERK");
    EXPECT_THAT([&] { db::execute("call GrantRights('CLERK', 'TINLocation', 255, 255)"); },
                ThrowsMessage<db::Error>(HasSubstr("Only a supervisor can grant rights.")));
    EXPECT_EQ(texts(everythingGranted), before);
    signOn("ADMIN");
    // The same call that was refused for CLERK now goes through, so the refusal depended on the
    // login and not on the arguments. It also shows that the snapshot notices a grant.
    db::execute("call GrantRights('CLERK', 'TINLocation', 255, 255)");
    EXPECT_NE(texts(everythingGranted), before);
}

} // namespace
} // namespace stkbas
