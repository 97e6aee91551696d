#include "links/link_writer.h"

#include "common/dialog_service.h"
#include "common/state/program_state.h"
#include "common/state/state_draft.h"
#include "links/link_editor_rules.h"
#include "links/pending_link.h"
#include "links/user_point_list.h"
#include "store/link_encoding.h"
#include "store/link_reader.h"
#include "store/link_store.h"
#include "store/project_database.h"
#include "store/reference_value_link.h"
#include "store/web_bridge_channels.h"
#include "texts/interface_texts.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace quendel {

namespace {

const QString noMessageText = QStringLiteral("Non hai selezionato nessun messaggio  ");
const QString nuovo = QStringLiteral("NUOVO");
const QString esisteGia = QStringLiteral("ESISTE_GIA");
const QString imposta = QStringLiteral("IMPOSTA");

// A bridge source (its key chiaveWebBridge plus the channel proposed) takes the channel the advanced
// options leave in CANALE_LIBERO: the one proposed, or the one typed over it in service mode.

// One step of the plan that the questions produce and the transaction then carries out.
struct Step {
    // DeleteLink takes a stored link whole (a reference-value link with its source's rows).
    enum class Kind { DeleteLink, Append, NameBridgeChannel };
    Kind kind = Kind::Append;
    qint64 id = 0;
    LinkCorrente row;
    int channel = 0;
};

void setChar(QString& text, int position, QChar value) {
    while (text.size() < position) {
        text.append(u'0');
    }
    text[position - 1] = value;
}

// The rows of one store, planned while asking and written afterwards.
class Writer {
public:
    Writer(ProgramState& state, ProjectDatabase& database, DialogService& dialogs, const InterfaceTexts& texts,
           const StoreRequest& request)
        : state_(state), database_(database), dialogs_(dialogs), texts_(texts), request_(request) {}

    StoreOutcome store() {
        LinkCorrente& link = this->link();
        if (request_.blink) {
            encodeBlink(*request_.blink, link);
        }
        composeMainRow(link, options(), request_.retriggerable);
        if (request_.gruppo) {
            MEMORIZZA_GRUPPO();
        } else if (request_.messaggi) {
            if (request_.selectedMessages.isEmpty()) {
                dialogs_.message(noMessageText, attenzioneTitle);
                return StoreOutcome::NoMessageSelected;
            }
            SCRIVI_COLLEGAMENTO_MESSAGGI();
        } else {
            SCEGLI_SCRITTURA_COLLEGAMENTO();
        }
        const bool namesPoint = std::any_of(plan_.cbegin(), plan_.cend(), [](const Step& step) {
            return step.kind == Step::Kind::NameBridgeChannel;
        });
        commit();
        return namesPoint ? StoreOutcome::DoneNamingPoint : StoreOutcome::Done;
    }

private:
    LinkCorrente& link() { return state_.link.LINK_CORRENTE; }
    PendingLinkState& options() { return state_.pendingLink; }

    void commit() {
        if (plan_.isEmpty()) {
            return;
        }
        const LinkCorrente working = link();
        const qint64 idLink = state_.link.ID_LINK;
        LinkStore store(database_, state_);
        database_.transaction([&] {
            for (const Step& step : std::as_const(plan_)) {
                switch (step.kind) {
                case Step::Kind::DeleteLink:
                    deleteWholeLink(database_, step.id);
                    break;
                case Step::Kind::Append:
                    state_.link.LINK_CORRENTE = step.row;
                    store.AGGIUNGI_LINK();
                    break;
                case Step::Kind::NameBridgeChannel:
                    MODIFICA_TWB(database_, step.channel);
                    break;
                }
            }
        });
        link() = working;
        state_.link.ID_LINK = idLink;
    }

    void append() { plan_.append(Step{Step::Kind::Append, 0, link(), 0}); }
    // The stored link whose main row is `id` is replaced: all its rows go.
    void replace(qint64 id) { plan_.append(Step{Step::Kind::DeleteLink, id, {}, 0}); }

    // CERCA_LINK_E for the pair the pending link names: "NUOVO", "ESISTE_GIA" or "IMPOSTA".
    QString findPair() {
        LinkReader(database_, state_).CERCA_LINK_E();
        return state_.link.ESITO_LINK;
    }

