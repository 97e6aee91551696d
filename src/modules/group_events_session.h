#pragma once

#include "common/state/point_table.h"
#include "modules/group_events.h"

#include <QString>

#include <array>

namespace quendel {

// One opening of the group-events dialog ASSOCIA on the module in the point table. Relay modules
// ("11", "12", "15", "25") edit their groups a, b and c one at a time; the other types tick which of
// their relay outputs 1 to 8 take part in the module's "TUTTI ACCESI" and "ALMENO1" events. The
// session works on a copy of the point table, which takes what was set only at the confirm: a dialog
// left otherwise (Escape) leaves the module as it was. Nothing reaches the project until the module
// editor saves the module.
class GroupEventsSession {
public:
    static constexpr int outputCount = 24;
    using OutputNames = std::array<QString, outputCount>;

    // `outputNames[n - 1]`: the name typed for output n in the module editor, saved or not.
    GroupEventsSession(PointTable& table, const QString& type, const OutputNames& outputNames);

    static bool editsGroups(const QString& type);
    bool editsGroups() const { return editsGroups(type_); }

    // The group layout. `GRUPPO_EVENTI_CORRENTE`: 1 to 3, 0 before a group is shown.
    int GRUPPO_EVENTI_CORRENTE() const { return group_; }
    // Stores the group shown and shows group `group` (choosing the same one stores and shows it).
    void chooseGroup(int group);
    GroupEventsEditor& editor() { return editor_; }
    const GroupEventsEditor& editor() const { return editor_; }
    // The caption of output box k (1 to 48): the "while on" boxes have none.
    QString outputCaption(int k) const;
    // The caption of reaction box k (1 to 16): the "switch on" boxes have none.
    QString reactionCaption(int k) const;

    // The list layout: the caption of output n (1 to 8), whether it may be ticked (not a relay output
    // without a name, nor an output that is no relay), whether it is ticked, and ticking it (refused
    // where it may not be ticked).
    QString listCaption(int output) const;
    bool listTickable(int output) const;
    bool listTicked(int output) const;
    bool setListTicked(int output, bool ticked);

    // The confirm: the group shown is stored, or the list's ticks as "1" and "0" in characters 1 to 8
    // of row 1, and the point table takes every group as set.
    void confirm();

private:
    void storeShownGroup();

    PointTable& table_;
    // The groups as set so far; switching group stores the group shown here.
    PointTable working_;
    QString type_;
    OutputNames names_;
    GroupEventsEditor editor_;
    int group_ = 0;
    std::array<bool, 8> listTicks_{};
};

} // namespace quendel
