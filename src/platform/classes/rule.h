#pragma once

#include "platform/runtime/controls.h"
#include "platform/runtime/message.h"

namespace stkbas {

/// What a rule says about the event that it was asked about.
enum class Level {
    LevelOk = 0,      ///< go on
    LevelAbort = 3,   ///< end the window at once, as cancelled
    LevelRefused = 4, ///< the window may not be opened
    LevelStay = 5,    ///< the event ends here, and the window stays
};
using enum Level;

/// Something that a window does or checks. It is made from a member function and its object, or from any callable
/// that takes nothing or the input being accepted; one that returns nothing never objects.
class Rule {
public:
    template <std::invocable F>
    Rule(F function) : call_{[function](Control*) { return levelOf(function); }}
    {}

    template <std::invocable<Input&> F>
    Rule(F function) : call_{[function](Control* control) { return levelOf(function, dynamic_cast<Input&>(*control)); }}
    {}

    template <class Object, class Method>
    requires std::is_member_function_pointer_v<Method> Rule(Object* object, Method method)
        : Rule{[object, method] { return (object->*method)(); }}
    {}

    Level operator()(Control* accepted = nullptr) const { return call_(accepted); }

private:
    template <class F, class... Arguments>
    static Level levelOf(const F& function, Arguments&... arguments)
    {
        if constexpr (std::is_void_v<decltype(function(arguments...))>) {
            function(arguments...);
            return LevelOk;
        } else {
            return function(arguments...);
        }
    }

    std::function<Level(Control*)> call_;
};

using Rules = std::vector<Rule>;

/// Runs the rules in order, up to the first that objects.
Level firstObjection(const Rules& rules, Control* accepted = nullptr);

/// Puts the cursor on the control and ends the event.
[[nodiscard]] Level stayOn(Control& control);
/// The same after a message.
[[nodiscard]] Level refuse(Control& control, const std::string& text, const std::string& caption = "Warning",
                           Icon icon = Icon::Exclamation);
/// Stays, without a word, on an input whose field is empty or holds none of its choices.
Rule mustFill(Input& input);

} // namespace stkbas
