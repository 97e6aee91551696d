/*
 * Generates a synthetic project directly in the database. Modules cycle through ten kinds, and
 * each writes nick rows for its inputs and relay outputs, or, for the display kind, only message
 * rows. Each link then pairs one collected output with one collected input and is stored as two
 * rows of associazioni. Every insert runs inside one call to database.transaction.
 * createLargeProject first creates and opens an empty project at the path, then returns the count
 * of point rows that buildLargeProject wrote.
 */
#include "large_project.h"

#include "store/project_database.h"
#include "store/project_template.h"
#include "store/punto_modulo.h"
#include "store/record_associazione.h"

#include <QList>

namespace quendel {
namespace {

struct ModuleKind {
    const char* type;
    int outputs;       // relay outputs after the 8 input rows
    char inputKind;    // kind letter of the inputs
    int messageRows;   // display modules: message rows instead of inputs and outputs
};

// Cycled over the modules of the project.
const ModuleKind kinds[] = {
    {"15", 24, 'P', 0}, {"12", 8, 'I', 0}, {"0B", 8, 'V', 0}, {"19", 0, 'L', 0}, {"4A", 8, 'P', 0},
    {"28", 0, 'R', 0},  {"1E", 0, 'I', 99}, {"1A", 0, 'P', 0}, {"48", 8, 'T', 0}, {"25", 24, 'N', 0},
};

QString zeros(int count) {
    return QString(count, u'0');
}

} // namespace

qint64 buildLargeProject(ProjectDatabase& database, const LargeProjectSize& size) {
    // One running ID for the nick rows of every module, so the IDs run from 1 with no gaps and the
    // final value is the row count returned.
    qint64 id = 0;
    // Link ends in the form "code/number". Display modules add none.
    QList<QString> outputPoints;
    QList<QString> inputPoints;
    database.transaction([&] {
        for (int m = 0; m < size.modules; ++m) {
            // The kinds cycle, so module 11 (m = 10) is again of kind "15".
            const ModuleKind& kind = kinds[m % std::size(kinds)];
            // The module number as four upper-case hex digits, then the type. For example, m = 10
            // gives 11, which becomes "000B" + "15" = "000B15".
            const QString code = QString("%1").arg(m + 1, 4, 16, QChar(u'0')).toUpper() + kind.type;
            PuntoModulo point;
            point.codice = code;
            point.note = QStringLiteral("Modulo %1").arg(m + 1);
            point.nick_numerico = m + 1;
            point.connesso = QStringLiteral("........");
            point.riserva4 = zeros(50);
            // Sets only the fields that vary per row on the shared point; codice, note and the
            // others set above carry over. The ID is taken first, so the nick of the fifth row
            // written is, for example, "INPUT 5".
            const auto add = [&](int campo, int numero, const QString& tipologia, const QString& modo,
                                 const QString& riserva2, const QString& riserva3) {
                point.ID = ++id;
                point.campo = QString::number(campo);
                point.numero_filo = QString::number(numero);
                point.nick = QStringLiteral("%1 %2").arg(tipologia).arg(id);
                point.tipologia = tipologia;
                point.modo = modo;
                point.riserva2 = riserva2;
                point.riserva3 = riserva3;
                database.execute(PuntoModulo::insertStatement(), point.values());
            };
            // The display kind writes 99 OUT_SERIALE rows, with a message on every third one, and
            // skips the inputs and outputs, so it gives no link ends.
            if (kind.messageRows > 0) {
                for (int i = 1; i <= kind.messageRows; ++i) {
                    add(i, i, QStringLiteral("OUT_SERIALE"), QStringLiteral("I") + zeros(23),
                        i % 3 == 0 ? QStringLiteral("MESSAGGIO %1").arg(i) : QString(), QString());
                }
                continue;
            }
            for (int i = 1; i <= 8; ++i) {
                // Only the first input row gets this riserva3; the other seven share the second
                // value.
                const QString riserva3 = i == 1 ? QStringLiteral("10100000040030020010010030")
                                                : QStringLiteral("0101000000000001") + zeros(34);
                add(i, i, QStringLiteral("INPUT"), QChar(kind.inputKind) + zeros(23), QStringLiteral("015010060") + zeros(41),
                    riserva3);
                inputPoints.append(code + u'/' + QString::number(i));
            }
            // Outputs take campo 9 onwards but are numbered from 1. For kind "15" that means campo
            // 9 to 32 and numero_filo 1 to 24.
            for (int k = 1; k <= kind.outputs; ++k) {
                add(k + 8, k, QStringLiteral("RELE"), QStringLiteral("II000000") + QStringLiteral("10000000") + QStringLiteral("01000000"),
                    QStringLiteral("100200") + zeros(44), zeros(50));
                outputPoints.append(code + u'/' + QString::number(k));
            }
        }
        // Output index 7l and input index 13l, each taken modulo its list size: l = 2 takes output
        // 14 and input 26. When links are asked for, both lists must be non-empty.
        for (int l = 0; l < size.links; ++l) {
            RecordAssociazione link;
            // Link l takes ID 2l+1 and its second page takes 2l+2: link 0 uses IDs 1 and 2.
            link.ID = 2 * l + 1;
            link.identificativoRX = outputPoints.at((l * 7) % outputPoints.size());
            // The number after the slash: "000115/14" gives "14".
            link.numero_uscita = link.identificativoRX.section(u'/', 1);
            link.nick_ricevente = QStringLiteral("USCITA %1").arg(l);
            link.identificativoTX = inputPoints.at((l * 13) % inputPoints.size());
            link.numero_ingresso = link.identificativoTX.section(u'/', 1);
            link.nick_trasmittente = QStringLiteral("INGRESSO %1").arg(l);
            link.opzione = QStringLiteral("P");
            link.tempo_on1 = QStringLiteral("1");
            link.tempo_on2 = QStringLiteral("44");
            link.modo_ = QStringLiteral("000110011");
            // Even and odd links alternate between the two on_ values; one link in three gets the
            // non-zero dato13.
            link.on_ = l % 2 == 0 ? QStringLiteral("251") : QStringLiteral("/75");
            link.off_ = QStringLiteral("9");
            link.tempo_off1 = QStringLiteral("0");
            link.tempo_off2 = QStringLiteral("0");
            link.and_ = QStringLiteral("00000011");
            link.minuto = QStringLiteral("00");
            link.ora = QStringLiteral("00");
            link.giorno = QStringLiteral("00");
            link.settimana = QStringLiteral("10000000");
            link.dato13 = l % 3 == 0 ? QStringLiteral("000060") : QStringLiteral("000000");
            database.execute(RecordAssociazione::insertStatement(), link.values());

            RecordAssociazione secondPage;
            secondPage.ID = link.ID + 1;
            secondPage.note = QStringLiteral("SECONDA PAGINA");
            // The second-page row copies only dato13 from the link row, beside its own ID and
            // note.
            secondPage.dato13 = link.dato13;
            database.execute(RecordAssociazione::insertStatement(), secondPage.values());
        }
    });
    return id;
}

qint64 createLargeProject(const QString& path, ProjectDatabase& database, const LargeProjectSize& size) {
    createEmptyProject(path);
    database.open(path);
    return buildLargeProject(database, size);
}

} // namespace quendel
