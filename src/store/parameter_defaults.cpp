/*
 * Replaces per-input values that equal their kind's default with "000", so that the module keeps
 * its own default. AZZERA_TEMPI_PREDEFINITI picks, by kind letter, which of the three values to
 * compare and against which constant, and clearWhenDefault makes each comparison in place.
 */
#include "store/parameter_defaults.h"

namespace quendel {
void clearWhenDefault(QString& value, const QString& defaultValue) {
    if (value == defaultValue) {
        value = QStringLiteral("000");
    }
}

void AZZERA_TEMPI_PREDEFINITI(QChar letter, QString& valore1, QString& valore2, QString& valore3) {
    using namespace defaults;
    // The comparison is exact text: for kind 'N' with "004" and "4", valore1 becomes "000" while
    // valore2 stays "4". Letters with no case leave all three values as they are.
    switch (letter.unicode()) {
    case u'V':
        clearWhenDefault(valore1, DEFAULT_VARIATORE_PASSO);
        clearWhenDefault(valore2, DEFAULT_VARIATORE_TEMPO);
        clearWhenDefault(valore3, DEFAULT_VARIATORE_MINIMO);
        break;
    case u'T':
        clearWhenDefault(valore2, DEFAULT_TENUTO);
        break;
    case u'N':
        clearWhenDefault(valore1, DEFAULT_IMPULSI_NUMERO);
        clearWhenDefault(valore2, DEFAULT_IMPULSI_TEMPO);
        break;
    case u'A':
        clearWhenDefault(valore1, DEFAULT_ANALOGICO);
        break;
    case u'L':
        clearWhenDefault(valore2, DEFAULT_LUMINOSITA_TEMPO);
        break;
    case u'J':
    case u'W':
    case u'X':
        // The temperature probes are compared on their second value.
        clearWhenDefault(valore2, DEFAULT_LETTURA_TEMPERATURA);
        break;
    default:
        break;
    }
}

} // namespace quendel
