/*
 * Lists daily news, edits one item and attaches entities to it. The news is in the WAPDN buffer
 * and its entities are in WAPDNE, shown as a list on the form's second tab and edited in a small
 * form of their own.
 */
#pragma once

#include "records/daily_news.h"
#include "records/suite.h"
#include "resources/windows/salestargets/parts.h"

namespace stkbas {

struct DailyNewsList : ListDefinition {
    DailyNewsList() : ListDefinition{"Daily News"} { EXIT.setText("&Exit"); }

    List LIST{
        {WAPDN->Sys, "Sys", "n-14"},
        {WAPDN->EntryTime, "Date", "d6-"},
        {WAPDN->News, "News", "s255"},
    };

    Layout layout() override { return LIST; }
};

struct DailyNewsForm : FormDefinition {
    // LIST is the entity list on the second tab, not the list of news.
    DailyNewsForm() : FormDefinition{"Update Daily News"} { LIST.setLines(6); }

    Entry WAPDN_ENTRYTIME{WAPDN->EntryTime, "Date", "d6-"};
    TextBox WAPDN_NEWS{WAPDN->News, "News", {.width = 56, .lines = 5}};
    Entry WAPDN_FROMDATE{WAPDN->FromDate, "From Date:", "d6-"};
    Entry WAPDN_TODATE{WAPDN->ToDate, "To Date:", "d6-"};
    // Who added and who changed the item are displays, so the user can't type into them.
    Display WAPDN_ADDED_BY{WAPDN->Added_By, "Added by:", "s12"};
    Display WAPDN_CHANGED_BY{WAPDN->Changed_By, "Changed by:", "s12"};

    // A named member, unlike the General tab built inside layout(), so code can reach this tab.
    Page TAB2{"Entities"};
    // The ID comes from WAPDNE and the description from QWE, so a row needs both buffers filled.
    List LIST{
        {WAPDNE->EntityID, "Entity ID", "s10"},
        {QWE->Description, "Description", "s50"},
    };
    ListButtons ENTITIES{"&Insert", "&Change", "&Delete"};

    Layout layout() override
    {
        return Tabs{
            Tab{"General",
                Fields{WAPDN_ENTRYTIME, WAPDN_NEWS, WAPDN_FROMDATE, WAPDN_TODATE, WAPDN_ADDED_BY, WAPDN_CHANGED_BY}},
            TAB2(Stack{LIST, ENTITIES.row()}),
        };
    }
};

// Takes its title and the message beside the buttons from UpdateRecordsForm.
struct DailyNewsEntityForm : UpdateRecordsForm {
    Entry WAPDNE_ENTITYID{WAPDNE->EntityID, "EntityID:", "s10"};
    Button CALLLOOKUP{"..."};

    Layout layout() override { return Tab{"General", Fields{Row{WAPDNE_ENTITYID, CALLLOOKUP}}}; }
};

} // namespace stkbas
