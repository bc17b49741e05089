/*
 * Builds the nodes of a layout tree. A node either points at a control it does not own or, for the
 * texts, tabs and boxes made here, shares ownership of one created on the spot, so that copies of
 * the node keep it alive.
 */
#include "platform/runtime/layout.h"

namespace stkbas {
namespace {

Layout owning(std::shared_ptr<Control> control, std::vector<Layout> content = {})
{
    // The raw pointer is taken before the move below empties the shared one.
    Layout layout{Layout::Shape::Single, std::move(content), control.get()};
    layout.unnamed = std::move(control);
    return layout;
}

} // namespace

Layout::Layout() = default;
Layout::Layout(Control& single) : control{&single} {}
Layout::Layout(const char* label) : Layout{owning(std::make_shared<Label>(label))} {}
Layout::Layout(const Layout&) = default;
Layout::Layout(Layout&&) noexcept = default;
Layout& Layout::operator=(const Layout&) = default;
Layout& Layout::operator=(Layout&&) noexcept = default;
Layout::~Layout() = default;

Layout::Layout(Shape kind, std::vector<Layout> content, Control* container)
    : shape{kind}, control{container}, children(std::move(content))
{}

Tab::Tab(std::string title, Layout content)
    : Layout{owning(std::make_shared<Page>(std::move(title)), {std::move(content)})}
{}
Box::Box(std::string title, Layout content)
    : Layout{owning(std::make_shared<Group>(std::move(title)), {std::move(content)})}
{}
Heading::Heading(std::string text) : Layout{owning(std::make_shared<Label>(std::move(text), Traits{.bold = true}))} {}

} // namespace stkbas
