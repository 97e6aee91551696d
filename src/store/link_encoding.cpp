/*
 * Implements the stored encodings of link rows: command numbers mapped to point rows, point
 * identifiers, the follow-on test, flag lookups, link times split into a high and a low part, and
 * the message mask spread over twelve link fields. encodeLinkTime and splitDato13 produce
 * alto/basso pairs, which joinDato13 and linkTimeValue recombine. writeMessageMask and
 * readMessageMask walk the same field order, one to spread the mask and the other to rebuild it.
 */
#include "store/link_encoding.h"

#include "common/conversions.h"
#include "common/state/link_state.h"
#include "common/text_number.h"
#include "store/record_associazione.h"

#include <array>

namespace quendel {

int commandPointRow(int commandNumber) {
    using namespace command_number;
    if (commandNumber >= firstInput && commandNumber < firstHeldInput) {
        return commandNumber;
    }
    if (commandNumber >= firstHeldInput && commandNumber < firstOutputChange) {
        // Held inputs 9-16 map to rows 1-8; for example, 12 gives 4.
        return commandNumber - 8;
    }
    if (commandNumber >= firstOutputChange && commandNumber <= lastOutputChange) {
        // Output changes 17-24 map to rows 9-16; for example, 17 (output 1) gives 9. Numbers of 25
        // and up, and numbers below 1, fall through to 0.
        return commandNumber - 8;
    }
    return 0;
}

QString IDENTIFICATIVO_PUNTO(const QString& codice, qint64 numero) {
    return codice + u'/' + QString::number(numero);
}

std::optional<PointIdentifier> splitPointIdentifier(const QString& identifier) {
    const qsizetype slash = identifier.indexOf(u'/');
    if (slash < 0) {
        return std::nullopt;
    }
    // Only the first slash splits: "AB/3/4" gives codice "AB" and numero "3/4", and a trailing
    // slash gives an empty numero.
    return PointIdentifier{identifier.left(slash), identifier.mid(slash + 1)};
}

bool isFollowOnRow(const QString& identificativoRX, const QString& note, const QString& nick_trasmittente) {
    // Any one of four marks makes a follow-on row: no receiver, the second-page note, the bridge
    // nick or the second-row nick.
    return identificativoRX.isEmpty() || note == notaSecondaPagina || nick_trasmittente == nickWebBridge ||
           nick_trasmittente == nickSecondaRiga;
}

bool isFollowOnRow(const RecordAssociazione& row) {
    return isFollowOnRow(row.identificativoRX, row.note, row.nick_trasmittente);
}

bool flagAt(const QString& flags, int position) {
    // Positions outside the string, including 0, read as unset instead of failing in at().
    return position >= 1 && position <= flags.size() && flags.at(position - 1) == u'1';
}

bool generatesEvents(const QString& modo) {
    return flagAt(modo, modo_char::eventOn) && flagAt(modo, modo_char::eventOff);
}

QString withConsentPair(const QString& settimana, const QString& consent) {
    QString result = settimana;
    // Padding to 3 characters makes sure characters 2-3 exist; for example, "1" becomes "100"
    // before the pair replaces them.
    if (result.size() < settimana_char::consent + 1) {
        result = result.leftJustified(settimana_char::consent + 1, u'0');
    }
    // Only the first two characters of consent are used. A one-character consent replaces two
    // characters with one, so the result gets shorter.
    result.replace(settimana_char::consent - 1, 2, consent.left(2));
    return result;
}

TempoCollegamento encodeLinkTime(qint64 hours, qint64 minutes, qint64 seconds, qint64 tenths,
                                 const QString& tipoModulo) {
    const qint64 total = hours * 3600 + minutes * 60 + seconds;
    TempoCollegamento time;
    // Example: 1 min 5.3 s on type "25" gives total 65, so value 653, high 2 and low 141, that is
    // "2" and "141D". On another type the value is 65, giving "0" and "65".
    time.tenths = (tipoModulo == u"25" || tipoModulo == u"26") && total < 409;
    const qint64 value = time.tenths ? total * 10 + tenths : total;
    const qint64 high = value / 256;
    time.alto = QString::number(high);
    time.basso = QString::number(value - 256 * high) + (time.tenths ? QStringLiteral("D") : QString());
    return time;
}

qint64 linkTimeValue(const QString& alto, const QString& basso) {
    return static_cast<qint64>(numericValue(alto)) * 256 + static_cast<qint64>(numericValue(basso));
}

QString joinDato13(const QString& alto, const QString& basso) {
    return alto.rightJustified(3, u'0') + basso.rightJustified(3, u'0');
}

TempoCollegamento splitDato13(const QString& dato13) {
    TempoCollegamento time;
    time.alto = dato13.left(3);
    // mid(3, 4) keeps a trailing "D"; for example, "002141D" splits into "002" and "141D".
    time.basso = dato13.mid(3, 4);
    if (time.alto.isEmpty()) {
        time.alto = QStringLiteral("0");
    }
    if (time.basso.isEmpty()) {
        time.basso = QStringLiteral("0");
    }
    time.tenths = time.basso.endsWith(u'D');
    return time;
}

namespace {

// The fields that carry chunks 1-5 and 7-11 of a message mask, as decimal texts.
std::array<QString*, 10> convertedChunks(LinkCorrente& link) {
    // The order must match readMessageMask's concatenation: entries 0-4 take chunks 1-5 and
    // entries 5-9 take chunks 7-11.
    return {&link.LINK_NUMERO_USCITA, &link.LINK_TEMPO_ON1, &link.LINK_TEMPO_ON2, &link.LINK_TEMPO_OFF1,
            &link.LINK_TEMPO_OFF2,    &link.LINK_ON,        &link.LINK_OFF,       &link.LINK_MINUTO,
            &link.LINK_ORA,           &link.LINK_GIORNO};
}

QString chunk(const QString& mask, int index) {
    // Chunk 1 is characters 0-7 and chunk 12 is characters 88-95. A short mask gives short or
    // empty chunks.
    return mask.mid((index - 1) * 8, 8);
}

} // namespace

void writeMessageMask(LinkCorrente& link, const QString& mask) {
    const auto fields = convertedChunks(link);
    for (int j = 1; j <= 5; ++j) {
        *fields[j - 1] = CONVERTI_BIN_DEC(chunk(mask, j));
    }
    link.LINK_AND = chunk(mask, 6);
    // j - 2 skips chunk 6, which went to LINK_AND without conversion.
    for (int j = 7; j <= 11; ++j) {
        *fields[j - 2] = CONVERTI_BIN_DEC(chunk(mask, j));
    }
    link.LINK_SETTIMANA = chunk(mask, 12);
}

QString readMessageMask(const QString& numero_uscita, const LinkCorrente& link) {
    // The first chunk comes from the numero_uscita parameter, not from link.LINK_NUMERO_USCITA, so
    // the caller supplies the stored row's value.
    return CONVERTI_DEC_BIN(numero_uscita) + CONVERTI_DEC_BIN(link.LINK_TEMPO_ON1) +
           CONVERTI_DEC_BIN(link.LINK_TEMPO_ON2) + CONVERTI_DEC_BIN(link.LINK_TEMPO_OFF1) +
           CONVERTI_DEC_BIN(link.LINK_TEMPO_OFF2) + link.LINK_AND + CONVERTI_DEC_BIN(link.LINK_ON) +
           CONVERTI_DEC_BIN(link.LINK_OFF) + CONVERTI_DEC_BIN(link.LINK_MINUTO) + CONVERTI_DEC_BIN(link.LINK_ORA) +
           CONVERTI_DEC_BIN(link.LINK_GIORNO) + link.LINK_SETTIMANA;
}

} // namespace quendel
