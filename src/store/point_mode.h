#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace quendel {

// `MODO_PUNTO`: the 24-character mode of a point row (`modo` of table `nick`), positions counted
// from 1.
//
//   input row:  1 kind letter (case-sensitive); 2 "V" when the input is the dimmer input of the
//               output with its number, else "0"; 3 to 24 "0".
//   output row: 1 "I"; 2 contact function ("0" normally open, "I" normally closed, "V" dimmer);
//               3 to 8 "0"; 9 to 16 AND mask, position 8 + j "1" when output j is an AND condition
//               of this output; 17 to 24 interlock mask, position 16 + j "1" when this output is
//               interlocked with output j.
//
// Masks are 8 characters of "0" and "1", character j for output j.
namespace point_mode {

inline constexpr int length = 24;

// A new input row of kind `letter`, a new output row.
QString newInput(QChar letter);
QString newOutput();

QChar inputKind(const QString& modo);
QString withInputKind(const QString& modo, QChar letter);

// The dimmer input made by the VARIATORE function of the output with the same number: kind "V" and
// the mark "V" in position 2; releasing it gives back a push-button ("P", "0").
bool isDimmerInput(const QString& modo);
QString asDimmerInput(const QString& modo);
QString releasedDimmerInput(const QString& modo);

// Contact function of an output, the entry of the interface texts that names it, and its character.
enum class Contact { NormallyOpen, NormallyClosed, Dimmer };
int contactTextEntry(Contact contact); // 130 "N.A.", 131 "N.C.", 132 "VARIATORE"
QChar contactCharacter(Contact contact);
// The contact of position 2; none for a character that names no contact.
std::optional<Contact> contact(const QString& modo);
QString withContact(const QString& modo, Contact contact);

QString andMask(const QString& modo);
QString interlockMask(const QString& modo);
// The mode with its first 8 characters kept and the two masks after them.
QString withMasks(const QString& modo, const QString& andMask, const QString& interlockMask);

// True when the output has an AND condition or an interlock: the number that positions 3 to 24 begin
// with is above zero.
bool hasConditions(const QString& modo);

// True when position 16 + `output` holds "1": this output is interlocked with output `output`.
bool interlockedWith(const QString& modo, int output);

} // namespace point_mode

} // namespace quendel
