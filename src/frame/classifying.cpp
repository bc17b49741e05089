/*
 * Prepares captions for use as prompts, and reads an entity's lowest and highest permitted ID from
 * its settings to test IDs against them.
 */
#include "frame/classifying.h"

#include "platform/tables/globals.h"
#include "platform/tables/settings.h"
#include "platform/values/text.h"

#include <fmt/format.h>

namespace stkbas {
namespace {

Value bound(const std::string& key, const char* otherwise, const Field& id)
{
    return GETENTCONFIG(key, GLO->CurrentEntityID, otherwise).to(id.type().kind);
}

} // namespace

std::string captionAsPrompt(const Field& caption)
{
    // "A&B" is split into "A" and "B" and joined again as "A&&B".
    return fmt::format("{}", fmt::join(split(caption.value().text(), '&'), "&&"));
}

EntityIdRange::EntityIdRange(std::string_view setting, const Field& id)
    : id_{id}, from_{bound(fmt::format("{}F", setting), "0", id)}, to_{bound(fmt::format("{}T", setting), "9999999",
                                                                             id)}
{}

bool EntityIdRange::contains(const Value& id) const
{
    // The order depends on the type: from 1 to 9, the text "10" lies inside the range, but the
    // number 10 does not.
    if (id_.type().kind == Kind::Text)
        return from_.text() <= id.text() && id.text() <= to_.text();
    return from_.integer() <= id.integer() && id.integer() <= to_.integer();
}

} // namespace stkbas
