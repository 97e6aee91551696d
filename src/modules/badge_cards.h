#pragma once

#include "common/language.h"
#include "common/number_field.h"

#include <QString>
#include <QStringList>

namespace quendel {

// The card lists of a badge reader. The cards of read event i (1 to 8) are kept in
// `dati_aggiuntivi1` of row i: the six-character codes one after the other in list order, without
// separators ("" for an event without cards). A card code is six of "0" to "9" and "A" to "F".
namespace badge_cards {

inline constexpr int codeLength = 6;
// An event accepts at most this many cards; the stored list is read back up to this many.
inline constexpr int maximumCards = 40;

// The first entry of each event's list in the editor, never a card.
inline const QString heading = QStringLiteral("Elenco card inserite");

// The placeholder of an empty card box `Text9(i)`.
inline const QString placeholder = QStringLiteral("n° CARD");

// What a card box takes: six hexadecimal digits, any value; a key or pasted text it cannot take is
// refused with what a card code is.
inline constexpr NumberField cardCodeField{0xFFFFFF, codeLength, 16, OwnText::CardCodeRefused};

// The message that refuses a card beyond the maximum.
QString fullListMessage(Language language);
// What the card box tells when the code typed, already in the list, was taken out of it.
QString removedMessage(const QString& code, Language language);

// The cards of a stored list, in order: six characters at a time from its first 240 characters; a
// shorter last piece is kept as read (it is dropped again when the list is stored).
QStringList decode(const QString& stored);

// The stored list of `entries` in order: every entry of exactly six characters, the others (the
// heading, a short piece) left out.
QString encode(const QStringList& entries);

// True for six characters each "0" to "9" or "A" to "F".
bool isCardCode(const QString& code);

enum class Toggle { Added, Removed, Refused };

// What typing a complete code into an event's card box does to its entries: a code already listed is
// removed, a new one is appended at the end, unless the list already holds the maximum of cards, which
// refuses it. `entries` may hold the heading, which never matches a code and does not count.
Toggle toggle(QStringList& entries, const QString& code);

} // namespace badge_cards

} // namespace quendel
