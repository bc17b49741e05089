/*
 * Runs a Declaration against the database and turns the result into a flat list of lines. The
 * steps depend on each other: parameters are needed to bind the lookup, the lookup's values to
 * bind the query, and the query's columns to check names and choose what is shown. Then the rows
 * are walked group by group, with sums handed up from the details to the totals. Names are looked
 * up without regard to case, among the query's columns first and then among parameters, lookup
 * values and globals. Detail lines keep only a row number and are formatted on request.
 */
#include "platform/reports/document.h"

#include "platform/classes/translator.h"
#include "platform/db/database.h"
#include "platform/runtime/expression.h"
#include "platform/tables/globals.h"
#include "platform/tables/settings.h"
#include "platform/values/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace stkbas::reports {
namespace {

using Item = Declaration::Item;

/// Without a picture the whole value is shown.
std::string shown(const Value& value, const std::optional<Picture>& picture)
{
    if (picture)
        return picture->format(value);
    static const Picture date{"d6-"};
    switch (value.kind()) {
    case Kind::Date: return date.format(value);
    // Trimmed so that a half that comes out empty leaves no stray blank.
    case Kind::Timestamp: return trimmed(date.format(value) + ' ' + value.time().text());
    default: return value.text();
    }
}

std::optional<Picture> pictureOf(const Item& item)
{
    // These two names stand for pictures that are worked out when the report is run, not when its
    // file is parsed.
    if (item.picture == "quantity")
        return quantityPicture("n-25.4");
    if (item.picture == "price")
        return pricePicture("n-25.4");
    return item.picture.empty() ? std::nullopt : std::optional<Picture>{item.picture};
}

/// A whole number is bound as an integer, which the server takes for a numeric too, but not the other way round.
Value asParameter(const Value& value, const std::optional<Picture>& picture)
{
    switch (picture ? picture->family() : Picture::Family::Text) {
    // With a number picture, 5.00 is bound as the integer 5, while 5.25 stays a decimal.
    case Picture::Family::Number: return value.decimal() == value.integer() ? value.to(Kind::Integer) : value.decimal();
    case Picture::Family::Date: return value.date();
    case Picture::Family::Time: return value.time();
    case Picture::Family::Text: break;
    }
    // A value with a text picture is bound as its text, and so is a decimal without a picture.
    // Other values without a picture keep their kind.
    return picture || value.kind() == Kind::Decimal ? value.text() : value;
}

/// Hands over the text piece by piece: what the pattern's first group captures as a name, all else as it stands.
void forEachPiece(const std::string& text, const QRegularExpression& pattern,
                  const std::function<void(const std::string&)>& plain,
                  const std::function<void(const std::string&)>& name)
{
    const QString whole = QString::fromStdString(text);
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(whole)) {
        // A match without the first group is not handed over yet: done stays where it is, so the
        // match becomes part of the next plain piece. With the pattern for statements, "a = ':x'
        // and b = :y" gives the plain text "a = ':x' and b = " and then the name "y".
        if (match.capturedLength(1) == 0)
            continue;
        plain(whole.mid(done, match.capturedStart() - done).toStdString());
        name(match.captured(1).toStdString());
        done = match.capturedEnd();
    }
    plain(whole.mid(done).toStdString());
}

} // namespace

// Fills one Document while that is being constructed, and holds the working state that nobody
// needs afterwards. It keeps references to the document and the declaration, so both must outlive
// it.
class Document::Composer {
public:
    Composer(Document& document, const Declaration& report) : document_{document}, report_{report} {}

    void compose(const NamedValues& given, const std::string& title)
    {
        takeParameters(given);
        runQueries();
        // Comes before any line is written, and after the queries because the names of the
        // result's columns are known only then.
        checkNames();
        writeHead(given, title);
        // The columns must be settled before the groups are walked, because every set of sums has
        // one entry for each chosen column.
        chooseColumns();

        if (rows().size() == 0) {
            addHeaders();
            add({Line::NoRows, {ModuleTranslator.translate("There are no rows to report.")}});
        } else if (!report_.groups.empty() && report_.groups.front().has("page")) {
            // Each part starts where the last one ended, and run() takes at least one row, so the
            // loop comes to an end. First-group values A, A, B give the parts 0 to 2 and 2 to 3.
            for (Range part{0, 0}; part.end < rows().size();) {
                part = run({part.end, rows().size()}, report_.groups.front());
                // Level 1, because the first group is already used up by the split into parts.
                addPart(part, 1);
            }
        } else {
            addPart({0, rows().size()}, 0);
        }
    }

private:
    // Half open: end is the row after the last, so the next range can start there.
    struct Range {
        int first;
        int end;
    };
    /// One for each column.
    using Sums = std::vector<Decimal>;

