/*
 * Encodes link rows into the fixed hexadecimal records that receiving modules store, and collects
 * the light regulators met on the way. LEGGIprossimoLINK rereads one row by ID and hands it to
 * programmingRecord. programmingRecord fills the command number, the module code and the record,
 * and may add a regulator to the run's ElencoRegolatori. The same ElencoRegolatori has to be
 * passed for every link of a run, so that each regulator name is listed once.
 */
#include "store/link_programming_record.h"

#include "common/conversions.h"
#include "common/text_number.h"
#include "store/link_encoding.h"
#include "store/link_levels.h"
#include "store/link_list.h"
#include "store/project_database.h"

namespace quendel {
namespace {

bool isVideoDoorPhonePage(const QString& code) {
    return code == u"FFF123" || code == u"FFF223" || code == u"FFF323";
}

} // namespace

QString FORMATO_PROGRAMMAZIONE_LINK(const RecordAssociazione& link) {
    if (link.identificativoRX.isEmpty()) {
        return {};
    }
    const QString receiver = link.identificativoRX.left(6);
    // Characters 5-6 of the receiver select the display-module case, which changes how the AND
    // field is encoded.
    const bool displayModule = receiver.mid(4, 2) == u"1E";

    QString calendar = CONVERTI_DEC_HEX(minutoInUnitaModulo(link.minuto)) + CONVERTI_DEC_HEX(link.ora) +
                       CONVERTI_DEC_HEX(link.giorno);
    // A nonzero dato13 replaces the three calendar fields with the switch-off time, except on
    // second-row records.
    if (link.nick_trasmittente != nickSecondaRiga && numericValue(link.dato13) != 0) {
        // Switch-off time: low part, high part, then the marker "80". A tenths mark "D" is not sent.
        calendar = CONVERTI_DEC_HEX(link.dato13.mid(3, 3)) + CONVERTI_DEC_HEX(link.dato13.mid(0, 3)) +
                   QStringLiteral("80");
    }

    QString record;
    record.reserve(35);
    // All three video door-phone page codes send one shared address.
    record += isVideoDoorPhonePage(receiver) ? QStringLiteral("FFF0") : link.identificativoRX.left(4);
    record += CONVERTI_DEC_HEX(link.numero_ingresso);
    record += CONVERTI_DEC_BASE36(link.numero_uscita);
    record += link.identificativoTX.left(4);
    record += CONVERTI_DEC_HEX(link.tempo_on1);
    record += CONVERTI_DEC_HEX(link.tempo_on2);
    record += CONVERTI_DEC_HEX(link.tempo_off1);
    record += CONVERTI_DEC_HEX(link.tempo_off2);
    record += CONVERTI_BIN_HEX(link.modo_);
    // AND flags: flag k is output k (bit k - 1); a display module's links carry a message mask instead.
    record += displayModule ? CONVERTI_BIN_HEX(link.and_) : CONVERTI_BIN_HEX_INVERSO(link.and_);
    record += CONVERTI_DEC_HEX(livelloInUnitaModulo(link.on_));
    record += CONVERTI_DEC_HEX(livelloInUnitaModulo(link.off_));
    record += calendar;
    record += CONVERTI_BIN_HEX(link.settimana);
    return record;
}

bool ElencoRegolatori::contains(const QString& nick) const {
    return names_.contains(nick);
}

bool ElencoRegolatori::add(const RegolatoreLuce& regulator) {
    // Duplicates are decided by name only: a second entry with the same nick but another key is
    // dropped.
    if (contains(regulator.nick)) {
        return false;
    }
    names_.insert(regulator.nick);
    entries_.append(regulator);
    return true;
}

QString ElencoRegolatori::text() const {
    QString text;
    for (const RegolatoreLuce& entry : entries_) {
        text += u'-' + entry.nick + u'-';
    }
    return text;
}

RecordLinkProgrammazione programmingRecord(const RecordAssociazione& link, ElencoRegolatori& regolatori) {
    RecordLinkProgrammazione result;
    result.trovato = true;
    result.NUMERO_INGRESSO_HEX = CONVERTI_DEC_HEX(link.numero_ingresso);
    // Second-row records are skipped, so only the main row of a light-sensor command point can
    // list it.
    if (link.identificativoTX.mid(4, 4) == u"19/1" && link.nick_trasmittente != nickSecondaRiga) {
        const RegolatoreLuce regulator{link.nick_trasmittente,
                                       (QStringLiteral("1") + link.identificativoTX.left(6)).toLongLong(nullptr, 16)};
        if (regolatori.add(regulator)) {
            // nuovoRegolatore is set only when the list grows, so the window updates only for new
            // names.
            result.nuovoRegolatore = regulator;
        }
    }
    result.CODICE_MODULO = link.identificativoRX.left(6);
    result.RECORD_PROGRAMMAZIONE = FORMATO_PROGRAMMAZIONE_LINK(link);
    return result;
}

RecordLinkProgrammazione LEGGIprossimoLINK(const ProjectDatabase& database, qint64 linkId, ElencoRegolatori& regolatori) {
    const std::optional<RecordAssociazione> link = linkRowWithId(database, linkId);
    if (!link) {
        return {};
    }
    return programmingRecord(*link, regolatori);
}

} // namespace quendel
