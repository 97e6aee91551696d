/*
 * Turns one module's programming tables into the register writes and wire frames that the
 * programming run sends, and a serial-output point's display text into records. Each phase has its
 * own register map. A write is left out whenever its source field holds the nothing-to-set text of
 * its kind, so a module receives only what it actually sets. The functions keep no state. The
 * order of the returned list is the order in which the module receives the writes.
 */
#include "bus/programming_frames.h"

#include "bus/frame.h"
#include "common/conversions.h"
#include "common/text_number.h"
#include "common/windows1252.h"

namespace quendel {

namespace {

// The nothing-to-set texts of the three kinds of source field: eight-character bit strings,
// three-digit decimals and two-character hexadecimal bytes. They are compared as exact text, so a
// value such as "0" or "0000" does not match and is still written.
const QString noBits = QStringLiteral("00000000");
const QString noDecimal = QStringLiteral("000");
const QString noByte = QStringLiteral("00");

// The value is already hexadecimal text and goes out unchanged; only the register number is turned
// into text by hexByte.
void addRaw(QList<RegisterWrite>& writes, int registro, const QString& value) {
    if (value != noByte) {
        writes.append({hexByte(registro), value});
    }
}

// The bit string is turned into the byte's hexadecimal text by CONVERTI_BIN_HEX_INVERSO before it
// is queued.
void addBits(QList<RegisterWrite>& writes, int registro, const QString& bits) {
    if (bits != noBits) {
        writes.append({hexByte(registro), CONVERTI_BIN_HEX_INVERSO(bits)});
    }
}

// pauseAfterMs travels with the write, and the run's sendRegisters waits that long after the
// frame. Gruppi uses this for its 500 ms pauses.
void addDecimal(QList<RegisterWrite>& writes, int registro, const QString& decimal, int pauseAfterMs = 0) {
    if (decimal != noDecimal) {
        writes.append({hexByte(registro), CONVERTI_DEC_HEX(decimal), pauseAfterMs});
    }
}

// The register map depends on the module type text. "24" and "19" have maps of their own, and
// every other type falls to the last one. For example, PARAMETRO_1 goes to 0x10 on type "24" but
// to 0xEC on type "19" and on the other types.
QList<RegisterWrite> parameterRegisters(const ParametriProgrammazioneModulo& t, const QString& type) {
    QList<RegisterWrite> writes;
    if (type == QLatin1String("24")) {
        addDecimal(writes, 0x10, t.PARAMETRO_1);
        addDecimal(writes, 0x11, t.PARAMETRO_2);
        addDecimal(writes, 0x13, t.PARAMETRO_3);
        addDecimal(writes, 0x14, t.PARAMETRO_4);
        addDecimal(writes, 0x15, t.PARAMETRO_5);
    } else if (type == QLatin1String("19")) {
        addDecimal(writes, 0xEC, t.PARAMETRO_1);
        addDecimal(writes, 0x10, t.PARAMETRO_2);
        addDecimal(writes, 0x11, t.PARAMETRO_3);
        addDecimal(writes, 0x13, t.PARAMETRO_4);
        addDecimal(writes, 0x14, t.PARAMETRO_5);
        addDecimal(writes, 0x15, t.PARAMETRO_6);
    } else {
        addDecimal(writes, 0xEC, t.PARAMETRO_1);
        addDecimal(writes, 0xED, t.PARAMETRO_2);
        addDecimal(writes, 0xEE, t.PARAMETRO_3);
        addDecimal(writes, 0xDB, t.PARAMETRO_4);
        addDecimal(writes, 0xDC, t.PARAMETRO_5);
        addDecimal(writes, 0x00, t.PARAMETRO_8);
        addDecimal(writes, 0x01, t.PARAMETRO_9);
    }
    return writes;
}

// The display takes Chr(22) as the start of a record, Chr(23) as its end and NUL as the end of the
// wire text: a text holding any control character would cut or shift the record. Such characters
// never come from the editor; whatever a project holds, they are left out of the text sent.
QString withoutControlCharacters(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F) {
            kept.append(c);
        }
    }
    return kept;
}

// The data is Windows-1252 and the rest is Latin-1. Chr(22) is put in front only after Chr(23) and
// NUL close the body, so withChecksum receives the whole record from its start character on.
QByteArray textRecord(const QString& address, int pointAddress, const QString& data) {
    QByteArray body = "1" + address.toLatin1() + hexByte(pointAddress).toLatin1() + toWindows1252(data);
    body.append('\x17');
    body.append('\0');
    return withChecksum('\x16' + body);
}

} // namespace

