#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace stkbas {

/// What a report's preview shows.
struct PreviewContent {
    using Texts = std::vector<std::string>;

    std::string title;
    std::string entity;
    /// The line of parameters under the title.
    std::string criteria;
    /// When it was printed and by whom.
    std::string stamp;
    Texts headers;
    /// The cells of every detail line.
    std::vector<Texts> rows;
    /// Every line of every page: also fields, headers, group headings, totals, figures and notes.
    std::vector<Texts> lines;

    /// The cells under a header. Throws when there is no such column.
    Texts column(const std::string& header) const;

    /// Closes the window, and lets its thread go on until it waits for the user again.
    std::function<void()> close;
    /// Saves the first page as build/gallery/reports/<name>.png.
    std::function<void(const std::string& name)> saveFirstPage;
};

/// Lets the threads work until they wait for the user, and reads the preview that is on show, if one is.
/// Of several it reads the one of the thread that was started last.
std::optional<PreviewContent> openPreview();

} // namespace stkbas
