#pragma once

#include "platform/classes/view.h"
#include "platform/runtime/controls.h"

namespace stkbas {

/// Fills a drop list from a table (FILEDROPCLASS), in the order of the table's key unless told otherwise. When the
/// user makes a choice, its row is put into the record buffers before the drop list's rules run.
class DropList final : public Viewing<DropList> {
public:
    DropList(Drop& control, Record& table, const Field& value, const Field& text);

    /// Has a field that holds none of the choices take the first. Without this the drop list shows no choice.
    DropList& fillsByDefault();

    /// Reads the rows now.
    void refresh();
    /// Reads them if that has not been done under the present filter.
    void follow();
    /// Puts the row of the present choice into the buffers. False when there is no choice.
    bool loadChoice() const;

    Drop& control() const { return control_; }

private:
    Drop& control_;
    const Field& value_;
    const Field& text_;
    bool fillsByDefault_ = false;
    std::optional<Sql> filter_;
    db::Rows rows_{nullptr};
};

} // namespace stkbas