    bool overwriteAgreed() {
        return dialogs_.message(texts_.text(297), texts_.text(298), DialogService::Buttons::YesNo) ==
               DialogService::Answer::Yes;
    }

    void showIncongruence(int entry) { dialogs_.message(texts_.text(entry), texts_.text(216)); }

    void SCEGLI_SCRITTURA_COLLEGAMENTO() {
        switch (options().TIPO_PAGINA_AVANZATE) {
        case 1:
        case 2:
        case 10:
        case 20:
        case 22:
            SCRIVI_COLLEGAMENTO_NORMALE();
            break;
        case 4:
        case 8:
            setChar(link().LINK_MODO, modo_char::retrigger, u'0');
            SCRIVI_COLLEGAMENTO_NORMALE();
            break;
        case 3:
        case 5:
        case 9:
        case 21:
            SCRIVI_VALORE_RIFERIMENTO();
            break;
        case 6:
            SCRIVI_COLLEGAMENTO_LUCE(3);
            break;
        case 7:
            SCRIVI_COLLEGAMENTO_LUCE(1);
            break;
        default:
            break;
        }
    }

    void SCRIVI_COLLEGAMENTO_NORMALE() {
        AGGIUNGI_COLLEGAMENTO_VERIFICATO();
        AGGIUNGI_SECONDA_PAGINA();
    }

    void AGGIUNGI_COLLEGAMENTO_VERIFICATO() {
        skipped_ = false;
        const QString found = findPair();
        if (found == nuovo) {
            link().LINK_NOTE.clear();
            append();
        } else if (found == esisteGia) {
            if (overwriteAgreed()) {
                replace(state_.link.ID_LINK);
                link().LINK_NOTE.clear();
                append();
            } else {
                skipped_ = true;
            }
        } else if (found == imposta) {
            showIncongruence(224);
            skipped_ = true;
        }
        options().COLLEGAMENTO_SALVATO = salvaCollegamento(link());
    }

    void AGGIUNGI_SECONDA_PAGINA() {
        LinkCorrente& l = link();
        const QString dato13 = l.LINK_DATO13;
        for (QString* field :
             {&l.LINK_ID_RX, &l.LINK_NUMERO_USCITA, &l.LINK_NICK_RICEVENTE, &l.LINK_ID_TX, &l.LINK_NUMERO_INGRESSO,
              &l.LINK_NICK_TRASMITTENTE, &l.LINK_OPZIONE, &l.LINK_TEMPO_ON1, &l.LINK_TEMPO_ON2, &l.LINK_MODO,
              &l.LINK_ON, &l.LINK_OFF, &l.LINK_TEMPO_OFF1, &l.LINK_TEMPO_OFF2, &l.LINK_AND, &l.LINK_MINUTO,
              &l.LINK_ORA, &l.LINK_GIORNO, &l.LINK_SETTIMANA}) {
            field->clear();
        }
        l.LINK_DATO13 = dato13;
        l.LINK_NOTE = notaSecondaPagina;
        if (!skipped_) {
            append();
        }
        l.LINK_NOTE.clear();
        l.LINK_MINUTO.clear();
        l.LINK_ORA.clear();
        l.LINK_GIORNO.clear();
        l.LINK_SETTIMANA.clear();
    }

    // The parameter row of channel k, made from the channel's main row in the pending link.
    void prepareSecondRow(int k, const QString& analogLetters) {
        LinkCorrente& l = link();
        const QStringList& p = l.PARAMETRI_EFFETTO;
        const auto value = [&](int field) { return p.value(9 * k + field); };
        l.LINK_NUMERO_USCITA = QString::number(l.LINK_NUMERO_USCITA.toInt() + 8);
        l.LINK_NUMERO_INGRESSO = QString::number(l.LINK_NUMERO_INGRESSO.toInt() + command_number::secondRowOffset);
        l.LINK_ID_TX = l.LINK_ID_TX.left(6) + u'/' + l.LINK_NUMERO_INGRESSO;
        l.LINK_NICK_TRASMITTENTE = nickSecondaRiga;
        l.LINK_OPZIONE = QStringLiteral("+");
        l.LINK_ON = value(0);
        l.LINK_OFF = value(1);
        l.LINK_TEMPO_OFF2 = value(2);
        l.LINK_TEMPO_OFF1 = value(3);
        l.LINK_TEMPO_ON2 = value(4);
        l.LINK_TEMPO_ON1 = value(5);
        l.LINK_MINUTO = value(6);
        QString modo = QStringLiteral("00000000");
        if (value(7) == u"SI") {
            setChar(modo, 2, u'1');
        }
        if (value(8) == u"SI") {
            setChar(modo, 8, u'1');
        }
        if (analogLetters.split(u',').contains(options().LETTERA_MODO_COMANDO)) {
            setChar(modo, 7, u'1');
        }
        l.LINK_MODO = modo;
        l.LINK_NOTE.clear();
    }

