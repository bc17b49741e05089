/*
 * A window in which a supervisor ticks the rights that logins have under one key. Choosing a login
 * loads its mask into the check boxes, and a change to a box puts the login's whole shown mask
 * into edited_. The database is written only on OK, which sends all edited logins together. Until
 * then the user can move between logins without losing ticks.
 */
#include "platform/access/rights.h"

#include "platform/classes/window_manager.h"
#include "platform/db/database.h"
#include "records/access.h"

namespace stkbas {
namespace {

class RightsEditor final : public WindowManager {
public:
    RightsEditor(std::string key, const std::vector<std::string>& names)
        : WindowManager{"ds_SetAccess " + key}, key_{std::move(key)}
    {
        // The position gives the bit, and empty names are skipped but still counted: "Access", ""
        // and "Print" make two boxes, with bits 1 and 4.
        for (std::size_t position = 0; position < names.size(); ++position) {
            if (!names[position].empty())
                onChange(rights_.emplace_back(names[position], position).box, {this, &RightsEditor::noteMask});
        }
        setTitle("Access Rights: " + key_);
        setDefaultButton(OK);
        setCloseButton(CANCEL);
        onOpen({this, &RightsEditor::offerLogins});
        onChange(LOGIN, {this, &RightsEditor::showMask});
        always([this] { RIGHTS.enable(!login_.empty()); });
        handles(ALL, [this] { grantAll(true); });
        handles(NONE, [this] { grantAll(false); });
        handles(OK, {this, &RightsEditor::save});
    }

private:
    struct Right {
        // The position has to be below 32, the width of RightsMask, or the shift is undefined.
        // `granted` is declared ahead of `box` because the box is built on it.
        Right(const std::string& name, std::size_t position)
            : bit{RightsMask{1} << position}, box{granted, withoutAccelerator(name)}
        {}

        RightsMask bit;
        IntegerField granted;
        CheckBox box;
    };

    // Doubles each & so that it shows as a character and does not mark a shortcut key: "R&D"
    // becomes "R&&D". The search goes on two places further, past the pair just made; otherwise it
    // would find the same & for ever.
    static std::string withoutAccelerator(std::string name)
    {
        for (std::size_t at = name.find('&'); at != name.npos; at = name.find('&', at + 2))
            name.insert(at, "&");
        return name;
    }

    void offerLogins()
    {
        fills(LOGIN, LGN->LoginID, caption_)
            .computes(caption_, sql("LGN.LoginID || '   ' || LGN.Name"))
            .where(sql("LGN.Level <> {}", SupervisorLevel))
            .fillsByDefault()
            .refresh();
        // Filling by default can pick a login without the user's doing, so its mask is shown from
        // here.
        showMask();
    }

    Layout layout() override
    {
        constexpr std::size_t PerColumn = 8;
        std::vector<Layout> columns;
        for (std::size_t at = 0; at < rights_.size(); ++at) {
            // Starts a new column at positions 0, 8, 16 and so on; ten rights make columns of
            // eight and two.
            if (at % PerColumn == 0)
                columns.push_back(Fields{});
            columns.back().children.emplace_back(rights_[at].box);
        }
        return Stack{Fields{LOGIN}, RIGHTS({Row{columns}, Row{ALL, NONE}}), Row{Stretch{}, OK, CANCEL}};
    }

    void showMask()
    {
        // Unsaved edits go before the stored mask, so coming back to a login shows what was ticked
        // earlier. A login with neither starts from 0, with no box ticked.
        const auto edited = edited_.find(login_);
        const RightsMask mask = edited != edited_.end()    ? edited->second
                                : ACR->fetch(login_, key_) ? ACR->Mask.value().as<RightsMask>()
                                                           : 0;
        for (Right& right : rights_)
            right.granted = (mask & right.bit) != 0;
    }

    void noteMask()
    {
        // The mask is built anew from all boxes, not just the changed one: ticks at bits 1 and 4
        // give 5. Bits without a box are therefore missing from it, which save() makes up for.
        RightsMask& mask = edited_[login_] = 0;
        for (const Right& right : rights_)
            mask |= right.granted ? right.bit : 0;
    }

    void grantAll(bool granted)
    {
        for (Right& right : rights_)
            right.granted = granted;
        noteMask();
    }

    void save()
    {
        // Tells the routine which bits this window had boxes for, so that a 0 elsewhere in the
        // mask is not taken for a right withdrawn.
        RightsMask shown = 0;
        for (const Right& right : rights_)
            shown |= right.bit;
        // One transaction, so that the edits of several logins are stored together or not at all.
        db::transaction([&] {
            for (const auto& [login, mask] : edited_)
                db::execute("call GrantRights({}, {}, {}, {})", login, key_, static_cast<std::int64_t>(mask),
                            static_cast<std::int64_t>(shown));
        });
        close(ResponseCompleted);
    }

    std::string key_;
    TextField login_;
    TextField caption_;
    // A deque, because adding at its end leaves the earlier elements where they are. Each box is
    // tied to the `granted` beside it, which must not move.
    std::deque<Right> rights_;
    /// The shown bits of each login whose boxes were touched.
    std::map<std::string, RightsMask> edited_;

    Drop LOGIN{login_, "&Login:", {}, {.width = 34}};
    Group RIGHTS{"Rights"};
    Button ALL{"&All"};
    Button NONE{"&None"};
    Button OK{"OK"};
    Button CANCEL{"Cancel"};
};

} // namespace

void ds_SetAccess(const std::string& key, const std::vector<std::string>& names)
{
    if (ds_CurrentLevel() == SupervisorLevel)
        RightsEditor{key, names}.run();
    else
        ds_GatekeepMessage(Gatekeeping::SupervisorOnly);
}

} // namespace stkbas