// The value text is read as hexadecimal. Text that is not hexadecimal reads as 0, and the cast
// keeps only the low byte: "1FF" would go out as 0xFF.
QByteArray registerFrame(const QString& address, const RegisterWrite& write) {
    return registerWriteFrame(address.toLatin1(), write.registro.toLatin1(),
                              static_cast<quint8>(write.valore.toUInt(nullptr, 16)));
}

// The input number is parsed the same way as a register value, so only its low byte reaches the
// frame.
QByteArray presetFrame(const QString& inputHex) {
    return inputEventFrame("FFFE", static_cast<quint8>(inputHex.toUInt(nullptr, 16)), 0x81);
}

// Worked example: address "0A01", card "1234AB", point 3 give "0A01" + "AB" + "0" + "1234" +
// hexByte(3) + twenty zeros. That is 4 + 2 + 1 + 4 + 2 + 20 = 33 characters, as long as the
// address has four characters and hexByte gives two.
QString cardRecord(const QString& address, const QString& cardCode, int point) {
    return address + cardCode.mid(4, 2) + QLatin1Char('0') + cardCode.left(4) + hexByte(point) +
           QString(20, QLatin1Char('0'));
}

// Both choices write register "6F"; only the value differs, "68" with the short message and "FF"
// without.
RegisterWrite resetRegister(bool shortMessage) {
    return {QStringLiteral("6F"), shortMessage ? QStringLiteral("68") : QStringLiteral("FF")};
}

// Modules with radio inputs, and the four fixed addresses in the list, get no reset write.
bool skipsReset(const ParametriProgrammazioneModulo& tables, const QString& address) {
    static const QStringList noResetAddresses = {QStringLiteral("FFF1"), QStringLiteral("FFF2"), QStringLiteral("FFF3"),
                                         QStringLiteral("FFFE")};
    return tables.INGRESSI_RADIO || noResetAddresses.contains(address);
}

// The tables are read from index 1, so element 0 of each is never used. Item k goes to the base
// register + k − 1; for example, MASCHERE_AND[3] goes to 0xF2. Reset, TipologieIngressi and Radio
// return an empty list, because the run builds those phases itself.
QList<RegisterWrite> phaseRegisters(ModulePhase phase, const ParametriProgrammazioneModulo& t, const QString& type) {
    QList<RegisterWrite> writes;
    switch (phase) {
    case ModulePhase::Invertiti:
        addRaw(writes, 0x67, t.VALORE_INVERSIONI);
        break;
    case ModulePhase::Reciproci:
        for (int k = 1; k <= 4; ++k) {
            addBits(writes, 0xE8 + k - 1, t.MASCHERE_RECIPROCI[k]);
        }
        break;
    case ModulePhase::And:
        for (int k = 1; k <= 8; ++k) {
            addBits(writes, 0xF0 + k - 1, t.MASCHERE_AND[k]);
        }
        break;
    case ModulePhase::Gruppi:
        addDecimal(writes, 0x50, t.VALORE_GRUPPI_50);
        addDecimal(writes, 0xA0, t.VALORE_GRUPPI_A0, 500);
        for (int k = 1; k <= 32; ++k) {
            addDecimal(writes, 0x80 + k - 1, t.GRUPPI_USCITE[k], 500);
        }
        break;
    case ModulePhase::Sicurezze:
        addRaw(writes, 0x68, t.VALORE_SICUREZZE);
        break;
    case ModulePhase::Parametri:
        writes = parameterRegisters(t, type);
        break;
    case ModulePhase::ParametriIngressi:
        for (int k = 1; k <= 8; ++k) {
            addDecimal(writes, 0x70 + k - 1, t.PARAMETRI_INGRESSO_1[k]);
        }
        for (int k = 1; k <= 8; ++k) {
            addDecimal(writes, 0x78 + k - 1, t.PARAMETRI_INGRESSO_2[k]);
        }
        for (int k = 1; k <= 8; ++k) {
            addDecimal(writes, 0xD0 + k - 1, t.PARAMETRI_INGRESSO_3[k]);
        }
        break;
    case ModulePhase::ValoriEventi:
        for (int k = 1; k <= 8; ++k) {
            addDecimal(writes, 0x00 + k - 1, t.VALORI_EVENTO_1[8 + k]);
        }
        for (int k = 1; k <= 8; ++k) {
            addDecimal(writes, 0x08 + k - 1, t.VALORI_EVENTO_2[8 + k]);
        }
        break;
    case ModulePhase::MessaggiAttivi:
        // The single write is made only when the field is exactly "SI"; any other text sends
        // nothing.
        if (t.VISUALIZZA_MESSAGGI_ATTIVI == QLatin1String("SI")) {
            writes.append({QStringLiteral("01"), QStringLiteral("01")});
        }
        break;
    case ModulePhase::Reset:
    case ModulePhase::TipologieIngressi:
    case ModulePhase::Radio:
        break;
    }
    return writes;
}

