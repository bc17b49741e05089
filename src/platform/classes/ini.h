#pragma once

#include "platform/values/value.h"

#include <span>

namespace stkbas {

/// A settings file in the user's configuration folder. It is written beside itself and then put in its own place, so
/// it is always whole.
class INICLASS {
public:
    struct Line {
        std::string_view section;
        std::string_view entry;
        Value value;
    };

    explicit INICLASS(std::string_view fileName) : fileName_{fileName} {}

    std::string path() const;
    Value fetch(std::string_view section, std::string_view entry, const Value& otherwise = {}) const;
    /// False when the file could not be written.
    [[nodiscard]] bool update(std::string_view section, std::string_view entry, const Value& value) const;
    /// All of them or, when the file could not be written, none.
    [[nodiscard]] bool update(std::span<const Line> lines) const;

private:
    std::string fileName_;
};

/// Keeps the places and sizes of windows and the layouts of lists.
extern INICLASS* IniManagerInUse;

} // namespace stkbas
