/*
 * Fills the module's point table with the rows of a new module: first the eight input rows, then
 * the output rows and any flags. Both functions write only into state.module, and they read the
 * module code, the type and the last progressive number from the state. Each one sets
 * NUMERO_RIGHE_MODULO, so the input builder must run first and the output builder's count must be
 * the last one written.
 */
#include "modules/new_module_rows.h"

#include "common/state/program_state.h"
#include "modules/module_type_catalogue.h"
#include "store/point_mode.h"

#include <QStringList>

namespace quendel {

namespace {

const QString noPoints = QStringLiteral("........");

QString zeros(int count) {
    return QString(count, u'0');
}

// `connesso` with its character 2 set to `mark`.
QString markedConnection(QChar mark) {
    QString connection = noPoints;
    connection[1] = mark;
    return connection;
}

// The fields every new row shares; the caller sets what differs.
void setCommonFields(PointTable& table, qsizetype row, const QString& code, const QString& tipologia) {
    table.PUNTO_CODICE[row] = code;
    table.PUNTO_NICK[row].clear();
    table.PUNTO_NOTE[row].clear();
    table.PUNTO_TIPOLOGIA[row] = tipologia;
    table.PUNTO_RISERVA[row].clear();
    table.PUNTO_RISERVA2[row] = zeros(50);
    table.PUNTO_RISERVA3[row] = zeros(50);
    table.PUNTO_RISERVA4[row] = zeros(50);
    // A row left by a module read earlier must not lend its extra data to the new module.
    table.PUNTO_DATI_AGGIUNTIVI[row].clear();
    table.PUNTO_ID[row].clear();
}

} // namespace

void PREPARA_INGRESSI_MODULO(ProgramState& state, const QString& tipologia, QString& lettera) {
    const QString& code = state.module.CODICE_MODULO;
    const QString& type = state.moduleEntry.TIPO_MODULO;
    if (lettera.size() > 1) {
        lettera = QStringLiteral("P");
    }
    // This is checked after the length rule, so this code ends with "z" whatever letter was
    // passed.
    if (code == u"FFF323") {
        lettera = QStringLiteral("z");
    }

    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    // Rows are indexed from 1, so the table must reach row 8 before any assignment below.
    table.ensureRows(8);
    for (int row = 1; row <= 8; ++row) {
        setCommonFields(table, row, code, tipologia);
        table.PUNTO_CAMPO[row] = QString::number(row);
        table.PUNTO_NUMERO_FILO[row] = QString::number(row);
        // The mode is 24 characters long: the letter followed by 23 zeros.
        table.PUNTO_MODO[row] = lettera + zeros(23);
        if (type == u"26") {
            table.PUNTO_CONNESSO[row] = markedConnection(u'E');
        } else if (type == u"1A" && row == 1) {
            table.PUNTO_CONNESSO[row] = markedConnection(u'G');
        } else {
            table.PUNTO_CONNESSO[row] = noPoints;
        }
    }
    // Row 1 carries the eight event flags and the six module parameters.
    table.PUNTO_RISERVA3[1] = zeros(26);
    // For example, ULTIMO_PROGRESSIVO 41 gives module number "42". Nothing here increments the
    // counter.
    table.MODULO_NICK_NUMERICO = QString::number(state.modules.ULTIMO_PROGRESSIVO + 1);
    table.NUMERO_RIGHE_MODULO = 8;
}

void PREPARA_USCITE_MODULO(ProgramState& state, const QString& tipologia) {
    const QString& code = state.module.CODICE_MODULO;
    const QString& type = state.moduleEntry.TIPO_MODULO;
    // 32 rows for the flag types (8 inputs, 8 outputs, 16 flags), 16 otherwise.
    const int lastRow = hasFlagOutputs(type) ? 32 : 16;

    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    table.ensureRows(lastRow);
    for (int row = 9; row <= lastRow; ++row) {
        setCommonFields(table, row, code, tipologia);
        table.PUNTO_CAMPO[row] = QString::number(row);
        // Wire numbers restart at 1 for outputs: row 9 is wire 1, and row 17, the first flag, is
        // wire 9.
        table.PUNTO_NUMERO_FILO[row] = QString::number(row - 8);
        table.PUNTO_MODO[row] = point_mode::newOutput();
        table.PUNTO_CONNESSO[row] = type == u"25" || type == u"26" ? markedConnection(u'E') : noPoints;
    }
    if (hasFlagOutputs(type)) {
        // Rows 2 to 7 carry the group events of these modules.
        for (int row = 2; row <= 9; ++row) {
            table.PUNTO_RISERVA3[row] = zeros(50);
        }
    }
    if (type == u"11" || type == u"12" || type == u"49") {
        // Relays 1 and 2 exclude each other.
        table.PUNTO_MODO[9] = QStringLiteral("I00000000000000001000000");
        table.PUNTO_MODO[10] = QStringLiteral("I00000000000000010000000");
    }
    table.MODULO_NICK_NUMERICO = QString::number(state.modules.ULTIMO_PROGRESSIVO + 1);
    table.NUMERO_RIGHE_MODULO = lastRow;
}

} // namespace quendel
