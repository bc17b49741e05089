#pragma once

#include "platform/values/picture.h"

namespace stkbas {

// The suite's configuration, read from the database each time. A missing row gives the default.
Value GETCONFIG(std::string_view key, const Value& otherwise);
Value GETENTCONFIG(std::string_view key, const Value& entity, const Value& otherwise);
void SETCONFIG(std::string_view key, const Value& value);

// Values remembered for the signed-on login.
Value GETPRESERVED(std::string_view module, std::string_view entry, const Value& otherwise, std::string_view section);
void SETPRESERVED(std::string_view module, std::string_view entry, const Value& value, std::string_view section);

/// A global setting with its default, declared once: here when several subsystems read it, and otherwise beside
/// its reader. Calling it reads it.
template <class T = int>
struct Setting {
    const char* key;
    const char* otherwise = "0";

    T operator()() const { return GETCONFIG(key, otherwise).template as<T>(); }
    void store(const T& value) const { SETCONFIG(key, value); }
};

inline constexpr Setting<> IN_QtyFormat{"IN_QtyFormat", "4"};
inline constexpr Setting<> Glo_PicturePrice{"Glo:PicturePrice", "2"};
inline constexpr Setting<> PP_UseMFModule{"PP_UseMFModule"};
inline constexpr Setting<> IN_LocationID_Is_ProjectID{"IN_LocationID_Is_ProjectID"};
inline constexpr Setting<> KTV_UserLimited{"KTV_UserLimited"};
inline constexpr Setting<> KTV_Item_UserLimited{"KTV_Item_UserLimited"};
inline constexpr Setting<> KTV_Customer_UserLimited{"KTV_Customer_UserLimited"};
inline constexpr Setting<> KTV_Supplier_UserLimited{"KTV_Supplier_UserLimited"};

/// `picture` with four places when "IN_QtyFormat" is 4, and otherwise with two.
Picture quantityPicture(const Picture& picture);
/// `picture` with four places when `GLO->PicturePrice` is 4, and otherwise with two.
Picture pricePicture(const Picture& picture);

/// An entry of a module's section "Preserved": the login's own when "KTV_UserLimited" is 1, and otherwise the one
/// in the module's settings file.
Value preserved(std::string_view module, std::string_view file, std::string_view entry, const Value& otherwise);

} // namespace stkbas
