/*
 * Backs the panel where one output's conditions are chosen, and answers interlock questions over a
 * module's point table. The panel has 16 boxes. Boxes 1 to 8 mark outputs as AND conditions, and
 * boxes 9 to 16 mark the same outputs as interlocks; both halves are read from and written back
 * into the output's mode string. Every tick passes through setTicked, which drops ticks on the
 * output itself or on unnamed relays. It also refuses, with a message, an AND plus an interlock on
 * one output, or an interlock with a normally-closed contact.
 */
#include "modules/output_functions.h"

#include "common/dialog_service.h"
#include "common/state/point_table.h"
#include "texts/interface_texts.h"

namespace quendel {

namespace {

std::size_t at(int box) {
    return static_cast<std::size_t>(box - 1);
}

// The output a box stands for: box j and box 8 + j both name output j.
int outputOf(int box) {
    return box > 8 ? box - 8 : box;
}

QString rowValue(const PointTable& table, int row, const QStringList PointTable::*column) {
    // Gives an empty string instead of indexing a row that the table does not report as available.
    return table.rowsAvailable(row) >= row ? (table.*column).at(row) : QString();
}

} // namespace

OutputInterlockPanel::OutputInterlockPanel(const PointTable& table, int output, const std::array<QString, 8>& names,
                                           const std::array<std::optional<point_mode::Contact>, 8>& contacts,
                                           DialogService& dialogs, const InterfaceTexts& texts)
    : output_(output), contacts_(contacts), dialogs_(dialogs), texts_(texts) {
    captions_.fill(QStringLiteral("......."));
    // The relay outputs of the module, numbered in row order.
    int relay = 0;
    // Relays are numbered by their order among "RELE" rows, not by row number: if rows 9 and 11
    // are the relays, row 11 is relay 2. An unnamed relay keeps the "......." caption and so stays
    // untickable.
    for (int row = 1; row <= 16 && row <= table.NUMERO_RIGHE_MODULO && relay < 8; ++row) {
        if (rowValue(table, row, &PointTable::PUNTO_TIPOLOGIA) != u"RELE") {
            continue;
        }
        ++relay;
        const QString& name = names.at(at(relay));
        if (!name.isEmpty()) {
            const QString caption = QStringLiteral("RELE ") + QString::number(relay) + u' ' + name;
            captions_.at(at(relay)) = caption;
            captions_.at(at(relay + 8)) = caption;
        }
    }
    const QString modo = rowValue(table, output + 8, &PointTable::PUNTO_MODO);
    const QString andMask = point_mode::andMask(modo);
    const QString interlockMask = point_mode::interlockMask(modo);
    // Stored ticks go through setTicked too. A stored combination that breaks a rule therefore
    // shows its message while the panel is built, and the tick is dropped.
    for (int j = 1; j <= 8; ++j) {
        if (andMask.at(j - 1) == u'1') {
            setTicked(j, true);
        }
        if (interlockMask.at(j - 1) == u'1') {
            setTicked(j + 8, true);
        }
    }
}

QString OutputInterlockPanel::caption(int box) const {
    return captions_.at(at(box));
}

bool OutputInterlockPanel::ticked(int box) const {
    return ticked_.at(at(box));
}

bool OutputInterlockPanel::tickable(int box) const {
    return box != output_ && box != output_ + 8 && captions_.at(at(box)) != u".......";
}

void OutputInterlockPanel::refuse(int text, int box) {
    dialogs_.message(texts_.text(text), texts_.text(outputInconsistencyTitle));
    ticked_.at(at(box)) = false;
}

void OutputInterlockPanel::setTicked(int box, bool tick) {
    ticked_.at(at(box)) = tick && tickable(box);
    // An output is never a condition of itself.
    ticked_.at(at(output_)) = false;
    ticked_.at(at(output_ + 8)) = false;
    if (!ticked_.at(at(box))) {
        return;
    }
    // This is the same output's box in the other half: box 3 pairs with 11, and box 12 pairs with
    // 4.
    const int other = box > 8 ? box - 8 : box + 8;
    if (ticked_.at(at(other))) {
        refuse(andWithInterlockText, box);
        return;
    }
    // An output whose contact is unknown (an empty optional) compares unequal here and may be
    // interlocked.
    if (box > 8 && contacts_.at(at(outputOf(box))) == point_mode::Contact::NormallyClosed) {
        refuse(interlockWithClosedText, box);
    }
}

QString OutputInterlockPanel::closedMode(const QString& modo) const {
    QString andMask;
    QString interlockMask;
    for (int j = 1; j <= 8; ++j) {
        // For example, boxes 2 and 11 ticked give the AND mask "01000000" and the interlock mask
        // "00100000".
        andMask += ticked_.at(at(j)) ? u'1' : u'0';
        interlockMask += ticked_.at(at(j + 8)) ? u'1' : u'0';
    }
    return point_mode::withMasks(modo, andMask, interlockMask);
}

int interlocksAgainstNormallyClosed(const PointTable& table, int output) {
    int count = 0;
    for (int row = 9; row <= 16 && row <= table.NUMERO_RIGHE_MODULO; ++row) {
        if (point_mode::interlockedWith(rowValue(table, row, &PointTable::PUNTO_MODO), output)) {
            ++count;
        }
    }
    // A non-zero interlock mask on the output's own row adds one more to the count of rows
    // interlocked with it.
    if (point_mode::interlockMask(rowValue(table, output + 8, &PointTable::PUNTO_MODO)) != u"00000000") {
        ++count;
    }
    return count;
}

QList<int> interlockPartners(const PointTable& table, int output) {
    QList<int> partners;
    const QString own = rowValue(table, output + 8, &PointTable::PUNTO_MODO);
    for (int other = 1; other <= 8; ++other) {
        // Outputs whose row lies past NUMERO_RIGHE_MODULO are skipped. A partner counts whether
        // the interlock is written on either output's row.
        if (other == output || other + 8 > table.NUMERO_RIGHE_MODULO) {
            continue;
        }
        if (point_mode::interlockedWith(own, other) ||
            point_mode::interlockedWith(rowValue(table, other + 8, &PointTable::PUNTO_MODO), output)) {
            partners.append(other);
        }
    }
    return partners;
}

QString interlockedTestRefusal(int output, int partner) {
    // Each .arg fills every copy of its lowest placeholder, so the partner number appears in both
    // %2 places.
    return QStringLiteral("L'uscita %1 è INTER-BLOCCATA con l'uscita %2, accesa dal test: non possono essere accese "
                          "insieme. Spegnere prima l'uscita %2 (doppio clic sul suo nome).")
        .arg(output)
        .arg(partner);
}

} // namespace quendel
