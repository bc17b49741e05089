/*
 * Takes a window from OK to its end through a chain that stops at the first objection: checks,
 * inputs accepted again, work, close. Rules and work are appended, so several calls add up in
 * order. A derived frame can replace the chain by overriding complete().
 */
#include "frame/dialog.h"

namespace stkbas {

DialogFrame::DialogFrame(std::string name, DialogDefinition& definition)
    : Procedure{std::move(name), definition}, definition_{definition}
{
    setDefaultButton(definition.OK);
    setCloseButton(definition.CANCEL);
    handles(definition.OK, [this] { return complete(); });
}

void DialogFrame::checks(const Rules& rules)
{
    checks_.insert(checks_.end(), rules.begin(), rules.end());
}

void DialogFrame::onOk(Rule work)
{
    work_.push_back(std::move(work));
}

Layout DialogFrame::layout()
{
    return Stack{definition_.layout(), Row{definition_.buttons(), Stretch{}, definition_.OK, definition_.CANCEL}};
}

Level DialogFrame::complete()
{
    Level level = firstObjection(checks_);
    if (level == LevelOk)
        level = reacceptAll();
    if (level == LevelOk)
        level = firstObjection(work_);
    if (level == LevelOk)
        close(ResponseCompleted);
    return level;
}

} // namespace stkbas