// Remote k of the table (counted from 1) uses offset k − 1 from both "10" and "90", added by
// SOMMA_DEC_A_HEX. Remotes paired with other receivers are skipped, but they still count, so a
// remote's registers follow its place in the whole table: the third remote uses offset 2 even when
// the first two belong elsewhere.
QList<RegisterWrite> remoteLearningRegisters(const QString& moduleCode, const TabellaTelecomandi& table) {
    QList<RegisterWrite> writes;
    for (qsizetype k = 1; k <= table.telecomandi.size(); ++k) {
        const Telecomando& remote = table.telecomandi[k - 1];
        if (remote.TELECOMANDI_RICEVITORE.left(6) != moduleCode) {
            continue;
        }
        const auto offset = static_cast<qint16>(k - 1);
        writes.append({SOMMA_DEC_A_HEX(offset, QStringLiteral("10")), remote.TELECOMANDI_BYTE_ALTO});
        writes.append({SOMMA_DEC_A_HEX(offset, QStringLiteral("90")), remote.TELECOMANDI_BYTE_BASSO});
    }
    // Padding with '0' to 32 characters means a short or empty mask gives all-zero bytes, which
    // addBits then leaves out.
    const QString mask = table.MASCHERA_RADIO.leftJustified(32, QLatin1Char('0'));
    addBits(writes, 0x0A, mask.mid(0, 8));
    addBits(writes, 0x0B, mask.mid(8, 8));
    addBits(writes, 0x0C, mask.mid(24, 8));
    return writes;
}

QList<RegisterWrite> transmitterCountRegisters(const ParametriProgrammazioneModulo& tables) {
    QList<RegisterWrite> writes;
    addDecimal(writes, 0x6B, tables.NUMERO_TX_RF);
    return writes;
}

// Strip k sends its first two characters to register k − 1 and its last two to 0x80 + k − 1. For
// example, VALORI_CIABATTE[2] = "12AB" writes "12" to 0x01 and "AB" to 0x81.
QList<RegisterWrite> powerStripRegisters(const ParametriProgrammazioneModulo& tables) {
    QList<RegisterWrite> writes;
    for (int k = 1; k <= 8; ++k) {
        const QString& value = tables.VALORI_CIABATTE[k];
        // Only four hexadecimal characters other than "0000" set a strip. A radio relay stored
        // without a strip value (plain "RELE_RADIO", as the module editor makes a new receiver's
        // outputs) has nothing to set, like "0000".
        if (value.size() != 4 || !isUpperHex(value.toLatin1()) || value == QLatin1String("0000")) {
            continue;
        }
        writes.append({hexByte(0x00 + k - 1), value.mid(0, 2)});
        writes.append({hexByte(0x80 + k - 1), value.mid(2, 2)});
    }
    return writes;
}

// Each wire has two point addresses, 2n − 1 and 2n: wire 3 sends its first half to point 5 and its
// second half to point 6. The first half starts with the character '0' + length, where length
// comes from the first two characters of TESTI_RISERVA2 ("05" gives '5'). The first half is sent
// even when its text is empty.
QList<QByteArray> displayTextRecords(const TestoSeriale& text) {
    const QString address = text.TESTI_CODICE.left(4);
    const int point = 2 * static_cast<int>(numericValue(text.TESTI_NUMERO_FILO)) - 1;
    const auto length = static_cast<int>(numericValue(text.TESTI_RISERVA2.left(2)));
    const QString firstHalf = QChar(48 + length) + withoutControlCharacters(text.TESTI_RISERVA2.mid(2));
    const QString secondHalf = withoutControlCharacters(text.TESTI_RISERVA3);
    QList<QByteArray> records;
    records.append(textRecord(address, point, firstHalf));
    if (!secondHalf.isEmpty()) {
        records.append(textRecord(address, point + 1, secondHalf));
    }
    return records;
}

} // namespace quendel
