#pragma once

#include "platform/reports/declaration.h"
#include "platform/runtime/thread.h"

namespace stkbas {

/// The report that a thread is about to print. It is read on the thread's own connection, so nothing logs on.
///
///     if (!REPORTENGINE->open("TLStandardFP.rpt"))
///         return;
///     REPORTENGINE->setParameter("No_", INT4->TrNo);
///     QW_PREVIEWPRINT(REPORTENGINE, "", 0);
class REPORTENGINECLASS {
public:
    void reset() { *this = {}; }
    /// Resets, and loads a report file; see reports::Declaration::load for its name. False after a message.
    [[nodiscard]] bool open(const std::string& file);
    /// Names are in any case. A parameter that the file does not declare does no harm.
    void setParameter(const std::string& name, const Value& value);
    const reports::NamedValues& parameters() const { return parameters_; }

private:
    friend void QW_PREVIEWPRINT(REPORTENGINECLASS& engine, const std::string& title, int outputMode);

    std::optional<reports::Declaration> declaration_;
    reports::NamedValues parameters_;
};

extern const ThreadLocal<REPORTENGINECLASS> REPORTENGINE;

/// The output mode that goes straight to the choice of a printer. Every other one shows the preview.
constexpr int OutputToPrinter = 3;

/// Runs the engine's report, resets the engine, and returns when the user has done with the pages. An empty title
/// leaves the file's own. A failure gives one message and no preview.
void QW_PREVIEWPRINT(REPORTENGINECLASS& engine, const std::string& title, int outputMode);

} // namespace stkbas
