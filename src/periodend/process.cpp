#include "periodend/process.h"

#include "platform/classes/errors.h"

namespace stkbas {

Rule singlePass(Rule work)
{
    return [work = std::move(work)] {
        Level level = LevelAbort;
        return attempt([&] { level = work(); }) && level == LevelOk ? LevelOk : LevelAbort;
    };
}

Level giveUp(const std::string& text, const std::string& caption)
{
    message(text, caption, Icon::Stop);
    return LevelAbort;
}

} // namespace stkbas
