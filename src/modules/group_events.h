#pragma once

#include <QString>

#include <array>

namespace quendel {

struct PointTable;

// `GRUPPI_EVENTI_SPECIALI`: the group events a, b and c of a relay module ("11", "12", "15", "25"),
// kept in its rows. Group g (1 to 3) uses two rows:
//
//   row 2g      `riserva3` 1-24: output n (1 to 24) takes part while it is on; 25-48: while it is
//               off (character 24 + n); 49-50 unused. `riserva` is the group's name (at most 8
//               characters; "K" alone would mark the row deleted, so it is stored as "").
//   row 2g + 1  `riserva3` 1-8: relay j is switched on by the group event; 9-16: switched off
//               (character 8 + j); 17: "1" react when at least one output matches (OR), "0" when all
//               match (AND).
//
// Characters are written one by one into the stored values: a position beyond a value's length is
// not written, so a shorter stored value keeps no tick there.
namespace group_events {

inline constexpr int groupCount = 3;
inline constexpr int outputTicks = 48; // 24 outputs while on, then the same while off
inline constexpr int reactionTicks = 16;
inline constexpr int nameLength = 8;

struct Group {
    std::array<bool, outputTicks> outputs{};   // index k - 1 for tick k
    std::array<bool, reactionTicks> reactions{}; // index k - 1
    bool atLeastOne = false;
    QString name;

    bool operator==(const Group&) const = default;
};

// The rows of group `group` (1 to 3).
inline int ticksRow(int group) { return 2 * group; }
inline int reactionsRow(int group) { return 2 * group + 1; }

Group read(const PointTable& table, int group);
void write(PointTable& table, int group, const Group& value);

// The stored form of a typed group name: at most 8 characters, and "K" alone becomes "".
QString storedName(const QString& typed);

// The caption of output n (1 to 24) in the "while off" column, and of relay j (1 to 8) in the
// reactions, for module type `type`: the kind, the number, a blank and the output's name.
QString outputCaption(const QString& type, int output, const QString& name);
QString reactionCaption(const QString& type, int relay, const QString& name);

// The list layout of the other types: characters 1 to 8 of `riserva3` of row 1 tick the outputs
// that take part in the module's "TUTTI ACCESI" and "ALMENO1" events (see module_parameters).
// The caption of output n (1 to 8) of `tipologia` "RELE": "RELE  " and its name, or "......." when
// it has none (such a box cannot be ticked); other outputs have no caption.
QString listCaption(const QString& tipologia, const QString& name);
inline const QString unnamedOutput = QStringLiteral(".......");

} // namespace group_events

// The group editor's boxes and the rules that tie them, as the dialog shows one group at a time.
class GroupEventsEditor {
public:
    // `named[n - 1]`: output n (1 to 24) has a name; an unnamed output cannot be ticked and an
    // unnamed relay cannot react.
    explicit GroupEventsEditor(const std::array<bool, 24>& named) : named_(named) {}

    // Ticks box k of the outputs (1 to 48): an output counts either while on or while off, so
    // ticking one column unticks the other. An output that takes part cannot react: relays 1 to 8
    // that are ticked in either column lose and disable their reaction boxes. With no output tick
    // left, the reactions and the name are cleared.
    void setOutput(int k, bool ticked);
    // Ticks reaction box k (1 to 16); refused while no output is ticked or while the box is disabled.
    void setReaction(int k, bool ticked);
    void setAtLeastOne(bool atLeastOne) { group_.atLeastOne = atLeastOne; }
    void setName(const QString& name) { group_.name = name; }

    bool outputEnabled(int k) const;
    bool reactionEnabled(int k) const;
    // Whether reaction box k may be ticked now: it is enabled and some output is ticked.
    bool reactionTickable(int k) const;

    // Shows a stored group: the boxes are set one by one under the rules above (so reaction ticks
    // of a group without output ticks are not shown), then the condition and the name.
    void show(const group_events::Group& stored);
    // The group as shown now, ready to store.
    group_events::Group group() const;

private:
    bool anyOutput() const;
    void applyReactionRules();

    std::array<bool, 24> named_;
    group_events::Group group_;
};

} // namespace quendel
