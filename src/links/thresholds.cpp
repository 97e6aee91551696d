/*
 * Converts thresholds between the raw bytes a link stores and the values the rows show, and picks
 * the rows' captions. A Scale per kind gives the byte of the value 0 and the button bounds in
 * steps. openThresholds reads stored bytes, and pressThreshold moves and bounds the values.
 * rawThreshold turns a value back into a byte, and storedThresholds rounds a value through its
 * byte so it shows as it will be stored.
 */
#include "links/thresholds.h"

#include "common/text_number.h"

#include <algorithm>
#include <cmath>

namespace quendel {
namespace {

struct Scale {
    double defaultValue;
    int offset;    // raw byte of the value 0
    int lowSteps;  // bounds of the buttons, in steps
    int highSteps;
};

Scale scaleOf(ThresholdKind kind) {
    // In bytes the button bounds span 9 to 250 for temperature (-40 + 49, 201 + 49) and 10 to 250
    // for power (1 + 9, 241 + 9). Both lie within rawThreshold's 9 to 251 clamp.
    return kind == ThresholdKind::Temperature ? Scale{20.0, 49, -40, 201} : Scale{2000.0, 9, 1, 241};
}

Thresholds ordered(Thresholds values, bool inverted) {
    // Switch-on must not be below switch-off. With on 18 and off 22 the result is 18/18, or 22/22
    // when inverted.
    if (values.on < values.off) {
        if (inverted) {
            values.on = values.off;
        } else {
            values.off = values.on;
        }
    }
    return values;
}

} // namespace

double temperatureStep(const QString& LETTERA_MODO_COMANDO) {
    if (LETTERA_MODO_COMANDO == u"J") {
        return 0.25;
    }
    if (LETTERA_MODO_COMANDO == u"W") {
        return 0.5;
    }
    return 1.0;
}

double powerStep(const QString& voltage) {
    // 220 V gives floor(25) = 25 W per step, and 100 V gives floor(11.36) = 11. Below 8.8 V the
    // product floors to 0, and the max keeps the step at 1.
    return std::max(1.0, std::floor(numericValue(voltage) * 25 / 220));
}

QString clampVoltage(const QString& text) {
    // A blank or empty box settles on the minimum; any other text goes through the field's clamp.
    return text.trimmed().isEmpty() ? QString::number(voltageField.minimum) : voltageField.clamp(text);
}

Thresholds openThresholds(ThresholdKind kind, double step, bool stored, const QString& LINK_ON,
                          const QString& LINK_OFF, bool inverted) {
    const Scale scale = scaleOf(kind);
    Thresholds values{scale.defaultValue, scale.defaultValue};
    if (stored) {
        // Temperature at step 0.5 with LINK_ON "89" gives (89 - 49) x 0.5 = 20 degrees.
        values.on = (numericValue(LINK_ON) - scale.offset) * step;
        values.off = (numericValue(LINK_OFF) - scale.offset) * step;
    }
    return ordered(values, inverted);
}

Thresholds pressThreshold(ThresholdKind kind, Thresholds values, int button, double step, bool inverted) {
    const Scale scale = scaleOf(kind);
    switch (button) {
    case 0:
        values.on += step;
        break;
    case 1:
        values.on -= step;
        break;
    case 2:
        values.off += step;
        break;
    case 3:
        values.off -= step;
        break;
    default:
        return values;
    }
    // The bounds scale with the step: power at step 25 allows 25 to 6025 W. Switch-on is clamped
    // to the floor of a bound and switch-off to the bound itself. At temperature step 0.25 the
    // high bound 50.25 leaves on at 50 and off at 50.25, and the ordering below then evens them
    // out.
    const double high = scale.highSteps * step;
    const double low = scale.lowSteps * step;
    if (values.off > high) {
        values.off = high;
    } else if (values.off < low) {
        values.off = low;
    }
    if (values.on > high) {
        values.on = std::floor(high);
    } else if (values.on < low) {
        values.on = std::floor(low);
    }
    // This keeps the same order as `ordered`: without inversion switch-off follows switch-on down,
    // and with inversion switch-on follows switch-off up.
    if (values.off > values.on) {
        if (inverted) {
            values.on = values.off;
        } else {
            values.off = values.on;
        }
    }
    return values;
}

QString rawThreshold(ThresholdKind kind, double value, double step) {
    // A threshold that is not a whole number of steps (the mains voltage changed after it was set)
    // still goes to the module as a whole byte.
    const qint64 raw = roundHalfEven(value / step + scaleOf(kind).offset);
    return QString::number(std::clamp<qint64>(raw, 9, 251));
}

Thresholds storedThresholds(ThresholdKind kind, Thresholds values, double step) {
    const int offset = scaleOf(kind).offset;
    const auto stored = [&](double value) {
        // Rounds each value through its byte: the 191 above shows as (191 - 9) x 11 = 2002 W.
        return (rawThreshold(kind, value, step).toInt() - offset) * step;
    };
    return {stored(values.on), stored(values.off)};
}

QString thresholdText(double value, const QLocale& locale) {
    QLocale format = locale;
    // Without the group separator, 2000 shows as "2000" in every locale. 'g' with 15 digits drops
    // trailing zeros, so 20.25 shows as "20.25" and 20 as "20".
    format.setNumberOptions(QLocale::OmitGroupSeparator);
    return format.toString(value, 'g', 15);
}

ThresholdCaptions thresholdCaptions(ThresholdKind kind, bool inverted) {
    if (kind == ThresholdKind::Temperature) {
        // frameTop picks which row the dialog outlines: 120 stands for the upper row, any other
        // value for the lower.
        return inverted ? ThresholdCaptions{317, 316, 1000} : ThresholdCaptions{320, 321, 120};
    }
    return inverted ? ThresholdCaptions{323, 322, 120} : ThresholdCaptions{324, 325, 120};
}

OnOffRows onOffRows(const QString& INVERTITO, const QString& SOLO_ACCENDE, const QString& SOLO_SPEGNE,
                    const QString& PASSO_PASSO) {
    OnOffRows rows;
    const bool inverted = INVERTITO == u"1";
    const QString onlyOn = QStringLiteral("Solo accende a questo valore");
    const QString onlyOff = QStringLiteral("Solo spegne a questo valore");
    // SOLO_ACCENDE is tested before SOLO_SPEGNE, so it wins when both are "SI". The hidden row is
    // the off row, which is the lower row without inversion and the upper one with it; the
    // remaining row takes the "only switches on" caption.
    if (SOLO_ACCENDE == u"SI") {
        (inverted ? rows.upperShown : rows.lowerShown) = false;
        (inverted ? rows.lowerCaption : rows.upperCaption) = onlyOn;
    } else if (SOLO_SPEGNE == u"SI") {
        (inverted ? rows.lowerShown : rows.upperShown) = false;
        (inverted ? rows.upperCaption : rows.lowerCaption) = onlyOff;
    } else if (inverted) {
        rows.upperCaption = QStringLiteral("Spegne a questo valore");
        rows.lowerCaption = QStringLiteral("Accende a questo valore");
    } else {
        rows.upperCaption = QStringLiteral("Usa questo valore di accensione");
        rows.lowerCaption = QStringLiteral("Usa questo valore di spegnimento");
    }
    // The captions of a hidden row stay as the page preparation left them.
    if (rows.upperCaption.isEmpty()) {
        rows.upperCaption = QStringLiteral("Usa questo valore di accensione");
    }
    if (rows.lowerCaption.isEmpty()) {
        rows.lowerCaption = QStringLiteral("Usa questo valore di spegnimento");
    }
    // A toggle mode overrides both captions last, whatever the branches above chose.
    if (PASSO_PASSO == u"1") {
        rows.upperCaption = rows.lowerCaption = QStringLiteral("Cambia a questo valore");
    }
    return rows;
}

QString clampOnOffValue(const QString& text) {
    return onOffValueField.clamp(text);
}

} // namespace quendel
