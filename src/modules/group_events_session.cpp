/*
 * Runs one opening of the group-events dialog on a working copy of the point table. The
 * constructor either shows group 1 for relay types or reads the eight list ticks from row 1.
 * chooseGroup writes the shown group into the copy before loading the next one into a fresh
 * editor. confirm stores what is shown, then copies the whole working table back into the caller's
 * table.
 */
#include "modules/group_events_session.h"

#include "common/state/point_table.h"
#include "store/module_parameters.h"

namespace quendel {

namespace {

// Any non-empty name, even blanks only, counts as named.
std::array<bool, 24> namedOutputs(const GroupEventsSession::OutputNames& names) {
    std::array<bool, 24> named{};
    for (std::size_t n = 0; n < names.size(); ++n) {
        named.at(n) = !names.at(n).isEmpty();
    }
    return named;
}

// The list layout reads output n's tipologia from row 8 + n.
constexpr int firstOutputRow = 9;

} // namespace

GroupEventsSession::GroupEventsSession(PointTable& table, const QString& type, const OutputNames& outputNames)
    : table_(table), working_(table), type_(type), names_(outputNames), editor_(namedOutputs(outputNames)) {
    // group_ is still 0, so chooseGroup writes nothing before it shows group 1.
    if (editsGroups()) {
        chooseGroup(1);
        return;
    }
    // A missing row 1 is read as an empty value.
    const QString riserva3 = working_.rowsAvailable(1) >= 1 ? working_.PUNTO_RISERVA3[1] : QString();
    for (int n = 1; n <= 8; ++n) {
        listTicks_.at(static_cast<std::size_t>(n - 1)) = module_parameters::outputTick(riserva3, n);
    }
}

bool GroupEventsSession::editsGroups(const QString& type) {
    return type == u"11" || type == u"12" || type == u"15" || type == u"25";
}

void GroupEventsSession::storeShownGroup() {
    if (group_ >= 1 && group_ <= group_events::groupCount) {
        group_events::write(working_, group_, editor_.group());
    }
}

void GroupEventsSession::chooseGroup(int group) {
    if (group < 1 || group > group_events::groupCount) {
        return;
    }
    storeShownGroup();
    group_ = group;
    // show only changes boxes that differ, so a fresh editor keeps the previous group's ticks out
    // of the new one.
    editor_ = GroupEventsEditor(namedOutputs(names_));
    editor_.show(group_events::read(working_, group));
}

QString GroupEventsSession::outputCaption(int k) const {
    // For example, k = 30 is output 6, captioned with names_[5].
    if (k <= outputCount) {
        return {};
    }
    const int output = k - outputCount;
    return group_events::outputCaption(type_, output, names_.at(static_cast<std::size_t>(output - 1)));
}

QString GroupEventsSession::reactionCaption(int k) const {
    if (k <= 8) {
        return {};
    }
    // For example, k = 11 is relay 3.
    const int relay = k - 8;
    return group_events::reactionCaption(type_, relay, names_.at(static_cast<std::size_t>(relay - 1)));
}

QString GroupEventsSession::listCaption(int output) const {
    // For example, output 3 reads row 11.
    const int row = firstOutputRow + output - 1;
    const QString tipologia = working_.rowsAvailable(row) >= row ? working_.PUNTO_TIPOLOGIA[row] : QString();
    return group_events::listCaption(tipologia, names_.at(static_cast<std::size_t>(output - 1)));
}

bool GroupEventsSession::listTicked(int output) const {
    return listTicks_.at(static_cast<std::size_t>(output - 1));
}

bool GroupEventsSession::listTickable(int output) const {
    const QString caption = listCaption(output);
    return !caption.isEmpty() && caption != group_events::unnamedOutput;
}

bool GroupEventsSession::setListTicked(int output, bool ticked) {
    if (ticked && !listTickable(output)) {
        return false;
    }
    listTicks_.at(static_cast<std::size_t>(output - 1)) = ticked;
    return true;
}

void GroupEventsSession::confirm() {
    if (editsGroups()) {
        storeShownGroup();
    } else if (working_.rowsAvailable(1) >= 1) {
        QString& riserva3 = working_.PUNTO_RISERVA3[1];
        for (int n = 1; n <= 8; ++n) {
            riserva3 = module_parameters::withOutputTick(riserva3, n, listTicked(n));
        }
    }
    // Copies the whole working table, including the groups stored by earlier group switches.
    table_ = working_;
}

} // namespace quendel