    // A value comes from the caller, or else from the default, which is evaluated as an
    // expression, or else stays empty.
    void takeParameters(const NamedValues& given)
    {
        for (const Item& parameter : report_.parameters) {
            // The caller's keys must be in lower case already, as only the parameter's name is
            // converted here.
            const auto found = given.find(lower(parameter.name));
            const std::optional<Picture> picture = pictureOf(parameter);
            const Value value = asParameter(found != given.end()       ? found->second
                                            : parameter.has("default") ? evaluate(parameter.options.at("default"))
                                                                       : Value{},
                                            picture);
            // The caller gives the value under the parameter's own name, but statements and
            // captions find it under the "as" name if there is one.
            values_[lower(parameter.has("as") ? parameter.options.at("as") : parameter.name)] = value;
            // The criteria leave out parameters without a caption, empty values and the value
            // Globals::HighestText.
            if (!parameter.caption.empty() && !value.empty() && value != Globals::HighestText)
                document_.criteria_ +=
                    fmt::format("{}{} {}", document_.criteria_.empty() ? "" : "   \u00b7   ",
                                ModuleTranslator.translate(parameter.caption), shown(value, picture));
        }
    }

    void runQueries()
    {
        // The lookup runs first so that the query can bind its results. Only its first row counts,
        // and a column named like a parameter replaces that parameter's value.
        if (!report_.lookup.empty()) {
            const db::Rows found = db::connection().run(bound(report_.lookup));
            // Without a row the names are still entered, with empty values, so that using them is
            // not taken for a misspelling.
            for (int column = 0; column < found.columns(); ++column)
                values_[lower(found.name(column))] = found.size() > 0 ? found.value(0, column) : Value{};
        }
        document_.rows_ = db::connection().run(bound(report_.query));
        // If two columns have the same name apart from case, the later one is found.
        for (int column = 0; column < rows().columns(); ++column)
            sources_[lower(rows().name(column))] = column;
    }

    // Makes each :Name a bound parameter: "where UnitID = :Unit" is sent as "where UnitID = $1"
    // with the value of Unit beside it. An unknown name throws in named().
    Sql bound(const std::string& statement) const
    {
        // Texts, quoted names, comments and casts are matched only to be passed over.
        static const QRegularExpression parameter{R"('[^']*'|"[^"]*"|--.*|/\*[\s\S]*?\*/|::|:((?:GLO:)?[A-Z_]\w*))",
                                                  QRegularExpression::CaseInsensitiveOption};
        Sql whole;
        forEachPiece(
            statement, parameter, [&](const std::string& text) { whole += Sql::trusted(text); },
            [&](const std::string& name) { whole += Sql{named(name)}; });
        return whole;
    }

    /// A misspelt name fails also when there happen to be no rows.
    void checkNames()
    {
        // Row 0 will do even for an empty result: text() gives nothing for a known column without
        // rows, but still throws for an unknown name.
        for (const Item& group : report_.groups) {
            source(group.name);
            filled(group.caption, 0);
        }
        for (const auto* items : {&report_.fields, &report_.figures}) {
            for (const Item& item : *items) {
                filled(item.caption, 0);
                // A figure with a total is summed over the rows, so it must be a column of the
                // query; others may also name a parameter, a lookup value or a global.
                item.has("total") ? void(source(item.name)) : void(text(item.name, 0, std::nullopt));
            }
        }
        for (const std::string& note : report_.notes)
            filled(note, 0);
    }

    void writeHead(const NamedValues& given, const std::string& title)
    {
        // A title from the caller is translated but its braces are not filled in. The report's own
        // title takes its values from the first row.
        document_.title_ = title.empty() ? filled(report_.title, 0) : ModuleTranslator.translate(title);
        const std::string entity =
            report_.entity.empty() ? GLO->CurrentEntityID.get() : text(report_.entity, 0, std::nullopt);
        document_.entityName_ = db::scalar<std::string>("select Description from QWEntity where EntityID = {}", entity);
        // A "user_" among the given values is printed in place of the current login.
        const auto user = given.find("user_");
        document_.stamp_ =
            fmt::format("{} {} {} {}", ModuleTranslator.translate("Printed"),
                        shown(Timestamp{Date::today(), Time::now()}, std::nullopt), ModuleTranslator.translate("by"),
                        user != given.end() ? user->second : GLO->CurrentLogin.value());
    }

    void chooseColumns()
    {
        for (const Item& item : report_.columns) {
            // Calling source() here makes a misspelt column fail, which is why checkNames() leaves
            // the columns out.
            Column column{filled(item.caption, 0), source(item.name), pictureOf(item)};
            const Kind kind = rows().kind(column.source);
            // Without a picture, the kind of the result's column decides.
            column.isNumber = column.picture ? column.picture->family() == Picture::Family::Number
                                             : kind == Kind::Integer || kind == Kind::Decimal;
            column.totalled = item.has("total");
            // A total implies a subtotal, so addDetails() can go by this flag alone and still has
            // the sums for the grand total.
            column.subtotalled = column.totalled || item.has("subtotal");
            // An empty caption in the set-up means that its field is not used.
            if (!column.header.empty() || item.caption.empty())
                document_.columns_.push_back(std::move(column));
        }
    }

