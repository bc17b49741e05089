#pragma once

#include "platform/tables/settings.h"

namespace stkbas {

/// INPRICEMASTER's `SP`.
inline constexpr const char* SalesSide = "S";
inline constexpr const char* PurchaseSide = "P";

/// INPRICEMASTER's `MixItemBonus`: which gift kits and invoice discounts a sales version may carry.
enum class BonusMode { None = 0, MixItemBonus = 1, ItemBonusOnly = 2, OverrideDiscount5 = 3 };

/// INGIFTKIT's `GiftOption`: what an order must reach.
enum class GiftOption { Quantity = 0, QuantityAndValue = 1 };

/// INGIFTKITDTL's `Type`.
enum class BenefitType {
    DiscountAmount = 0,
    ItemBonus = 1,
    DiscountPercentage = 2,
    OverrideDiscount5 = 3,
    OverrideDiscount5PerItem = 4,
};

/// 1 has gift kits take the place of the gifts and bonus quantities of single lines.
inline constexpr Setting<> MixItemBonus{"MixItemBonus"};

} // namespace stkbas
