#pragma once

#include "platform/runtime/message.h"
#include "platform/runtime/thread.h"

#include <string>

namespace stkbas {

struct Failure {
    std::string caption;
    std::string text;
    /// The data refused what the user asked for; nothing is broken.
    bool isRefusal = false;
    /// The SQLSTATE of a statement that failed.
    std::string state;
    Icon icon = isRefusal ? Icon::Exclamation : Icon::Stop;
    /// What the log gets beside the text, such as the driver's words on a lost connection.
    std::string detail;
};

/// How a window words a refusal of the data or of a routine: under "Warning", unless its own refusals say "Failed".
struct RefusalStyle {
    std::string caption = "Warning";
    Icon icon = Icon::Exclamation;
};

/// Tells the user of failures. A host that wants to do so in its own way hands STKBAS::INIT a class derived from this.
class ERRORCLASS {
public:
    virtual ~ERRORCLASS() = default;

    /// Shows the failure, and logs all but refusals under the name of the thread's procedure.
    virtual void report(const Failure& failure);

    void SetProcedureName(std::string name) { procedure_ = std::move(name); }
    const std::string& GetProcedureName() const { return *procedure_; }

private:
    ThreadLocal<std::string> procedure_;
};

extern ERRORCLASS* ErrorsInUse;

/// Runs `work` and tells whether it got through. If not, the user has been shown why.
///
/// Every event of a window is handled inside one of these. A rule needs its own only to go on after a failure.
/// A fault shows under `caption`, a refusal in the window's `style`, and a lost connection in words of its own.
[[nodiscard]] bool attempt(const std::function<void()>& work, const std::string& caption = "File Error",
                           const RefusalStyle& style = {});

/// Opens a procedure on a thread of its own, beside its caller, and returns the thread's number. While a StartsInPlace
/// lives, it runs the procedure in place and returns 0 instead: a survey of what the windows do follows it there.
int start(std::function<void()> procedure);

class StartsInPlace {
public:
    StartsInPlace();
    StartsInPlace(const StartsInPlace&) = delete;
    ~StartsInPlace();

private:
    bool before_;
};

} // namespace stkbas
