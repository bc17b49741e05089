/*
 * Parses report files into a Declaration, line by line. The first word of a line is its keyword:
 * item keywords share one routine for name, caption, picture and options, while a query or lookup
 * collects the indented lines after it. An include reads another file into the same Declaration at
 * that point, so later lines can replace what it set. Faults in a line are thrown as
 * std::invalid_argument, and the innermost read() turns them into a std::runtime_error with file
 * and line, which outer files pass on unchanged.
 */
#include "platform/reports/declaration.h"

#include "platform/values/picture.h"
#include "platform/values/text.h"

#include <QDirIterator>

#include <algorithm>
#include <iomanip>
#include <set>
#include <sstream>

namespace stkbas::reports {
namespace {

// The outermost file has depth 0, so a file at depth 8 may not include another. This also ends a
// circle of includes.
constexpr int DeepestInclude = 8;

// Says which list of the Declaration an item goes to, and which words are options there. Any other
// word after the caption is taken as the picture.
struct ItemKeyword {
    std::vector<Declaration::Item> Declaration::*items;
    std::set<std::string> options;
};

const std::map<std::string, ItemKeyword> ItemKeywords{
    {"parameter", {&Declaration::parameters, {"default", "as"}}},
    {"column", {&Declaration::columns, {"total", "subtotal"}}},
    {"group", {&Declaration::groups, {"page"}}},
    {"field", {&Declaration::fields, {"right"}}},
    {"figure", {&Declaration::figures, {"total", "bold"}}},
};

std::string readFile(const std::string& name)
{
    // Only the folder and the last extension are dropped: "old/Sales.rpt" looks for
    // "Sales.report".
    const QString wanted = QFileInfo{QString::fromStdString(name)}.completeBaseName() + ".report";
    QDirIterator found{":/resources/reports", QDir::Files, QDirIterator::Subdirectories};
    while (found.hasNext()) {
        QFile file{found.next()};
        if (found.fileName().compare(wanted, Qt::CaseInsensitive) == 0 && file.open(QFile::ReadOnly))
            return file.readAll().toStdString();
    }
    throw std::runtime_error{fmt::format("There is no report file \"{}\".", name)};
}

// A quoted text counts as one word, blanks included.
std::string takeWord(std::istream& words)
{
    std::string word;
    if (!(words >> std::quoted(word)))
        throw std::invalid_argument{"a word or a closing quote is missing."};
    return word;
}

// Skips white space as well, so a peek() after it sees the first character of the next word.
bool atEnd(std::istream& words)
{
    return (words >> std::ws).eof();
}

// A caption is known by its quote and must follow the name directly. For example, the words Amount
// "Net amount" price total give the name Amount, the caption Net amount, the picture price and the
// option total.
Declaration::Item takeItem(std::istream& words, const std::set<std::string>& options)
{
    Declaration::Item item{takeWord(words)};
    if (!atEnd(words) && words.peek() == '"')
        item.caption = takeWord(words);
    while (!atEnd(words)) {
        const std::string word = takeWord(words);
        if (options.contains(word)) {
            item.options[word] = word == "default" || word == "as" ? takeWord(words) : "";
        } else if (item.picture.empty()) {
            // The Picture is built and dropped, so whatever its constructor rejects comes up while
            // parsing. The two named pictures are resolved when the report is run.
            if (word != "quantity" && word != "price")
                std::ignore = Picture{word};
            item.picture = word;
        } else {
            throw std::invalid_argument{fmt::format("\"{}\" is not expected.", word)};
        }
    }
    return item;
}

void read(Declaration& report, const std::string& file, const std::string& text, int depth);

/// Returns the statement that the indented lines after this one make up, if they make up one.
std::string* readLine(Declaration& report, const std::string& line, int depth)
{
    std::istringstream words{line};
    const std::string keyword = takeWord(words);
    std::string* statement = nullptr;
    if (const auto item = ItemKeywords.find(keyword); item != ItemKeywords.end()) {
        auto& items = report.*item->second.items;
        Declaration::Item read = takeItem(words, item->second.options);
        // A file that includes another may declare one of its parameters anew, for instance without a caption.
        const auto same = &items != &report.parameters
                              ? items.end()
                              : std::ranges::find_if(items, [&](const Declaration::Item& other) {
                                    return lower(other.name) == lower(read.name);
                                });
        // Replacing in place keeps the parameter's position, and with it the order in which the
        // criteria are listed.
        if (same != items.end())
            *same = std::move(read);
        else
            items.push_back(std::move(read));
    } else if (keyword == "title") {
        report.title = takeWord(words);
    } else if (keyword == "entity") {
        report.entity = takeWord(words);
    } else if (keyword == "note") {
        report.notes.push_back(takeWord(words));
    } else if (keyword == "query" || keyword == "lookup") {
        statement = keyword == "query" ? &report.query : &report.lookup;
        // A second query replaces the first, so a file can include another and still bring its own
        // statement.
        statement->clear();
    } else if (keyword == "include") {
        const std::string other = takeWord(words);
        if (depth == DeepestInclude)
            throw std::invalid_argument{"the file includes itself."};
        read(report, other, readFile(other), depth + 1);
    } else {
        throw std::invalid_argument{fmt::format("\"{}\" is not a keyword.", keyword)};
    }
    if (!atEnd(words))
        throw std::invalid_argument{fmt::format("\"{}\" is not expected.", takeWord(words))};
    return statement;
}

void read(Declaration& report, const std::string& file, const std::string& text, int depth)
{
    std::string* statement = nullptr;
    int number = 0;
    for (const std::string& line : split(text, '\n')) {
        ++number;
        const std::string content = trimmed(line);
        // Blank lines and comments are passed over without ending a statement.
        if (content.empty() || content.starts_with('#'))
            continue;
        try {
            // The indentation is looked for in the untrimmed line, which has a first character
            // because its trimmed content is not empty. A line that is not indented ends the
            // statement.
            if (statement && std::isspace(static_cast<unsigned char>(line.front())))
                *statement += line + '\n';
            else
                statement = readLine(report, content, depth);
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error{fmt::format("Report file \"{}\", line {}: {}", file, number, error.what())};
        }
    }
}

} // namespace

Declaration Declaration::load(const std::string& file)
{
    return parse(file, readFile(file));
}

Declaration Declaration::parse(const std::string& file, const std::string& text)
{
    Declaration report{file};
    read(report, file, text, 0);
    // Checked only after all includes are read, since the query and the columns may come from one
    // of them.
    if (report.query.empty() || report.columns.empty())
        throw std::runtime_error{fmt::format("Report file \"{}\" needs a query and a column.", file)};
    // The composer splits the rows into pages by the first group alone.
    if (report.groups.size() > 1 && std::any_of(report.groups.begin() + 1, report.groups.end(),
                                                [](const Item& group) { return group.has("page"); }))
        throw std::runtime_error{fmt::format("Report file \"{}\": only the first group can start a page.", file)};
    return report;
}

} // namespace stkbas::reports