    /// A whole list, or one document of several.
    void addPart(Range part, std::size_t level)
    {
        // An index rather than a reference, because the list grows below. What comes first varies:
        // a heading, a field line or the headers.
        const std::size_t firstLine = document_.lines_.size();
        // Above level 0 the part is one run of the first group, whose heading is written here
        // because addGroups() starts below it.
        if (level > 0)
            addHeading(report_.groups.front(), part);
        addFields(part);
        addHeaders();
        const Sums sums = addGroups(part, level);
        // For a paged part this line takes the place of the first group's subtotal, so columns
        // with only a subtotal are shown too.
        addSums(Line::Total, ModuleTranslator.translate("Total"), sums,
                level > 0 ? &Column::subtotalled : &Column::totalled);
        addFigures(part);
        for (const std::string& note : report_.notes)
            add({Line::Note, {filled(note, part.first)}});
        document_.lines_[firstLine].startsPage = true;
        // The heading above may have raised the depth; the next part starts again from none.
        depth_ = 0;
    }

    // Works through the groups recursively and returns the sums of the range. With two groups,
    // level 0 splits the rows, level 1 splits each run again, and level 2 writes the details. Only
    // the details read rows for the sums; each level above adds up what it gets back.
    Sums addGroups(Range range, std::size_t level)
    {
        if (level == report_.groups.size())
            return addDetails(range);
        const Item& group = report_.groups[level];
        Sums sums(columns().size());
        // Starts as an empty range, so the first round begins at the first row.
        for (Range own{range.first, range.first}; own.end < range.end;) {
            own = run({own.end, range.end}, group);
            // Saved because addHeading() raises the depth only if the group has a caption.
            const int depth = depth_;
            addHeading(group, own);
            const Sums ownSums = addGroups(own, level + 1);
            const std::string key = text(group.name, own.first, pictureOf(group));
            // Added before the depth is put back, so the subtotal stands as deep as the content of
            // its group and not as its heading.
            addSums(Line::Subtotal, ModuleTranslator.translate("Total") + ' ' + key, ownSums, &Column::subtotalled);
            depth_ = depth;
            std::ranges::transform(sums, ownSums, sums.begin(), std::plus{});
        }
        return sums;
    }

    Sums addDetails(Range range)
    {
        // The texts stay empty, as Document::texts() makes them from the row.
        for (int row = range.first; row < range.end; ++row)
            add({Line::Detail, {}, row});
        Sums sums;
        // Columns without a subtotal get 0 to keep the sums in step with the columns; addSums()
        // leaves them blank.
        for (const Column& column : columns())
            sums.push_back(column.subtotalled ? sum(column.source, range) : 0);
        return sums;
    }

    void addHeading(const Item& group, Range range)
    {
        // A group without a caption still splits and subtotals the rows, but adds no depth.
        if (group.caption.empty())
            return;
        add({Line::GroupHeading, {filled(group.caption, range.first)}});
        // Raised after the line is added, so the heading itself stands at the outer depth.
        ++depth_;
    }

    void addHeaders()
    {
        Line line{Line::Headers};
        for (const Column& column : columns())
            line.texts.push_back(column.header);
        add(std::move(line));
    }

    // The member pointer chooses which columns are shown. If none is wanted, there is no line at
    // all, not even the label.
    void addSums(Line::Role role, const std::string& label, const Sums& sums, bool Column::*wanted)
    {
        if (std::ranges::none_of(columns(), wanted))
            return;
        Line line{role, {label}};
        // The label comes first, so column n has its text at n + 1, and columns that are not
        // wanted need a blank to hold their place.
        for (std::size_t at = 0; at < sums.size(); ++at)
            line.texts.push_back(columns()[at].*wanted ? shown(sums[at], columns()[at].picture) : "");
        add(std::move(line));
    }

    // The left and right halves fill up independently from the top. The fields A, B and then C
    // with "right" give two lines: A beside C, and B with an empty right half.
    void addFields(Range part)
    {
        std::vector<Line> lines;
        std::size_t used[2] = {};
        for (const Item& field : report_.fields) {
            const std::size_t side = field.has("right") ? 1 : 0;
            // Counts the lines this half has used. A new line is needed only when it has used them
            // all; otherwise the other half has already made one.
            if (used[side] == lines.size())
                lines.push_back({Line::Fields, std::vector<std::string>(4)});
            std::vector<std::string>& texts = lines[used[side]++].texts;
            texts[2 * side] = filled(field.caption, part.first);
            texts[2 * side + 1] = text(field.name, part.first, pictureOf(field));
        }
        for (Line& line : lines)
            add(std::move(line));
    }

