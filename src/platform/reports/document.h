#pragma once

#include "platform/db/connection.h"
#include "platform/reports/declaration.h"
#include "platform/values/picture.h"

namespace stkbas::reports {

struct Line {
    /// With what the line's texts are.
    enum Role {
        Fields,       ///< a label and a value for the left half, and for the right
        Headers,      ///< one for each column
        GroupHeading, ///< the heading
        Detail,       ///< one for each column
        Subtotal,     ///< a label, and then one for each column
        Total,        ///< likewise
        Figure,       ///< a label and a value
        BoldFigure,   ///< likewise
        Note,         ///< the note
        NoRows,       ///< the sentence that says so
    };

    Role role;
    /// Read through Document::texts: a detail keeps only its row, and is formatted when it is wanted.
    std::vector<std::string> texts;
    int row = 0;
    /// How many group headings the line stands under.
    int depth = 0;
    bool startsPage = false;
};

/// A report that has been run: all that it says, as a sequence of lines that know nothing of paper.
class Document {
public:
    struct Column {
        std::string header;
        int source; ///< in the query's result
        std::optional<Picture> picture;
        bool isNumber;
        bool subtotalled;
        bool totalled;
    };

    /// Runs the queries. Throws when one fails, or does not give what the declaration names.
    Document(const Declaration& declaration, const NamedValues& parameters, const std::string& title);

    const std::string& title() const { return title_; }
    const std::string& entityName() const { return entityName_; }
    /// The parameters that have a caption and a value, on one line.
    const std::string& criteria() const { return criteria_; }
    /// When and by whom.
    const std::string& stamp() const { return stamp_; }

    const std::vector<Column>& columns() const { return columns_; }
    const std::vector<Line>& lines() const { return lines_; }
    std::vector<std::string> texts(const Line& line) const;

    int rowCount() const { return rows_.size(); }
    std::string cell(int row, const Column& column) const;
    /// The cell before its picture is applied, which is much cheaper.
    std::string_view rawCell(int row, const Column& column) const { return rows_.text(row, column.source); }

private:
    class Composer;

    std::string title_;
    std::string entityName_;
    std::string criteria_;
    std::string stamp_;
    db::Rows rows_{nullptr};
    std::vector<Column> columns_;
    std::vector<Line> lines_;
};

} // namespace stkbas::reports