    void AGGIUNGI_SECONDA_RIGA() {
        LinkCorrente& l = link();
        l.LINK_GIORNO.clear();
        l.LINK_SETTIMANA.clear();
        if (!skipped_) {
            append();
        }
        l.LINK_NOTE.clear();
        l.LINK_MINUTO.clear();
        l.LINK_ORA.clear();
    }

    // The user side of the pending link from a `nick` row.
    void takeUserSide(const NickRow& row) {
        LinkCorrente& l = link();
        l.LINK_NUMERO_USCITA = row.numero_filo;
        l.LINK_NICK_RICEVENTE = row.nick;
        l.LINK_NUMERICO_RICEVENTE = row.nick_numerico;
        l.LINK_ID_RX = row.codice + u'/' + row.numero_filo;
        state_.link.TIPO_UTILIZZATORE = row.tipologia;
    }

    // SCRIVI_COLLEGAMENTO_RGB (three channels on consecutive rows) and SCRIVI_COLLEGAMENTO_DIMMER
    // (one). The channels of an RGB link are one link: asked about once, written all or not at all,
    // so that its rows keep their places (parameter rows at ID + 1, + 3, + 5).
    void SCRIVI_COLLEGAMENTO_LUCE(int channels) {
        const bool rgb = channels == 3;
        const qint64 first = state_.link.ID_UTILIZZATORE.toLongLong();
        QList<NickRow> rows;
        if (rgb) {
            for (int k = 0; k < channels; ++k) {
                const std::optional<NickRow> row = nickRow(database_, first + k);
                if (!row) {
                    dialogs_.message(texts_.text(230), texts_.text(229));
                    return;
                }
                rows.append(*row);
            }
        }
        const LinkCorrente mainRow = link();
        QList<qint64> existing;
        for (int k = 0; k < channels; ++k) {
            if (rgb) {
                takeUserSide(rows.at(k));
            }
            const QString found = findPair();
            if (found == imposta) {
                link() = mainRow;
                showIncongruence(224);
                return;
            }
            if (found == esisteGia) {
                existing.append(state_.link.ID_LINK);
            }
        }
        link() = mainRow;
        if (!existing.isEmpty() && !overwriteAgreed()) {
            skipped_ = true;
            options().COLLEGAMENTO_SALVATO = salvaCollegamento(link());
            return;
        }
        for (qint64 id : std::as_const(existing)) {
            replace(id);
        }
        skipped_ = false;
        const int chosenInput = link().LINK_NUMERO_INGRESSO.toInt();
        const QStringList events{state_.link.EVENTI_CANALE_ROSSO, state_.link.EVENTI_CANALE_VERDE,
                                 state_.link.EVENTI_CANALE_BLU};
        for (int k = 0; k < channels; ++k) {
            LinkCorrente& l = link();
            const QChar eventFlag = events.at(k) == u"EVENTI" ? u'1' : u'0';
            setChar(l.LINK_MODO, modo_char::eventOn, eventFlag);
            setChar(l.LINK_MODO, modo_char::eventOff, eventFlag);
            if (rgb && request_.COMANDO_DI_RGB == u"DI_RGB") {
                l.LINK_NUMERO_INGRESSO = QString::number(chosenInput - 2 + k);
            }
            l.LINK_NOTE.clear();
            append();
            options().COLLEGAMENTO_SALVATO = salvaCollegamento(l);
            prepareSecondRow(k, rgb ? QStringLiteral("A,V") : QStringLiteral("A,V,K"));
            AGGIUNGI_SECONDA_RIGA();
            if (rgb && k + 1 < channels) {
                RIPRISTINA_COLLEGAMENTO_SALVATO(link(), options().COLLEGAMENTO_SALVATO);
                takeUserSide(rows.at(k + 1));
            }
        }
    }

