#include "reports/clone_run.h"

#include "common/key_filters.h"
#include "common/own_texts.h"
#include "common/state/program_state.h"
#include "common/state/state_draft.h"
#include "common/text_number.h"
#include "reports/clone_bridge_channels.h"
#include "store/database_messages.h"
#include "store/link_encoding.h"
#include "store/link_store.h"
#include "store/module_lookups.h"
#include "store/module_store.h"
#include "store/project_database.h"
#include "texts/interface_texts.h"

namespace quendel {
namespace {

constexpr int maximumGroupName = 20;
const QString badgeReaderType = QStringLiteral("1A");

// A link end moved to the new code of its module when that module is cloned in this run. The end is
// looked up once, by the code it has in the sample.
QString remapped(const QString& end, const QHash<QString, QString>& newCodeOf) {
    const auto moved = newCodeOf.constFind(end.left(6));
    return moved == newCodeOf.cend() ? end : *moved + end.mid(6);
}

// A name with the run's suffix right after its text, before the blank an output's or a flag's name
// is stored with: inputs and outputs are tagged alike, and each keeps the form its editor stores, so
// that a save with no change rewrites nothing. A name cloned again keeps gaining tags: its own text
// is cut so that it never grows beyond what a sample may hold.
QString suffixed(const QString& name, const CloneTags& tags) {
    qsizetype end = name.size();
    while (end > 0 && name.at(end - 1) == u' ') {
        --end;
    }
    const QString trailing = name.mid(end);
    return name.left(qMin(end, longestClonedName - tags.SUFFISSO_CLONE.size() - trailing.size())) +
           tags.SUFFISSO_CLONE + trailing;
}

// A name of a cloned link with the run's suffix; words that mark special link rows stay as they are,
// so that the rows are still recognised.
QString tagged(const QString& name, const CloneTags& tags) {
    return isLinkMarkerWord(name) ? name : suffixed(name, tags);
}

// A module name with the run's prefix, cut in the same way.
QString prefixed(const QString& note, const CloneTags& tags) {
    return tags.PREFISSO_CLONE + note.left(longestClonedName - tags.PREFISSO_CLONE.size());
}

} // namespace

CloneOutcome CloneRun::CLONA_MODULI(const CloneSample& sample, const CloneRequest& request,
                                    const std::function<void(const QString&)>& moduleStarting) {
    CloneOutcome outcome;
    outcome.error = refusal(request);
    if (!outcome.error.isEmpty()) {
        return outcome;
    }
    const CloneTags tags = cloneTags(request.gruppo, request.numeroTesto);
    const QString numeroClone = QString::number(static_cast<qint64>(numericValue(request.numeroTesto)));
    try {
        // The run works on a draft of the state (the point table and the current link it fills for
        // each module and each link): a run the project refuses leaves them as they were.
        changingStateOnSuccess(state_, [&](ProgramState& draft) {
            CloneRun run(project_, draft, texts_);
            project_.transaction([&] {
                ModuleStore modules(project_, draft);
                ModuleLookups lookups(project_, draft);
                PointTable& table = draft.module.TABELLA_PUNTI_MODULO;
                QHash<QString, QString> newCodeOf;
                for (qsizetype k = 0; k < request.rows.size(); ++k) {
                    const QString& codice = request.rows.at(k).codice;
                    const QString codiceNuovo = request.newCodes.at(k).left(6);
                    if (moduleStarting) {
                        moduleStarting(codiceNuovo);
                    }
                    if (!run.COPIA_MODULO_IMPORTATO(sample, codice, codiceNuovo, tags, numeroClone)) {
                        outcome.skipped.append(codice);
                        continue;
                    }
                    lookups.LEGGI_N_PROGRESSIVO();
                    table.MODULO_NICK_NUMERICO = QString::number(draft.modules.ULTIMO_PROGRESSIVO + 1);
                    modules.AGGIUNGI_MODULO();
                    newCodeOf.insert(codice, codiceNuovo);
                    ++outcome.modulesAdded;
                }
                lookups.LEGGI_N_PROGRESSIVO();
                CloneBridgeChannels channels(project_, draft.modules.ULTIMO_PROGRESSIVO);
                outcome.linksAdded = run.COPIA_COLLEGAMENTI_IMPORTATI(sample, newCodeOf, tags, channels);
            });
        });
    } catch (const NoFreeBridgeChannel&) {
        CloneOutcome failed;
        failed.error = ownText(OwnText::CloneFailed, texts_.language()) + u'\n' +
                       ownText(OwnText::CloneNoFreeBridgeChannel, texts_.language());
        return failed;
    } catch (const DatabaseError& error) {
        CloneOutcome failed;
        failed.error = ownText(OwnText::CloneFailed, texts_.language()) + u'\n' +
                       databaseFailureReason(error, texts_.language());
        return failed;
    }
    outcome.done = true;
    return outcome;
}

QString CloneRun::refusal(const CloneRequest& request) const {
    if (request.rows.isEmpty() || request.rows.size() != request.newCodes.size()) {
        return ownText(OwnText::NothingToClone, texts_.language());
    }
    if (request.gruppo.isEmpty() || request.gruppo.size() > maximumGroupName ||
        filterInsertedText(KeyFilter::NameCharacters, request.gruppo) != request.gruppo) {
        return ownText(OwnText::CloneGroupNameInvalid, texts_.language()).arg(request.gruppo);
    }
    const QList<ProjectModule> projectModules = liveProjectModules(project_);
    if (!cloneNumberField.accepts(request.numeroTesto)) {
        return texts_.text(messageEntry(CloneNumberCheck::Missing));
    }
    const CloneNumberCheck number = checkCloneNumber(request.numeroTesto, projectModules);
    if (number != CloneNumberCheck::Free) {
        return texts_.text(messageEntry(number));
    }
    const bool testCheckCharacters = state_.serviceMode.CONTROLLO_CODICE != u"NO";
    QStringList accepted;
    for (qsizetype k = 0; k < request.rows.size(); ++k) {
        const QString& typed = request.newCodes.at(k);
        const NewCodeCheck check =
            checkNewCode(typed, request.rows.at(k).type(), testCheckCharacters, projectModules, accepted);
        if (check != NewCodeCheck::Accepted) {
            return texts_.text(messageEntry(check)) + QStringLiteral(" (") + typed + u')';
        }
        accepted.append(typed);
    }
    return {};
}

bool CloneRun::COPIA_MODULO_IMPORTATO(const CloneSample& sample, const QString& codice, const QString& codiceNuovo,
                                      const CloneTags& tags, const QString& numeroClone) {
    ModuleState& module = state_.module;
    module.RISERVA3_PRIMA_ATTIVA = QString();
    module.RISERVA3_ALTRE_ATTIVE = QString();
    const QList<PuntoModulo> points = sample.moduleRows(codice);
    if (points.isEmpty()) {
        module.ESITO_MODULO = QStringLiteral("NUOVO_MODULO");
        return false;
    }
    module.ESITO_MODULO = QStringLiteral("MODULO_ESISTENTE");
    PointTable& table = module.TABELLA_PUNTI_MODULO;
    table.ensureRows(points.size());
    table.NUMERO_RIGHE_MODULO = static_cast<int>(points.size());
    const bool badgeReader = codice.mid(4, 2) == badgeReaderType;
    for (qsizetype i = 1; i <= points.size(); ++i) {
        const PuntoModulo& point = points.at(i - 1);
        table.PUNTO_ID[i] = QString::number(point.ID);
        table.PUNTO_CODICE[i] = codiceNuovo;
        table.PUNTO_CAMPO[i] = point.campo;
        table.PUNTO_NUMERO_FILO[i] = point.numero_filo;
        table.PUNTO_NICK[i] = point.nick.isEmpty() ? point.nick : suffixed(point.nick, tags);
        table.PUNTO_NOTE[i] = prefixed(point.note, tags);
        table.PUNTO_MODO[i] = point.modo;
        table.PUNTO_TIPOLOGIA[i] = point.tipologia;
        table.PUNTO_CONNESSO[i] = point.connesso;
        table.PUNTO_RISERVA[i] = badgeReader ? numeroClone : point.riserva;
        table.PUNTO_RISERVA2[i] = point.riserva2;
        table.PUNTO_RISERVA3[i] = point.riserva3;
        table.PUNTO_RISERVA4[i] = point.riserva4;
        table.PUNTO_DATI_AGGIUNTIVI[i] = point.dati_aggiuntivi1;
        table.MODULO_NICK_NUMERICO = QString::number(point.nick_numerico);
    }
    return true;
}

int CloneRun::COPIA_COLLEGAMENTI_IMPORTATI(const CloneSample& sample, const QHash<QString, QString>& newCodeOf,
                                           const CloneTags& tags, CloneBridgeChannels& channels) {
    LinkStore links(project_, state_);
    LinkState& state = state_.link;
    LinkCorrente& link = state.LINK_CORRENTE;
    const QList<RecordAssociazione> rows = sample.linkRows();
    for (const RecordAssociazione& row : rows) {
        state.ID_LINK = row.ID;
        state.ON_PRECEDENTE = row.on_;
        state.OFF_PRECEDENTE = row.off_;
        // Follow-on rows have no receiving end: they keep their ends and names as they are.
        const bool mainRow = !row.identificativoRX.left(6).isEmpty();
        link.LINK_ID_RX = mainRow ? remapped(row.identificativoRX, newCodeOf) : row.identificativoRX;
        link.LINK_ID_TX = mainRow ? remapped(row.identificativoTX, newCodeOf) : row.identificativoTX;
        link.LINK_NICK_RICEVENTE = mainRow ? tagged(row.nick_ricevente, tags) : row.nick_ricevente;
        link.LINK_NICK_TRASMITTENTE = mainRow ? tagged(row.nick_trasmittente, tags) : row.nick_trasmittente;
        link.LINK_NUMERO_USCITA = row.numero_uscita;
        link.LINK_NUMERO_INGRESSO = row.numero_ingresso;
        link.LINK_OPZIONE = row.opzione;
        link.LINK_TEMPO_ON1 = row.tempo_on1;
        link.LINK_TEMPO_ON2 = row.tempo_on2;
        link.LINK_MODO = row.modo_;
        link.LINK_ON = row.on_;
        link.LINK_OFF = row.off_;
        link.LINK_NOTE = row.note;
        link.LINK_TEMPO_OFF1 = row.tempo_off1;
        link.LINK_TEMPO_OFF2 = row.tempo_off2;
        link.LINK_AND = row.and_;
        link.LINK_MINUTO = row.minuto;
        link.LINK_ORA = row.ora;
        link.LINK_GIORNO = row.giorno;
        link.LINK_SETTIMANA = row.settimana;
        link.LINK_DATO13 = row.dato13;
        if (row.nick_trasmittente == nickWebBridge) {
            // A bridge link takes a channel no link of the project uses.
            link.LINK_NUMERO_INGRESSO = channels.channelFor(row.numero_ingresso);
            link.LINK_ID_TX = codiceWebBridge + u'/' + link.LINK_NUMERO_INGRESSO;
        }
        links.AGGIUNGI_LINK();
    }
    return static_cast<int>(rows.size());
}

} // namespace quendel
