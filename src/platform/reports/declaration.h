#pragma once

#include "platform/values/value.h"

#include <map>
#include <vector>

namespace stkbas::reports {

/// By their names in lower case.
using NamedValues = std::map<std::string, Value>;

/// What a report file says. resources/reports/README.md describes the format.
struct Declaration {
    /// One line that names a value: a parameter, a column, a group, a field or a figure.
    struct Item {
        std::string name;
        std::string caption;
        std::string picture;
        /// The words after the picture; "default" and "as" carry the word that follows them.
        std::map<std::string, std::string> options;

        bool has(const std::string& option) const { return options.contains(option); }
    };

    /// Finds a built-in file by its bare name, in any case, whatever folder or extension it is given with.
    /// Throws std::runtime_error when there is none or it cannot be understood.
    static Declaration load(const std::string& file);
    /// `file` only names the text in messages.
    static Declaration parse(const std::string& file, const std::string& text);

    std::string file;
    std::string title;
    std::string entity;
    std::string query;
    std::string lookup;
    std::vector<Item> parameters;
    std::vector<Item> columns;
    std::vector<Item> groups;
    std::vector<Item> fields;
    std::vector<Item> figures;
    std::vector<std::string> notes;
};

} // namespace stkbas::reports
