#pragma once

#include "platform/runtime/controls.h"

#include <memory>

namespace stkbas {

/// Where a window's controls stand, as one nested expression shaped like the screen. Their order in it is also the
/// order of the Tab key, and the order in which OK accepts them again. A plain text stands for a label.
struct Layout {
    enum class Shape { Single, Fields, Row, Stack, Grid, Tabs, Split, Stretch, Line };

    /// Nothing.
    Layout();
    Layout(Control& single);
    Layout(const char* label);
    Layout(Shape kind, std::vector<Layout> content, Control* container = nullptr);
    Layout(const Layout&);
    Layout(Layout&&) noexcept;
    Layout& operator=(const Layout&);
    Layout& operator=(Layout&&) noexcept;
    ~Layout();

    Shape shape = Shape::Single;
    Control* control = nullptr;
    std::vector<Layout> children;
    /// A control that has no name in the window's definition.
    std::shared_ptr<Control> unnamed;
};

template <Layout::Shape S>
struct Shaped : Layout {
    Shaped(std::initializer_list<Layout> content = {}) : Layout{S, content} {}
    explicit Shaped(std::vector<Layout> content) : Layout{S, std::move(content)} {}
};

/// One below the other, with the prompts in a column of their own. Of a Row, the first control's prompt goes there.
using Fields = Shaped<Layout::Shape::Fields>;
using Row = Shaped<Layout::Shape::Row>;
using Stack = Shaped<Layout::Shape::Stack>;
/// Rows whose cells line up, for a table of figures under headings. Each prompt takes a cell of its own.
using Grid = Shaped<Layout::Shape::Grid>;
/// Of Tab or Page layouts. Tabs without content make a bar that stands above whatever it switches.
using Tabs = Shaped<Layout::Shape::Tabs>;
/// Side by side, with a handle between them.
using Split = Shaped<Layout::Shape::Split>;
/// Takes up the spare room of a Row or Stack.
using Stretch = Shaped<Layout::Shape::Stretch>;
/// A horizontal rule.
using Line = Shaped<Layout::Shape::Line>;

/// A tab, a box and a bold label that no rule needs to name.
struct Tab : Layout {
    Tab(std::string title, Layout content);
};
struct Box : Layout {
    Box(std::string title, Layout content);
};
struct Heading : Layout {
    explicit Heading(std::string text);
};

} // namespace stkbas
