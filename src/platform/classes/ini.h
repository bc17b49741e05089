#pragma once

#include "platform/values/value.h"

namespace stkbas {

/// A settings file in the user's configuration folder.
class INICLASS {
public:
    explicit INICLASS(std::string_view fileName) : fileName_{fileName} {}

    std::string path() const;
    Value fetch(std::string_view section, std::string_view entry, const Value& otherwise = {}) const;
    /// False when the file could not be written.
    [[nodiscard]] bool update(std::string_view section, std::string_view entry, const Value& value) const;

private:
    std::string fileName_;
};

/// Keeps the places and sizes of windows and the layouts of lists.
extern INICLASS* IniManagerInUse;

} // namespace stkbas
