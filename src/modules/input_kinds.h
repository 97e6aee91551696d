#pragma once

#include "modules/editor_text.h"

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

namespace quendel {

// One entry of an input-kind list `Combo1(k)`: its caption and the kind letter it stands for. The
// list carries the letter's character code as the entry's item data, and an input's kind is always
// taken from that, never from the caption. Letters are case-sensitive ("P" and "p" differ).
struct InputKindChoice {
    EditorText caption;
    QChar letter;

    // The item data of the entry: the character code of the letter.
    int itemData() const { return letter.unicode(); }

    bool operator==(const InputKindChoice&) const = default;
};

// `CARICA_TIPI_INGRESSO`: the standard input kinds of type `type`, in list order: the ten general
// kinds, and "Fine Corsa " (letter "F") for the types "11", "12", "15", "47" and "49" only.
QList<InputKindChoice> CARICA_TIPI_INGRESSO(const QString& type);

// What "OPZIONICOMBO_in" puts into each of the eight input-kind lists of type `type`: the standard
// kinds, or the type's own list (light sensor, temperature probe, radio command, door-phone pages).
// Empty for the badge reader, whose lists hold cards instead, and for types without inputs.
QList<InputKindChoice> inputKindChoices(const QString& type);

// The caption of any input kind the editor can show, those offered by no list included ("G", "U",
// "S", shown when stored); none for a letter that has no caption ("D" and letters of no kind).
std::optional<EditorText> inputKindCaption(QChar letter);

} // namespace quendel
