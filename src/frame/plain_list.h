#pragma once

#include "frame/list.h"

/// The plain list (BROWSECLASS): it has a step locator, and the user cannot give it an order of their own.
namespace stkbas {

struct PlainListDefinition : ListDefinition {
    PlainListDefinition(std::string windowTitle, std::initializer_list<ListColumn> columns)
        : ListDefinition{std::move(windowTitle)}, BROWSE{columns}
    {
        SEARCH.hide();
        for (ListColumn& column : BROWSE.columns)
            column.sortable = false;
    }

    List BROWSE;
};

template <std::derived_from<PlainListDefinition> D>
class PlainListProcedure : public ListProcedure<D> {
public:
    /// Further arguments go to the definition.
    template <class... Arguments>
    PlainListProcedure(std::string name, Record& table, Arguments&&... arguments)
        : ListProcedure<D>{std::move(name), std::forward<Arguments>(arguments)...}, rows_{this->rows(this->w.BROWSE,
                                                                                                     table)}
    {
        this->beforeClose({this, &PlainListProcedure::completeUnlessSelecting});
    }

protected:
    SqlList& rows_;

private:
    /// When no row was asked for, leaving cancels nothing.
    Level completeUnlessSelecting()
    {
        if (this->request() == RequestSelect)
            return LevelOk;
        this->close(ResponseCompleted);
        return LevelStay;
    }
};

} // namespace stkbas
