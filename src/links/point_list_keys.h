#pragma once

#include <QString>

#include <optional>

// The keys of the link editor's two point lists (VOCE_ELENCO_PUNTI). A key names the `nick` row an
// entry stands for plus a band, a multiple of 100000, that tells the kind of user point or command.
// Keys stay unambiguous only while row IDs are below 99999.
namespace quendel {

inline constexpr qint64 keyBand = 100000;

// The user-point list, Combo_UTILIZZATORI.
namespace user_key {
// Bands of the user points, in units of 100000.
enum class Band : int {
    Relay = 0,        // relay outputs 1-8 and video door-phone points
    Flag = 1,         // relay-type points numbered 9 and above
    Indicator = 2,    // SPIA
    Dimmer = 3,
    BusLight = 4,     // B_LUCE
    Rgb = 5,          // one entry per RGB output, keyed by its first-channel row
    Modulator = 6,
    Regulator = 7,
};
// Keys above this are message modules: 16777216 plus the module code read as hexadecimal.
inline constexpr qint64 firstModuleKey = 16777216;

inline const QString usaGruppo = QStringLiteral("USA GRUPPO");
inline const QString visualizzaGruppo = QStringLiteral("VISUALIZZA GRUPPO");
inline const QString creaGruppo = QStringLiteral("CREA GRUPPO");
// The user text of a display module's messages, the entry under which they are commanded.
inline const QString messaggi = QStringLiteral("MESSAGGI");
// Whether an entry text is one of the three group entries (they carry no key).
bool isGroupEntry(const QString& text);

qint64 pointKey(qint64 rowId, Band band);
// The key of a message module; nothing for a code that is not six hexadecimal digits.
std::optional<qint64> moduleKey(const QString& codice);

// What a key names: a message module by its code, or a row by its ID.
struct Decoded {
    QString moduleCode; // upper-case; set for a message module
    qint64 rowId = 0;   // set for a point
    bool isModule() const { return !moduleCode.isEmpty(); }
};
// Module keys give their code; any other key loses 100000 while it is above 100000 (a key equal to
// a band value is not reduced).
Decoded decode(qint64 key);

// Whether a key belongs to a kind of the group builder: kind 1 takes the keys below 99999, kinds 2
// to 8 the keys strictly between (kind - 1) x 100000 and kind x 100000.
bool inGroupKind(qint64 key, int kind);
} // namespace user_key

// The command-point list, Combo_COMANDI.
namespace command_key {
// Header lines carry this key and are not commands.
inline constexpr qint64 header = 99999;

// Bands of the commands, in units of 100000.
enum class Band : int {
    Input = 0,
    On = 1,        // state-change events of relays and dimmer events
    Off = 2,
    Held = 3,      // the held-button entry of a "T" input
    AtLeastOne = 4,
    All = 5,
    Presence = 6,
    AtLeastOneA = 7,
    AllA = 8,
    AtLeastOneB = 9,
    AllB = 10,
    AtLeastOneC = 11,
    AllC = 12,
    RgbOn = 13,    // events of RGB outputs
    Badge = 14,    // contacts of badge readers
    Analog = 15,
};

qint64 pointKey(qint64 rowId, Band band);

struct Decoded {
    Band band = Band::Input;
    qint64 rowId = 0;
};
// Nothing for a header; otherwise the largest band the key is strictly above, and the row ID left.
std::optional<Decoded> decode(qint64 key);

// TIPO_COMANDO, the kind word the link editor reads for a band ("" for a plain input; "ON" for RGB
// events too, which isRgbEvent() tells apart).
QString kindWord(Band band);
inline bool isRgbEvent(Band band) {
    return band == Band::RgbOn;
}
} // namespace command_key

} // namespace quendel
