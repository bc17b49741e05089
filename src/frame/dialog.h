#pragma once

#include "frame/procedure.h"

namespace stkbas {

/// A window that is answered with OK or Cancel, which stand below its layout.
struct DialogDefinition : Definition {
    explicit DialogDefinition(std::string windowTitle = {}) : Definition{std::move(windowTitle)} {}

    Button OK{"OK"};
    Button CANCEL{"Cancel"};
};

/// The frame of a copy dialog or a process window. OK runs the checks, accepts the inputs again and does the work.
class DialogFrame : public Procedure {
public:
    /// What OK checks first, in this order.
    void checks(const Rules& rules);
    /// The work. When it has got through, the window ends as completed; LevelAbort ends it as cancelled. After
    /// LevelStay, or a statement that fails, it stays open.
    void onOk(Rule work);

protected:
    DialogFrame(std::string name, DialogDefinition& definition);

    Layout layout() override;
    virtual Level complete();

private:
    DialogDefinition& definition_;
    Rules checks_;
    Rules work_;
};

template <class D>
class DialogProcedure : public HoldsDefinition<D>, public DialogFrame {
public:
    /// Further arguments go to the definition.
    template <class... Arguments>
    explicit DialogProcedure(std::string name, Arguments&&... arguments)
        : HoldsDefinition<D>{std::forward<Arguments>(arguments)...}, DialogFrame{std::move(name), this->w}
    {}
};

} // namespace stkbas
