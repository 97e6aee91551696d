#pragma once

#include <QChar>
#include <QString>

namespace quendel {

// The values of an output kept outside its mode (row k + 8 of the module):
//
//   `riserva2` 1-3  value given to the output's "on" event (relay types "11", "12", "15", "25"):
//                   three digits 000 to 251; "000" = the module's default, shown as 251.
//   `riserva2` 4-6  value given to its "off" event, the same way; "000" shown as 9.
//   `riserva2` 7-9  emergency value (types "25", "26"): three digits 000 to 255, shown as a
//                   percentage 0 to 100.
//   `connesso` 2    emergency function: "E" the output has one; "e" the same, and commands are
//                   still accepted while the emergency is active; anything else none.
namespace output_values {

inline constexpr int maximumEventValue = 251;
inline const QString defaultOnShown = QStringLiteral("251");
inline const QString defaultOffShown = QStringLiteral("9");

// The on and off values as stored, three characters each.
QString onValue(const QString& riserva2);
QString offValue(const QString& riserva2);

// The on and off values as the output panel shows them (leading zeros dropped, the defaults for "000").
QString shownOnValue(const QString& riserva2);
QString shownOffValue(const QString& riserva2);

// The three-digit form of a typed on or off value: a value equal to the module's default becomes
// "000"; any other is brought into 0 to 251 ("12" -> "012", "0009" -> "000" for the off value).
QString storedOnValue(const QString& typed);
QString storedOffValue(const QString& typed);

// `riserva2` with characters 1 to 6 replaced by the two stored values (completed with "0" first).
QString withEventValues(const QString& riserva2, const QString& on, const QString& off);

// The emergency value of characters 7 to 9 as the slider's percentage (255 -> 100, 128 -> 50,
// 127 -> 49), and a percentage as the stored three digits, the smallest value shown again as that
// percentage (0 -> "000", 50 -> "128", 59 -> "151", 100 -> "255").
int emergencyPercent(const QString& riserva2);
QString emergencyValue(int percent);
QString withEmergencyValue(const QString& riserva2, const QString& value);

// Type "25" switches its emergency relays fully on or off: the slider jumps to 100 above 50, else 0.
int relayEmergencyPercent(int percent);

// Whether the output has an emergency function, and whether commands stay accepted during it.
bool hasEmergency(const QString& connesso);
bool acceptsCommandsInEmergency(const QString& connesso);
// `connesso` with character 2 set to "e" (commands accepted) or "E".
QString withEmergencyConsent(const QString& connesso, bool acceptsCommands);

} // namespace output_values

} // namespace quendel
