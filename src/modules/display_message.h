#pragma once

#include "common/number_field.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace quendel {

// `MESSAGGIO_232`: one message of the serial-output (display) module, at most 64 characters:
//
//   1-2   persistence, two decimal digits "00" to "20"
//   3     display mode letter (see `displayModes`)
//   4-    the text, at most 61 characters, with the colour and sound codes embedded
//
// Row k of the module holds message k: `riserva2` characters 1 to 32 of the record, `riserva3`
// characters 33 to 64 ("" when the record is shorter). A record "" is an empty message.
namespace display_message {

inline constexpr int recordLength = 64;
inline constexpr int textLength = 61;
inline constexpr int maximumPersistence = 20;
// The persistence box takes two digits, 0 to 20.
inline constexpr NumberField persistenceField{maximumPersistence, 2};

struct DisplayMode {
    QChar letter;
    QString name; // shown in the mode list `Combo4`
};
// The modes in list order: "MODO DIRETTO" (B), "MODO SALITA" (K), "MODO DISCESA" (L),
// "MODO LAMPEGGIO" (V).
const std::array<DisplayMode, 4>& displayModes();
// The list position of a mode letter; none for a letter that is no mode.
std::optional<int> modePosition(QChar letter);

// The codes of the code list `Combo3`, in list order: seven colour codes (a backslash and a letter)
// that colour the text after them up to the next code, then the sound code "^s".
struct TextCode {
    QString code;
    QString name;
    // The colour of the text that follows, as 0xRRGGBB; none for the sound code.
    std::optional<quint32> colour;
};
const std::array<TextCode, 8>& textCodes();

// Colours the editor draws with: the code characters themselves white, text before any code red.
inline constexpr quint32 codeColour = 0xFFFFFF;
inline constexpr quint32 startColour = 0xFF0000;

struct Message {
    QString persistence; // two digits
    QChar mode;
    QString text;

    bool operator==(const Message&) const = default;
};

// The record of a message as `SALVA_TESTO_MESSAGGIO` stores it: "" for a text of fewer than 5
// characters; otherwise the persistence always as two digits (a shorter or larger typed value is
// brought into "00" to "20"), the mode letter and the text cut to 61 characters.
QString encode(const QString& persistence, QChar mode, const QString& text);

// The record split into `riserva2` (characters 1 to 32) and `riserva3` (33 to 64), and joined back.
struct StoredRecord {
    QString riserva2;
    QString riserva3;
};
StoredRecord split(const QString& record);
QString join(const QString& riserva2, const QString& riserva3);

// The parts of a stored record; an empty record gives an empty message.
Message decode(const QString& record);

// The record `MOSTRA_MESSAGGIO` shows: the stored one, or, when it is empty and "Ripeti testo" is
// ticked, "02B" followed by the text shown before.
QString recordToShow(const QString& stored, bool repeatText, const QString& shownText);

// The persistence the editor gives a text of `length` characters (codes included): up to 12 "02",
// 13 to 20 "04", 21 to 30 "05", 31 to 40 "07", 41 to 50 "11", more "15".
QString automaticPersistence(qsizetype length);

// One stretch of a message as the editor draws it.
struct Segment {
    QString text;
    quint32 colour = startColour;
    bool isCode = false;

    bool operator==(const Segment&) const = default;
};

// A message text as the editor shows it: a text of fewer than 3 characters is followed by the red
// code "\b", so an empty message starts in red.
QString shownText(const QString& text);

// The text of a message as `shownText` makes it, in coloured stretches: text before the first code
// red, each colour code white, the text after a code in the code's colour. The sound code is not
// recognised here: it is drawn as ordinary text.
QList<Segment> segments(const QString& text);

// The colour code in force at the caret (its place in `textCodes`): the last one that ends at or
// before `caret`; none while the caret is in the red text before any code.
std::optional<int> colourCodeAt(const QString& text, qsizetype caret);

// True when a code chosen in the list replaces the code that ends `text` (its next-to-last character
// is a backslash) instead of following it.
bool replacesTrailingCode(const QString& text);

// A message text as the editor keeps it: only characters the panel's single-byte code page can
// print (the colour and sound codes are made of such characters), less the ones the record reserves.
// Line breaks and other control characters (NUL and the end mark Chr(23) among them) are dropped, and
// so are the brackets that open and close a bus frame, so that a typed or pasted text can never cut
// the record it travels in nor be taken on the line for a frame.
QString printableText(const QString& text);

// Whether `record`, as read back from `riserva2` and `riserva3`, is one the editor could have
// stored: empty, or two digits of persistence followed by the mode letter and text, all of it
// characters `printableText` keeps.
bool isStorableRecord(const QString& record);

// The name `SALVA_NOME_MESSAGGIO` stores: none (the stored name stays, the name box is cleared) for
// a text of fewer than 3 characters; otherwise the typed name without leading and trailing blanks.
std::optional<QString> storedName(const QString& typedName, const QString& text);

} // namespace display_message

struct ProgramState;

// `PREPARA_OUT_232`: the 99 rows of a new serial-output module in the point table: row i (1 to 99)
// with `campo` and `numero_filo` i, `modo` "I" and 23 "0", `tipologia` "OUT_SERIALE", `connesso` "0"
// and the other text fields empty; rows 1 to 97 are messages, 98 the idle message.
void PREPARA_OUT_232(ProgramState& state);

} // namespace quendel