    void addFigures(Range part)
    {
        // A figure with a total is summed over the whole part, any other is read from the part's
        // first row.
        for (const Item& figure : report_.figures) {
            const std::optional<Picture> picture = pictureOf(figure);
            add({figure.has("bold") ? Line::BoldFigure : Line::Figure,
                 {filled(figure.caption, part.first), figure.has("total")
                                                          ? shown(sum(source(figure.name), part), picture)
                                                          : text(figure.name, part.first, picture)}});
        }
    }

    void add(Line line)
    {
        // The depth is stamped here for every line, so callers need not set it.
        line.depth = depth_;
        document_.lines_.push_back(std::move(line));
    }

    /// The rows at the start of a range that belong to one group.
    Range run(Range range, const Item& group) const
    {
        // Only neighbouring rows are compared, so the query must sort by its groups: the keys A,
        // B, A make three runs. The range must not be empty, since its first row is taken without
        // a look.
        const int key = source(group.name);
        int end = range.first + 1;
        while (end < range.end && rows().text(end, key) == rows().text(range.first, key))
            ++end;
        return {range.first, end};
    }

    Decimal sum(int column, Range range) const
    {
        // Adds the values themselves and not the shown texts, so what a picture leaves out still
        // counts.
        Decimal total;
        for (int row = range.first; row < range.end; ++row)
            total += rows().value(row, column).decimal();
        return total;
    }

    /// The caption in the user's language, with a value in the place of each "{Name}".
    std::string filled(const std::string& caption, int row) const
    {
        // The colon lets a global be named, as in "{GLO:Name}". Places are looked for after
        // translation, so a translated caption must keep the names in braces as they are. Values
        // put in are not searched again.
        static const QRegularExpression place{R"(\{([\w:]+)\})"};
        std::string whole;
        forEachPiece(
            ModuleTranslator.translate(caption), place, [&](const std::string& plain) { whole += plain; },
            [&](const std::string& name) { whole += text(name, row, std::nullopt); });
        return whole;
    }

    /// Of a column of the query if there is one by that name. Null shows as nothing.
    std::string text(const std::string& name, int row, const std::optional<Picture>& picture) const
    {
        // A column hides a parameter or lookup value of the same name. Statements go straight to
        // named() and so never see columns.
        const auto column = sources_.find(lower(name));
        if (column == sources_.end())
            return shown(named(name), picture);
        // A row past the end gives nothing, which lets captions be filled when the result is
        // empty.
        return row < rows().size() ? document_.cell(row, {.source = column->second, .picture = picture}) : "";
    }

    // Finds a parameter or lookup value first, then a global if the name starts with "GLO:", a
    // prefix that is cut off before the search.
    Value named(const std::string& name) const
    {
        if (const auto found = values_.find(lower(name)); found != values_.end())
            return found->second;
        if (const Field* global = upper(name).starts_with("GLO:") ? GLO->named(name.substr(4)) : nullptr)
            return global->value();
        throw std::runtime_error{fmt::format("Report file \"{}\": nothing is named \"{}\".", report_.file, name)};
    }

    // For names that must be columns of the query, such as groups and sums; there is no falling
    // back on parameters.
    int source(const std::string& name) const
    {
        if (const auto found = sources_.find(lower(name)); found != sources_.end())
            return found->second;
        throw std::runtime_error{
            fmt::format("Report file \"{}\": the query has no column \"{}\".", report_.file, name)};
    }

    const db::Rows& rows() const { return document_.rows_; }
    const std::vector<Column>& columns() const { return document_.columns_; }

    Document& document_;
    const Declaration& report_;
    // Parameters and the lookup's results, by their names in lower case.
    NamedValues values_;
    // The position of each of the query's columns, by its name in lower case.
    std::map<std::string, int> sources_;
    int depth_ = 0;
};

// All the work happens here, so a Document that exists is complete, and a failure leaves none
// behind.
Document::Document(const Declaration& declaration, const NamedValues& parameters, const std::string& title)
{
    Composer{*this, declaration}.compose(parameters, title);
}

// A detail line has one text for each column, made anew at each call, so a caller that needs them
// repeatedly should keep them.
std::vector<std::string> Document::texts(const Line& line) const
{
    if (line.role != Line::Detail)
        return line.texts;
    std::vector<std::string> cells;
    for (const Column& column : columns_)
        cells.push_back(cell(line.row, column));
    return cells;
}

std::string Document::cell(int row, const Column& column) const
{
    // The raw text is tested first, so an empty cell stays blank whatever its picture would make
    // of it.
    return rawCell(row, column).empty() ? "" : shown(rows_.value(row, column.source), column.picture);
}

} // namespace stkbas::reports
