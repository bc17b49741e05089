/*
 * Ties the IDs of masters and attributes to two settings: the range that a lookup may offer and
 * the length that a form accepts. Both functions only register handlers, so the settings are read
 * while the window runs.
 */
#include "classification/id_limits.h"

#include "frame/classifying.h"
#include "platform/values/text.h"
#include "records/suite.h"

#include <utility>

namespace stkbas {
namespace {

Level refuseOverlongId(Entry& id, const TextField& caption)
{
    // If either row is missing there is nothing to compare with, and the ID passes. The second
    // fetch also refreshes `caption`, which refers into that record.
    if (!QWSID->fetch("INItem") || !caption.record()->fetch(1))
        return LevelOk;
    const struct {
        const TextField& name;
        std::int64_t longest;
    } components[] = {{QWSID->Component1, QWSID->MaxLength1},
                      {QWSID->Component2, QWSID->MaxLength2},
                      {QWSID->Component3, QWSID->MaxLength3},
                      {QWSID->Component4, QWSID->MaxLength4},
                      {QWSID->Component5, QWSID->MaxLength5}};
    const std::size_t length = characterCount(id.field.value().text());
    for (const auto& [name, longest] : components) {
        // A length of 0 sets no limit. With 4, an ID of four characters passes and one of five is
        // refused.
        if (name == caption && longest != 0 && std::cmp_greater(length, longest))
            return refuse(id, fmt::format("Max length of current records is {} digits.", longest), "Warning",
                          Icon::Question);
    }
    return LevelOk;
}

} // namespace

void offersRequestedIdRange(ListFrame& list, SqlList& rows, const Field& id, const char* setting)
{
    // The request is tested first, so a list opened for maintenance leaves the flag as it is.
    if (list.request() != RequestSelect || !std::exchange(LookupRangeRequested, false))
        return;
    list.onOpen([&rows, &id, setting] { rows.where(EntityIdRange{setting, id}.condition()); });
}

void limitsIdToItsComponent(FormFrame& form, Button& ok, Entry& id, const TextField& caption)
{
    const Rule check = [&id, &caption] { return refuseOverlongId(id, caption); };
    form.beforeAccepted(ok, check);
    form.beforeDelete(check);
}

} // namespace stkbas
