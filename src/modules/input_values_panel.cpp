/*
 * Builds the values panel of one input from its kind letter. The three boxes first take the
 * input's stored values, then the kind decides the heading and which boxes are shown with which
 * label, and finally zero-valued boxes take the kind's defaults. Kinds without values, and kinds
 * the switch does not know, return before the defaults are applied.
 */
#include "modules/input_values_panel.h"

#include "common/text_number.h"
#include "store/three_digits.h"
#include "texts/interface_texts.h"

#include <QStringView>

namespace quendel {

namespace {

// Letters the switch's default branch treats as analog: box 0 takes the threshold label. Matching
// is case-sensitive, so "b" and "B" both count but "a" does not.
bool isAnalogKind(QChar letter) {
    return QStringView(u"AbBDGUSJWX").contains(letter);
}

// Kinds that offer nothing to set: the panel keeps only the alternative heading.
bool hasNoValues(QChar letter) {
    return QStringView(u"PpIiFKM").contains(letter);
}

} // namespace

InputValuesPanel APRI_VALORI_INGRESSO(const QString& moduleCode, int input, QChar letter, const QString& riserva2,
                                      const QString& analogReadingInterval, const InterfaceTexts& texts) {
    InputValuesPanel panel;
    panel.heading = moduleCode + u'/' + QString::number(input) + QStringLiteral("  VALORI VALIDI SOLO PER QUESTO INGRESSO");
    // Box i takes value i + 1 of `riserva2`, before the kind is looked at, so hidden boxes still
    // carry the stored value.
    for (int i = 0; i < 3; ++i) {
        panel.boxes.at(static_cast<std::size_t>(i)).text = shownValue(input_values::value(riserva2, i + 1));
    }
    const auto show = [&](int box, const QString& label) {
        ParameterBox& shown = panel.boxes.at(static_cast<std::size_t>(box));
        shown.shown = true;
        shown.label = label;
    };
    // Checked after the boxes are filled, so they keep their values even though none is shown.
    if (hasNoValues(letter)) {
        panel.heading = QStringLiteral("NESSUNA PERSONALIZZAZIONE  DISPONIBILE PER QUESTO INGRESSO");
        return panel;
    }
    switch (letter.unicode()) {
    case u'V':
        show(0, texts.text(383));
        show(1, texts.text(377));
        show(2, QStringLiteral("Valore minimo del variatore"));
        break;
    case u'T':
        show(1, texts.text(376));
        break;
    case u'N':
        show(0, texts.text(382));
        show(1, texts.text(378));
        break;
    case u'L':
        show(1, texts.text(377));
        break;
    default:
        if (!isAnalogKind(letter)) {
            return panel; // radio and door-phone points have no values
        }
        // An interval that reads as 0 means no timed reading, so the threshold box is shown.
        // Otherwise box 0 is only labelled and stays hidden, and the flag replaces the threshold.
        if (numericValue(analogReadingInterval) == 0) {
            show(0, texts.text(381));
        } else {
            panel.boxes[0].label = texts.text(381);
            panel.heading = QStringLiteral("E' impostata la lettura a tempo del dato analogico");
            panel.timedAnalogReading = true;
        }
        break;
    }
    // Reached only by V, T, N, L and the analog kinds. A box whose text reads as 0 takes the
    // default only where the kind has a non-empty default for that position.
    const std::array<QString, 3> defaultValues = input_values::defaultsOf(letter);
    for (std::size_t i = 0; i < 3; ++i) {
        ParameterBox& box = panel.boxes.at(i);
        if (!defaultValues.at(i).isEmpty() && numericValue(box.text) == 0) {
            box.text = defaultValues.at(i);
        }
    }
    return panel;
}

} // namespace quendel
