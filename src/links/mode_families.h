#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace quendel {

class InterfaceTexts;

// The caption of an operating mode: a numbered catalogue text, which follows the chosen language, or
// a literal, which is the same Italian text in every language.
struct ModeCaption {
    int entry = 0;
    QString literal;

    QString text(const InterfaceTexts& texts) const;
    friend bool operator==(const ModeCaption&, const ModeCaption&) = default;
};

// One of the nine option buttons Option1(1..9).
struct ModeOption {
    bool visible = false;
    ModeCaption caption;
};

// What a pair of points offers: the mode family, and the options with their captions.
struct ModeOffer {
    // The new FAMIGLIA_MODI; nothing when the command kind has no family (the previous pair's value
    // then stays, and nothing is offered).
    std::optional<QString> family;
    std::array<ModeOption, 10> options; // indexes 1..9; 0 unused
    QList<int> visibleOptions() const;
};

// The pair as the mode choice reads it.
struct ModePair {
    QString LETTERA_MODO_COMANDO;  // kind letter of the command ("P", "t", "card", "EP", "E", "ES", ...)
    QString TIPOLOGIA_COMANDO;     // "INPUT", "PRESENZA" or "EVENTO"
    QString TIPO_UTILIZZATORE;     // tipologia of the user point, or a group's type word
    QString MODO_UTILIZZATORE;     // first two characters of the user point's modo ("IV": a VARIATORE output)
    QString CONSENSO_UTILIZZATORE; // the user output's emergency setting, "" when none
    bool USCITA_SPECIALE = false;  // a flag or an output above 8 of a relay module
    bool messaggi = false;         // the user is the messages of a display module
    bool gruppo = false;           // the user list shows "USA GRUPPO"
};

// PREPARA_OPZIONI_COMANDO for an "INPUT" or "PRESENZA" command, PREPARA_OPZIONI_EVENTO for an
// "EVENTO": the family of the pair and its visible options. Toggle modes are withdrawn for special
// outputs and messages users, adjustable-value modes for groups; a door-phone page offers only
// "Visualizza messaggio a schermo", a VARIATORE output only the family's first mode (a held button
// only "Tenuto tipo campanello ").
ModeOffer PREPARA_MODI_OPERATIVI(const ModePair& pair);

} // namespace quendel
