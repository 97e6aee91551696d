#pragma once

#include <QChar>
#include <QString>

namespace quendel {

// The defaults that a module applies by itself when a per-input value or a module parameter is not
// set ("000"). They never change: the programming readers compare with them so that a value equal to
// its default is not sent, and the module editors show them in empty boxes.
namespace defaults {

// Per-input values (characters 1-9 of `riserva2` of an input row).
inline const QString DEFAULT_VARIATORE_PASSO = QStringLiteral("010");
inline const QString DEFAULT_VARIATORE_TEMPO = QStringLiteral("002");
inline const QString DEFAULT_VARIATORE_MINIMO = QStringLiteral("060");
inline const QString DEFAULT_TENUTO = QStringLiteral("010");
inline const QString DEFAULT_IMPULSI_NUMERO = QStringLiteral("004");
inline const QString DEFAULT_IMPULSI_TEMPO = QStringLiteral("030");
inline const QString DEFAULT_ANALOGICO = QStringLiteral("005");
inline const QString DEFAULT_LUMINOSITA_TEMPO = QStringLiteral("100");
inline const QString DEFAULT_LETTURA_TEMPERATURA = QStringLiteral("040");

// Module parameters (characters 9-26 of `riserva3` of row 1).
inline const QString DEFAULT_ANTIRIMBALZO = QStringLiteral("020");
inline const QString DEFAULT_FINESTRA_ROLLING = QStringLiteral("030");
inline const QString DEFAULT_LAMPEGGIO_ON = QStringLiteral("010");
inline const QString DEFAULT_LAMPEGGIO_OFF = QStringLiteral("010");
inline const QString DEFAULT_TOLLERANZA = QStringLiteral("005");
inline const QString DEFAULT_LUCE_MINIMA = QStringLiteral("040");
inline const QString DEFAULT_LUCE_DESIDERATA = QStringLiteral("125");
inline const QString DEFAULT_LUCE_INIZIALE = QStringLiteral("200");
inline const QString DEFAULT_TIPO_REGOLAZIONE = QStringLiteral("001");

} // namespace defaults

// Turns `value` into "000" when it equals `defaultValue`, so that the module keeps its own default.
void clearWhenDefault(QString& value, const QString& defaultValue);

// Turns each of the three per-input values of an input of kind `letter` that equals the kind's
// default into "000", so that the module keeps its own default. Other kinds are left as they are.
void AZZERA_TEMPI_PREDEFINITI(QChar letter, QString& valore1, QString& valore2, QString& valore3);

} // namespace quendel