    void SCRIVI_VALORE_RIFERIMENTO() {
        const PendingLinkState& o = options();
        const double source = o.SORGENTE_ANALOGICA;
        const bool bridge = source >= chiaveWebBridge;
        std::optional<NickRow> sourceRow;
        if (bridge && o.CANALE_LIBERO >= 1 && o.CANALE_LIBERO <= canaliWebBridge) {
            NickRow bridgeRow;
            bridgeRow.codice = codiceWebBridge;
            bridgeRow.numero_filo = QString::number(o.CANALE_LIBERO);
            bridgeRow.nick = nickWebBridge;
            bridgeRow.nick_numerico = QStringLiteral("0");
            sourceRow = bridgeRow;
        } else if (!bridge && source > 0) {
            sourceRow = nickRow(database_, static_cast<qint64>(source));
        }
        if (!sourceRow) {
            showIncongruence(223);
            return;
        }
        const QString sourceTx = sourceRow->codice + u'/' + sourceRow->numero_filo;
        if (sourceOfAnotherLink(sourceTx)) {
            showIncongruence(224);
            return;
        }
        LinkCorrente& l = link();
        const QString output = QString::number(l.LINK_NUMERO_USCITA.toInt());
        setChar(l.LINK_MODO, modo_char::comparedValue, u'1');
        l.LINK_ON = output;
        l.LINK_OFF = QStringLiteral("0");
        AGGIUNGI_COLLEGAMENTO_VERIFICATO();
        AGGIUNGI_SECONDA_PAGINA();

        restoreUserSide(l, o.COLLEGAMENTO_SALVATO);
        l.LINK_MODO = QStringLiteral("00000000X");
        setChar(l.LINK_MODO, modo_char::comparedValue, u'1');
        l.LINK_ON = QStringLiteral("0");
        l.LINK_OFF = output;
        l.LINK_NUMERO_INGRESSO = sourceRow->numero_filo;
        l.LINK_NICK_TRASMITTENTE = sourceRow->nick;
        l.LINK_NUMERICO_TRASMITTENTE = sourceRow->nick_numerico;
        l.LINK_OPZIONE = QStringLiteral("a");
        l.LINK_ID_TX = sourceTx;
        l.LINK_NOTE = notaValoreRiferimento;

        // No other link holds a row of this pair (sourceOfAnotherLink()): the pair is new, or it is the
        // link's own reference row, which goes with the link it replaces.
        if (!skipped_) {
            append();
        }
        AGGIUNGI_SECONDA_PAGINA();
        // The channel the link stores is named as used; none is when the link is not written.
        if (bridge && !skipped_) {
            plan_.append(Step{Step::Kind::NameBridgeChannel, 0, {}, o.CANALE_LIBERO});
        }
    }

    // Whether another link than the one stored already has a row of the pair user point / `sourceTx`:
    // the user point takes its value from that source through another link (its reference row), or the
    // source commands the user point through a link of its own (its main row). Either link would lose
    // rows if this one were written, so the link is refused.
    bool sourceOfAnotherLink(const QString& sourceTx) {
        const LinkCorrente& l = link();
        const QueryResult rows = database_.query(
            QStringLiteral("SELECT ID FROM associazioni WHERE identificativoRX = ? AND identificativoTX = ?"),
            {l.LINK_ID_RX, sourceTx});
        const std::optional<qint64> main = mainRowOfPair(database_, l.LINK_ID_RX, l.LINK_ID_TX);
        const std::optional<OwnReferenceRow> own = main ? ownReferenceRow(database_, *main) : std::nullopt;
        for (const ResultRow row : rows) {
            if (!own || row.integer(QStringLiteral("ID")) != own->id) {
                return true;
            }
        }
        return false;
    }

