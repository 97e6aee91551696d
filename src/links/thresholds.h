#pragma once

#include "common/number_field.h"

#include <QLocale>
#include <QString>

namespace quendel {

// The switch-on and switch-off thresholds of temperature and power commands, and the on and off
// values of the plain value page, as the advanced options edit them. A threshold is kept in the link
// as a raw byte: r stands for (r - 49) x step degrees, or (r - 9) x step watts.

enum class ThresholdKind { Temperature, Power };

// The size of one raw step: degrees by the probe kind ("J" 0.25, "W" 0.5, otherwise 1), watts by the
// mains voltage (Int(V x 25 / 220), at least 1).
double temperatureStep(const QString& LETTERA_MODO_COMANDO);
double powerStep(const QString& voltage);
// The mains voltage a power page opens with.
inline constexpr int openingVoltage = 220;
// What the mains-voltage box takes as it is typed in and keeps: 1 to 750 volts.
inline constexpr NumberField voltageField{.maximum = 750, .digits = 3, .minimum = 1};
// The mains-voltage box as it settles: above 750 becomes 750, below 1 (empty included) becomes 1.
QString clampVoltage(const QString& text);

struct Thresholds {
    double on = 0;  // shown in the upper row; becomes LINK_ON
    double off = 0; // shown in the lower row; becomes LINK_OFF
};

// A threshold page as it opens: 20 degrees or 2000 W each, or the stored raw values when the option
// clicked is the stored one; then the switch-on value never below the switch-off one (the
// switch-off value follows it down, or in the inverted direction the switch-on value follows up).
Thresholds openThresholds(ThresholdKind kind, double step, bool stored, const QString& LINK_ON,
                          const QString& LINK_OFF, bool inverted);
// A press of button 0 (on +), 1 (on -), 2 (off +) or 3 (off -): the values stay within -40 to 201
// steps (temperature) or 1 to 241 steps (power), and in order.
Thresholds pressThreshold(ThresholdKind kind, Thresholds values, int button, double step, bool inverted);
// The raw byte of a threshold, a whole number clamped to 9 to 251, as decimal text.
QString rawThreshold(ThresholdKind kind, double value, double step);
// The thresholds as their raw bytes stand for them: each on the whole step its byte rounds to, within
// the bytes' range. A threshold set at another step (the mains voltage changed after it was set) is
// so shown as it will be stored.
Thresholds storedThresholds(ThresholdKind kind, Thresholds values, double step);
// A threshold as the rows show it: the shortest decimal form, in the locale's format.
QString thresholdText(double value, const QLocale& locale = QLocale());

// The captions of the two rows (catalogue entries) and the Top of the frame around the row that
// holds the switch-on condition, by direction.
struct ThresholdCaptions {
    int upperEntry = 0;
    int lowerEntry = 0;
    int frameTop = 120;
};
ThresholdCaptions thresholdCaptions(ThresholdKind kind, bool inverted);

// The on/off value page by mode: which rows show and their captions (upper: the on value, Text2;
// lower: the off value, Text1).
struct OnOffRows {
    bool upperShown = true;
    bool lowerShown = true;
    QString upperCaption;
    QString lowerCaption;
};
OnOffRows onOffRows(const QString& INVERTITO, const QString& SOLO_ACCENDE, const QString& SOLO_SPEGNE,
                    const QString& PASSO_PASSO);
// What an on or off value box takes as it is typed in and keeps: 0 to 255.
inline constexpr NumberField onOffValueField{255, 3};
// An on or off value box as it settles: above 255 becomes 255.
QString clampOnOffValue(const QString& text);

} // namespace quendel
