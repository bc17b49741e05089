#include "platform/classes/rule.h"

namespace stkbas {

Level firstObjection(const Rules& rules, Control* accepted)
{
    for (const Rule& rule : rules) {
        if (const Level level = rule(accepted); level != LevelOk)
            return level;
    }
    return LevelOk;
}

Level stayOn(Control& control)
{
    control.select();
    return LevelStay;
}

Level refuse(Control& control, const std::string& text, const std::string& caption, Icon icon)
{
    message(text, caption, icon);
    return stayOn(control);
}

Rule mustFill(Input& input)
{
    return [&input] {
        const auto* chooser = dynamic_cast<const Chooser*>(&input);
        return (chooser ? !chooser->chosen() : input.field.empty()) ? stayOn(input) : LevelOk;
    };
}

} // namespace stkbas
