/*
 * Maps the three group events of a relay module to and from characters of the point table's spare
 * columns, and holds the rules of the dialog that edits one group. read and write turn a Group
 * into its two rows one character at a time. The caption helpers label the boxes by module type.
 * GroupEventsEditor keeps a working Group and runs every output change through applyReactionRules.
 * show replays a stored group through the same setters, so what is shown always obeys the rules.
 */
#include "modules/group_events.h"

#include "common/state/point_table.h"

namespace quendel {

namespace group_events {

namespace {

// The pointer to member picks the column, so one helper reads both riserva and riserva3. It
// returns an empty value when the table has too few rows.
QString rowValue(const PointTable& table, int row, const QStringList PointTable::*column) {
    return table.rowsAvailable(row) >= row ? (table.*column).at(row) : QString();
}

// Positions past the value's end read as unticked. For example, a stored "10" gives index 0 ticked
// and index 5 unticked.
bool tick(const QString& value, int index) {
    return index < value.size() && value.at(index) == u'1';
}

// Writes the ticks into the positions `value` already has.
void writeTicks(QString& value, int first, const bool* ticks, int count) {
    // Stops at the value's end, so ticks beyond a shorter stored value are dropped, not appended.
    for (int i = 0; i < count && first + i < value.size(); ++i) {
        value[first + i] = ticks[i] ? u'1' : u'0';
    }
}

// Relays ("Relè ") are outputs 1 to 4 of types "15" and "25", 1 and 2 of "11" and "12".
int realRelays(const QString& type) {
    // Every type other than "15" and "25" counts 2 real relays.
    return type == u"15" || type == u"25" ? 4 : 2;
}

} // namespace

Group read(const PointTable& table, int group) {
    Group value;
    const QString ticks = rowValue(table, ticksRow(group), &PointTable::PUNTO_RISERVA3);
    const QString reactions = rowValue(table, reactionsRow(group), &PointTable::PUNTO_RISERVA3);
    for (int k = 0; k < outputTicks; ++k) {
        value.outputs.at(static_cast<std::size_t>(k)) = tick(ticks, k);
    }
    for (int k = 0; k < reactionTicks; ++k) {
        value.reactions.at(static_cast<std::size_t>(k)) = tick(reactions, k);
    }
    // Character 17 (index 16) of the reactions row holds the OR/AND condition.
    value.atLeastOne = tick(reactions, 16);
    value.name = rowValue(table, ticksRow(group), &PointTable::PUNTO_RISERVA);
    return value;
}

void write(PointTable& table, int group, const Group& value) {
    const int first = ticksRow(group);
    const int second = reactionsRow(group);
    // Checks only the higher reactions row; when it is missing, nothing of the group is written.
    if (table.rowsAvailable(second) < second) {
        return;
    }
    writeTicks(table.PUNTO_RISERVA3[first], 0, value.outputs.data(), outputTicks);
    writeTicks(table.PUNTO_RISERVA3[second], 0, value.reactions.data(), reactionTicks);
    const bool condition[] = {value.atLeastOne};
    writeTicks(table.PUNTO_RISERVA3[second], 16, condition, 1);
    table.PUNTO_RISERVA[first] = storedName(value.name);
}

QString storedName(const QString& typed) {
    const QString name = typed.left(nameLength);
    // "Kitchen12" is stored as "Kitchen1", and a lone "K" is stored as "".
    return name == u"K" ? QString() : name;
}

QString outputCaption(const QString& type, int output, const QString& name) {
    QString kind;
    // For type "11", output 2 is "Relè 2 name", output 3 is "Relè virtuale 3 name", and output 9
    // is "Flag 9 name".
    if (output > 8) {
        kind = QStringLiteral("Flag ");
    } else if (output <= realRelays(type)) {
        kind = QStringLiteral("Relè ");
    } else {
        kind = QStringLiteral("Relè virtuale ");
    }
    return kind + QString::number(output) + u' ' + name;
}

QString reactionCaption(const QString& type, int relay, const QString& name) {
    const QString kind = relay <= realRelays(type) ? QStringLiteral("Relè ") : QStringLiteral("Virtuale ");
    return kind + QString::number(relay) + u' ' + name;
}

QString listCaption(const QString& tipologia, const QString& name) {
    if (tipologia != u"RELE") {
        return {};
    }
    return name.isEmpty() ? unnamedOutput : QStringLiteral("RELE  ") + name;
}

} // namespace group_events

namespace {

// Turns a 1-based box number into an array index.
std::size_t at(int k) {
    return static_cast<std::size_t>(k - 1);
}

} // namespace

bool GroupEventsEditor::outputEnabled(int k) const {
    // Boxes 25 to 48 are the "while off" column of the same output; for example, k = 30 is output
    // 6.
    const int output = k > 24 ? k - 24 : k;
    return named_.at(at(output));
}

bool GroupEventsEditor::reactionEnabled(int k) const {
    // Boxes 9 to 16 switch off relay k - 8. A relay ticked at index relay or relay + 24 takes part
    // in the group, so it cannot react.
    const int relay = k > 8 ? k - 8 : k;
    const bool takesPart = group_.outputs.at(at(relay)) || group_.outputs.at(at(relay + 24));
    return named_.at(at(relay)) && !takesPart;
}

bool GroupEventsEditor::anyOutput() const {
    for (const bool ticked : group_.outputs) {
        if (ticked) {
            return true;
        }
    }
    return false;
}

// First clears the reactions that are now disabled, then clears all reactions and the name if no
// output is ticked.
void GroupEventsEditor::applyReactionRules() {
    for (int k = 1; k <= group_events::reactionTicks; ++k) {
        if (!reactionEnabled(k)) {
            group_.reactions.at(at(k)) = false;
        }
    }
    if (!anyOutput()) {
        group_.reactions.fill(false);
        group_.name.clear();
    }
}

void GroupEventsEditor::setOutput(int k, bool ticked) {
    // An unchanged box, or ticking a disabled one, returns before the rules run.
    if (group_.outputs.at(at(k)) == ticked || (ticked && !outputEnabled(k))) {
        return;
    }
    group_.outputs.at(at(k)) = ticked;
    if (ticked) {
        // Ticking 3 unticks 27, and ticking 27 unticks 3.
        const int other = k > 24 ? k - 24 : k + 24;
        group_.outputs.at(at(other)) = false;
    }
    // Unticking also reruns the rules, so removing the last output tick clears the reactions and
    // the name.
    applyReactionRules();
}

bool GroupEventsEditor::reactionTickable(int k) const {
    return anyOutput() && reactionEnabled(k);
}

void GroupEventsEditor::setReaction(int k, bool ticked) {
    // Unticking is always accepted.
    if (ticked && !reactionTickable(k)) {
        return;
    }
    group_.reactions.at(at(k)) = ticked;
}

// Outputs come first so that each reaction is checked against the final output ticks.
void GroupEventsEditor::show(const group_events::Group& stored) {
    for (int k = 1; k <= group_events::outputTicks; ++k) {
        setOutput(k, stored.outputs.at(at(k)));
    }
    for (int k = 1; k <= group_events::reactionTicks; ++k) {
        setReaction(k, stored.reactions.at(at(k)));
    }
    group_.atLeastOne = stored.atLeastOne;
    group_.name = stored.name;
}

group_events::Group GroupEventsEditor::group() const {
    return group_;
}

} // namespace quendel