    void SCRIVI_COLLEGAMENTO_MESSAGGI() {
        QString mask(96, u'0');
        for (int message : request_.selectedMessages) {
            if (message >= 1 && message <= 96) {
                mask[96 - message] = u'1';
            }
        }
        LinkCorrente& l = link();
        const PendingLinkState& o = options();
        QString modo = QStringLiteral("00000000") + l.LINK_MODO.mid(8);
        if (o.INVERTITO == u"1") {
            setChar(modo, 1, u'1');
        }
        if (o.SOLO_SPEGNE == u"SI") {
            setChar(modo, 2, u'1');
        }
        if (o.SOLO_ACCENDE == u"SI") {
            setChar(modo, 3, u'1');
        }
        l.LINK_MODO = modo;
        l.MASCHERA_MESSAGGI = mask;
        writeMessageMask(l, mask);
        AGGIUNGI_COLLEGAMENTO_VERIFICATO();
        AGGIUNGI_SECONDA_PAGINA();
        l.MASCHERA_MESSAGGI = QString(96, u'0');
    }

    void MEMORIZZA_GRUPPO() {
        const std::optional<QList<qint64>> keys = parseGroupString(request_.STRINGA_GRUPPO);
        if (!keys) {
            dialogs_.message(texts_.text(230), texts_.text(229));
            return;
        }
        // Each member is stored once, however often the text names its point.
        QSet<qint64> stored;
        for (qint64 key : *keys) {
            const qint64 row = memberRow(key);
            if (!stored.contains(row)) {
                stored.insert(row);
                MEMORIZZA_ELEMENTO_GRUPPO(row);
            }
        }
    }

    // The `nick` row a group item names: its key without the bands of the user list.
    static qint64 memberRow(qint64 key) {
        qint64 n = key;
        while (n > 100000) {
            n -= 100000;
        }
        return n;
    }

    void MEMORIZZA_ELEMENTO_GRUPPO(qint64 n) {
        const std::optional<NickRow> row = nickRow(database_, n);
        const bool refused =
            !row || !isUserPointKind(row->tipologia) || link().LINK_NICK_TRASMITTENTE == row->nick ||
            ((request_.TIPO_COMANDO == u"ALMENO1" || request_.TIPO_COMANDO == u"TUTTI") &&
             request_.CODICE_COMANDO.compare(row->codice, Qt::CaseInsensitive) == 0 &&
             outputInOwnAggregation(database_, row->codice, row->numero_filo));
        if (refused) {
            dialogs_.message(texts_.text(230), texts_.text(229));
            return;
        }
        state_.link.ID_UTILIZZATORE = QString::number(n);
        takeUserSide(*row);
        SCEGLI_SCRITTURA_COLLEGAMENTO();
        restoreCommandSide(link(), options().COLLEGAMENTO_SALVATO);
    }

    ProgramState& state_;
    ProjectDatabase& database_;
    DialogService& dialogs_;
    const InterfaceTexts& texts_;
    const StoreRequest& request_;
    QList<Step> plan_;
    // SCRITTURA_SALTATA: the main row just offered is not written, nor its follow-on rows.
    bool skipped_ = false;
};

} // namespace

std::optional<QList<qint64>> parseGroupString(const QString& group) {
    static const QRegularExpression whole(QStringLiteral("^(\\((\\d{1,9})\\))+$"));
    static const QRegularExpression item(QStringLiteral("\\((\\d{1,9})\\)"));
    if (!whole.match(group).hasMatch()) {
        return std::nullopt;
    }
    QList<qint64> keys;
    for (auto it = item.globalMatch(group); it.hasNext();) {
        keys.append(it.next().captured(1).toLongLong());
    }
    return keys;
}

StoreOutcome MEMORIZZA_COLLEGAMENTO(ProgramState& state, ProjectDatabase& database, DialogService& dialogs,
                                    const InterfaceTexts& texts, const StoreRequest& request) {
    // The link is composed and written on a draft of the state. A store that the project refuses (a
    // full disk, say), or that stops before writing, leaves the pending link, the results of the
    // searches and every other word of the state as they were: storing again composes the same link
    // from the start.
    StateDraft draft(state);
    const StoreOutcome outcome = Writer(draft.state(), database, dialogs, texts, request).store();
    if (outcome != StoreOutcome::NoMessageSelected) {
        draft.commit();
    }
    return outcome;
}

} // namespace quendel
