#pragma once

#include "store/point_mode.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace quendel {

class DialogService;
class InterfaceTexts;
struct PointTable;

// The AND and interlock section of an output's panel (relay types "11", "12", "15", "25", "48",
// "49"): sixteen boxes, box j (1 to 8) "output j is an AND condition of this output", box 8 + j
// "this output is interlocked with output j". The boxes follow the rules of the panel as the user
// ticks them, and give the output's new mode when the panel closes.
class OutputInterlockPanel {
public:
    // The panel of output `output` (1 to 8). `names` are the output name boxes as the editor shows
    // them (names not yet saved included), `contacts` what each output's contact list shows. The
    // stored masks of the output's mode are ticked box by box under the rules, so a stored AND and
    // interlock on the same output shows the message once and keeps the AND only.
    OutputInterlockPanel(const PointTable& table, int output, const std::array<QString, 8>& names,
                         const std::array<std::optional<point_mode::Contact>, 8>& contacts, DialogService& dialogs,
                         const InterfaceTexts& texts);

    // "RELE " and the output's number, a blank and its name; "......." for an output without name
    // (such a box cannot be ticked).
    QString caption(int box) const;
    bool ticked(int box) const;
    // Whether box `box` can be ticked: not the output's own two boxes, nor those of an output without
    // name.
    bool tickable(int box) const;

    // The user ticks or unticks box `box` (1 to 16). The output's own boxes never stay ticked; AND and
    // interlock on one output, or an interlock with a normally closed output, are refused with their
    // message (catalogue texts 218 and 227, title 216) and the box is unticked again.
    void setTicked(int box, bool ticked);

    // `modo` with positions 9 to 24 taken from the boxes.
    QString closedMode(const QString& modo) const;

private:
    void refuse(int text, int box);

    int output_;
    std::array<QString, 16> captions_;
    std::array<bool, 16> ticked_{};
    std::array<std::optional<point_mode::Contact>, 8> contacts_;
    DialogService& dialogs_;
    const InterfaceTexts& texts_;
};

inline constexpr int andWithInterlockText = 218;
inline constexpr int interlockWithClosedText = 227;
inline constexpr int closedWithInterlockText = 228;
inline constexpr int outputInconsistencyTitle = 216;

// How many interlocks forbid making output `output` (1 to 8) normally closed: one for each output
// interlocked with it (position 16 + `output` of rows 9 to 16), and one more when the output is
// itself interlocked with another. The editor shows catalogue text 228 once for each and puts the
// contact back to normally open.
int interlocksAgainstNormallyClosed(const PointTable& table, int output);

// The outputs (1 to 8) interlocked with output `output` either way: its own interlock mask and the
// outputs whose mask names it. Two such outputs must never be on together (the two directions of
// a shutter motor).
QList<int> interlockPartners(const PointTable& table, int output);

// Why a bus test does not switch on output `output`: its interlocked partner `partner` is on.
QString interlockedTestRefusal(int output, int partner);

} // namespace quendel
