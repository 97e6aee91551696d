#pragma once

#include "store/point_mode.h"

#include <QList>
#include <QString>

#include <optional>

namespace quendel {

// What "NOMI_OUT" shows of the outputs of a type.
struct OutputNaming {
    // Output names `Text1(1..8)` from rows 9 to 16, tagged "COLLEGATO" when a link drives them.
    bool names = false;
    // Each output's contact selected in its list and the AND/interlock marker (`MOSTRA_OPZIONE_USCITA`).
    bool contacts = false;
    // Flag names `Text1(9..24)` from rows 17 to 32.
    bool flags = false;
};

OutputNaming outputNaming(const QString& type);

// The contacts that the option list `Combo2(output)` of output 1 to 8 offers, in list order; lists of
// outputs the layout hides are filled all the same. Empty for a type whose lists stay empty.
QList<point_mode::Contact> outputContactOptions(const QString& type, int output);

// `MOSTRA_OPZIONE_USCITA`: what the option list of output `output` shows for the output's mode.
struct OutputOptionShown {
    // The entry the list selects; none when the mode names no contact or the list does not offer it.
    std::optional<point_mode::Contact> selected;
    // The output has an AND condition or an interlock: `Image8` takes the `azzurro` picture.
    bool conditionsMarked = false;

    bool operator==(const OutputOptionShown&) const = default;
};

OutputOptionShown MOSTRA_OPZIONE_USCITA(const QString& type, int output, const QString& modo);

} // namespace quendel
