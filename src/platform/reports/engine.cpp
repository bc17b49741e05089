/*
 * Holds one pending report for a thread and turns it into pages for the printer or the preview.
 * Opening clears earlier parameters, so they are set after it and before printing.
 */
#include "platform/reports/engine.h"

#include "platform/classes/errors.h"
#include "platform/reports/qt/output.h"
#include "platform/reports/qt/preview.h"
#include "platform/values/text.h"

namespace stkbas {

const ThreadLocal<REPORTENGINECLASS> REPORTENGINE;

bool REPORTENGINECLASS::open(const std::string& file)
{
    reset();
    return attempt([&] { declaration_ = reports::Declaration::load(file); });
}

void REPORTENGINECLASS::setParameter(const std::string& name, const Value& value)
{
    // Setting a name again, in whatever case, replaces its value.
    parameters_[lower(name)] = value;
}

void QW_PREVIEWPRINT(REPORTENGINECLASS& engine, const std::string& title, int outputMode)
{
    // Taken out before anything can fail, so the engine is left empty on every way out.
    const REPORTENGINECLASS report = std::exchange(engine, {});
    if (!report.declaration_)
        return;
    std::ignore = attempt([&] {
        const auto pages =
            std::make_shared<const reports::Pages>(reports::Document{*report.declaration_, report.parameters_, title});
        if (outputMode == OutputToPrinter)
            reports::askAndPrint(*pages);
        else
            qt::makeWindow<reports::PreviewWindow>(pages)->run();
    });
}

} // namespace stkbas
