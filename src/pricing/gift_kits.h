#pragma once

#include "pricing/audit.h"
#include "resources/windows/pricing/codes.h"
#include "resources/windows/pricing/gift_kit_key.h"

/// What the windows of a gift kit, of its benefit lines and of its qualifying items share.
namespace stkbas {

/// The mode of the kit's price master version, as it is stored now.
BonusMode bonusModeOf(const GiftKitKey& kit);

/// Has a form give a new line of a kit the kit's values, and audit a line as "Gift Kit " and its `noun`.
void editsLineOf(const GiftKitKey& kit, FormFrame& form, const auto& line, std::string noun)
{
    form.primes([kit, &line] { kit.putInto(line); });
    audits(form, [&line, noun = std::move(noun)](std::string_view verb) {
        return fmt::format("User {} Gift Kit {} With PriceID : {}, Total : {}, TOPID : {}, GiftID : {}, "
                           "VersionNo : {}, No : {}",
                           verb, noun, line->PriceID, line->Total, line->TOPID, line->GiftID, line->VersionNo,
                           line->No);
    });
}

} // namespace stkbas
