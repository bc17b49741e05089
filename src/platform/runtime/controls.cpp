/*
 * Keeps the state behind a window's controls: what is hidden or disabled, what an input held
 * before its last change, and which choice stands for a value. Hiding and disabling are bits, one
 * for each layer, and the containers around a control count as well. A new value goes in through
 * `take`, which saves the old one for `revert` before it sets the field. Choosers, radios and list
 * columns share one lookup from a value to its choice.
 */
#include "platform/runtime/controls.h"

#include "platform/runtime/window.h"

#include <algorithm>
#include <stdexcept>

namespace stkbas {
namespace {

// Each choice is converted to the kind of the value sought, so choices written as numbers can
// match a field that holds text. The first match wins.
Choices::const_iterator find(const Choices& choices, const Value& value)
{
    return std::ranges::find(choices, value, [&](const Choice& choice) { return choice.value.to(value.kind()); });
}

// A field of size 20 gives "s20"; one without a size gives "s32000".
Picture wholeText(const Field& field)
{
    constexpr int Unlimited = 32000;
    return fmt::format("s{}", field.type().size > 0 ? field.type().size : Unlimited);
}

} // namespace

// Touches one layer's bit and leaves the rest. With Rule and Rights both hiding, the bits are 1 |
// 2 = 3; showing by rule leaves 2, so the control stays hidden.
void Guarded::set(unsigned& layers, Layer layer, bool on)
{
    const unsigned bit = 1U << static_cast<unsigned>(layer);
    layers = on ? layers | bit : layers & ~bit;
}

bool Guarded::hiddenByRights() const
{
    unsigned rights = 0;
    set(rights, Layer::Rights, true);
    return (hidden_ & rights) != 0 || (container_ && container_->hiddenByRights());
}

// The traits act on the Rule layer, so a later `show()` or `enable()` from a rule overrides them.
Control::Control(std::string text, Traits traits) : traits_{std::move(traits)}, text_{std::move(text)}
{
    show(!traits_.hidden);
    enable(!traits_.disabled);
}

Control::~Control() = default;

void Control::select()
{
    // Without a window there is nothing to select in, and the call does nothing.
    if (window_)
        window_->select(*this);
}

Label::Label(std::string text, Traits traits) : Control{std::move(text), std::move(traits)} {}
Image::Image(std::string icon) : Control{{}, {.icon = std::move(icon)}} {}
Button::Button(std::string text, Traits traits) : Control{std::move(text), std::move(traits)} {}

Display::Display(const Field& shown, std::string prompt, Picture shownAs, Traits traits)
    : Control{std::move(prompt), std::move(traits)}, field{shown}, picture{shownAs}
{}

Display::Display(const Field& shown, Picture shownAs, Traits traits) : Display{shown, {}, shownAs, std::move(traits)} {}

Input::Input(Field& bound, std::string prompt, Traits traits)
    : Control{std::move(prompt), std::move(traits)}, field{bound}
{}

void Input::take(const Value& value)
{
    // Must come before the field is set. Only one step is kept: a second `take` replaces what
    // `revert` would restore.
    previous_ = field.value();
    field.set(value);
}

Entry::Entry(Field& bound, std::string prompt, Picture shownAs, Traits traits)
    : Input{bound, std::move(prompt), std::move(traits)}, picture{shownAs}
{}

// Joins a lone date or time with the other half that the field already holds: a new date leaves a
// time of 14:30 as it was. Other values replace the whole content.
void Entry::take(const Value& value)
{
    const Timestamp held = field.value().timestamp();
    if (field.type().kind == Kind::Timestamp && value.kind() == Kind::Date)
        Input::take(Timestamp{value.date(), held.time}.text());
    else if (field.type().kind == Kind::Timestamp && value.kind() == Kind::Time)
        Input::take(Timestamp{held.date, value.time()}.text());
    else
        Input::take(value);
}

int Entry::mostCharacters() const
{
    if (picture.family() != Picture::Family::Text)
        return 0;
    const bool bounded = field.type().kind == Kind::Text && field.type().size > 0;
    // The tighter limit wins: a picture 30 wide over a text field of size 20 allows 20 characters.
    // A text field without a size leaves the limit to the picture.
    return bounded ? std::min(picture.width(), field.type().size) : picture.width();
}

TextBox::TextBox(Field& bound, std::string prompt, Traits traits)
    : Entry{bound, std::move(prompt), wholeText(bound), std::move(traits)}
{}

CheckBox::CheckBox(Field& bound, std::string text, Traits traits) : Input{bound, std::move(text), std::move(traits)} {}

Chooser::Chooser(Field& bound, std::string prompt, Choices offered, Traits traits)
    : Input{bound, std::move(prompt), std::move(traits)}, choices{std::move(offered)}
{}

// The pointer leads into `choices` and holds only until that vector changes.
const Choice* Chooser::chosen() const
{
    const auto found = find(choices, field);
    return found == choices.end() ? nullptr : &*found;
}

std::string Chooser::chosenText() const
{
    const Choice* choice = chosen();
    return choice ? choice->text : "";
}

Drop::Drop(Field& bound, std::string prompt, Choices offered, Traits traits)
    : Chooser{bound, std::move(prompt), std::move(offered), std::move(traits)}
{}

// Counts `choices`, not `offered`, which has been moved from by then. Options and choices
// correspond by index.
Radios::Radios(Field& bound, std::string prompt, Choices offered, Traits traits)
    : Chooser{bound, std::move(prompt), std::move(offered), std::move(traits)}, options_(choices.size())
{}

Guarded& Radios::option(const Value& value)
{
    // A value without a choice yields an index past the end, for which `at` throws
    // std::out_of_range.
    return options_.at(static_cast<std::size_t>(find(choices, value) - choices.cbegin()));
}

Layout Container::operator()(std::initializer_list<Layout> content)
{
    return {Layout::Shape::Single, content, this};
}

Layout Container::operator()(Layout content)
{
    return {Layout::Shape::Single, {std::move(content)}, this};
}

Group::Group(std::string title, Traits traits) : Container{std::move(title), std::move(traits)} {}
Page::Page(std::string title, Traits traits) : Container{std::move(title), std::move(traits)} {}

ListColumn::ListColumn(Field& shown, std::string title, Picture shownAs)
    : field{&shown}, header{std::move(title)}, picture{shownAs}
{}

ListColumn::ListColumn(Field& shown, std::string title, Choices texts)
    : field{&shown}, header{std::move(title)}, choices{std::move(texts)}
{}

ListColumn::ListColumn(Field& shown, std::string title, IconName shownAs)
    : field{&shown}, header{std::move(title)}, picture{"s1"}, icon{std::move(shownAs.name)}
{}

// An icon column has no text. Otherwise a matching choice gives its text, and a value that matches
// none, or a column without choices, falls back to the picture.
std::string ListColumn::format(const Value& value) const
{
    if (!icon.empty())
        return {};
    const auto choice = find(choices, value);
    return choice == choices.end() ? picture.format(value) : choice->text;
}

List::List(std::initializer_list<ListColumn> shown) : Control{{}, {}}, columns{shown} {}

ListColumn& List::column(const Field& field)
{
    // Compares addresses, so it takes the very field the column was made with, not another of
    // equal value.
    const auto found = std::ranges::find(columns, &field, &ListColumn::field);
    if (found == columns.end())
        throw std::logic_error{"The list has no column for this field."};
    return *found;
}

} // namespace stkbas
