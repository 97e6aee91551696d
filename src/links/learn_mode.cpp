/*
 * Takes the learn mode from a received frame to a chosen command point. The constructor registers
 * two receiver listeners. A pressed-button frame goes to GESTISCI_TASTO_PREMUTO, which either
 * shows a module already in the project or sends an identify request and starts the timeout. The
 * answer goes to GESTISCI_RISPOSTA_MODULO, which takes it only when it comes from the address kept
 * in INDIRIZZO_TASTO_PREMUTO. The wait is shared with the rest of the program through
 * ATTESA_NUOVO_MODULO, and expire ends it.
 */
#include "links/learn_mode.h"

#include "bus/bus_link.h"
#include "bus/frame.h"
#include "bus/serial_receiver.h"
#include "common/state/program_state.h"
#include "store/module_lookups.h"

#include <QTimer>

namespace quendel {

namespace {

// A received frame the learn mode may take: its checksum right, its address and first parameter
// hexadecimal.
bool usableFrame(const QByteArray& frame) {
    // The address is frame bytes 4 to 7 and the input number is bytes 8 and 9.
    return frame.size() >= shortFrameLength && hasRightChecksum(frame) && isUpperHex(frame.mid(4, 4)) &&
           isUpperHex(frame.mid(8, 2));
}

} // namespace

LearnMode::LearnMode(ProgramState& state, const ProjectDatabase& database, BusLink& link, LearnModeHooks hooks,
                     QObject* parent)
    : QObject(parent), state_(state), database_(database), link_(link), hooks_(std::move(hooks)) {
    // The timer is single-shot, and its expiry runs expire, which puts ATTESA_NUOVO_MODULO back to
    // "NO".
    timeout_ = new QTimer(this);
    timeout_->setSingleShot(true);
    timeout_->setInterval(identifyTimeoutMs);
    connect(timeout_, &QTimer::timeout, this, &LearnMode::expire);
    link_.receiver().setListener(FrameListener::LearnMode, this, [this] { GESTISCI_TASTO_PREMUTO(); });
    link_.receiver().setListener(FrameListener::NewModuleOffer, this, [this] { GESTISCI_RISPOSTA_MODULO(); });
}

LearnMode::~LearnMode() {
    // Leaves ATTESA_NUOVO_MODULO at "NO", so no answer is waited for once this object is gone.
    expire();
}

void LearnMode::expire() {
    timeout_->stop();
    state_.bus.ATTESA_NUOVO_MODULO = QStringLiteral("NO");
}

void LearnMode::arm() {
    expire();
    state_.bus.AUTOSELEZIONE = QStringLiteral("N0");
    link_.deliverPending();
    state_.bus.AUTOSELEZIONE = QStringLiteral("SI");
}

void LearnMode::disarm() {
    expire();
    state_.bus.AUTOSELEZIONE = QStringLiteral("N0");
}

bool LearnMode::mayChangeCommandPoint() const {
    return !hooks_.mayChangeCommandPoint || hooks_.mayChangeCommandPoint();
}

void LearnMode::setIdentifyTimeoutMs(int ms) {
    timeout_->setInterval(ms);
}

void LearnMode::GESTISCI_TASTO_PREMUTO() {
    // A damaged frame is passed over: the learn mode waits for the next one.
    const QByteArray frame = state_.bus.TRAMA_RICEVUTA;
    if (!usableFrame(frame)) {
        return;
    }
    // untick runs for every usable frame, including the ones refused just below, so a single frame
    // ends the learn mode.
    state_.modules.CODICE_TROVATO.clear();
    hooks_.untick();
    // The input is read as hexadecimal: "0A" gives 10, which is above 8 and is refused.
    const int input = frame.mid(8, 2).toInt(nullptr, 16);
    if (input > 8 || !mayChangeCommandPoint()) {
        return;
    }
    const QString address = QString::fromLatin1(frame.mid(4, 4));
    state_.bus.INDIRIZZO_TASTO_PREMUTO = address;
    ModuleLookups lookups(database_, state_);
    lookups.LEGGI_INFORMAZIONE(address, QString::number(input));
    // The identity has the form "CCCCCC/n". When the input has no name yet, the module editor
    // opens and the lookup is repeated to read the name given there.
    if (state_.module.ESITO_MODULO == u"MODULO_ESISTENTE") {
        const QString identity = state_.modules.CODICE_TROVATO + u'/' + QString::number(input);
        hooks_.showCommandPoint(identity, identity);
        if (state_.modules.NICK_TROVATO.isEmpty()) {
            hooks_.openKnownModule();
            lookups.LEGGI_INFORMAZIONE(address, QString::number(input));
            if (state_.module.ESITO_MODULO != u"MODULO_ESISTENTE" || state_.modules.NICK_TROVATO.isEmpty()) {
                return;
            }
        }
        hooks_.chooseCommand(state_.modules.NICK_TROVATO);
        return;
    }
    if (address == u"0000") {
        return;
    }
    state_.bus.INGRESSO_TASTO_PREMUTO = QString::number(input);
    link_.write(wrapFrame(SystemFrame::keepAlive, WireWrapping::NulOnly));
    // CALCOLA_CHECKSUM_FRAME runs between building TRAMA_DA_INVIARE and writing it, so the final
    // write sends whatever it leaves there.
    state_.bus.TRAMA_DA_INVIARE = "[A" + address.toLatin1() + "0000]";
    link_.CALCOLA_CHECKSUM_FRAME();
    hooks_.untick();
    // The wait flag and the timer are set before the request is written, so an answer that arrives
    // at once is already awaited.
    state_.bus.ATTESA_NUOVO_MODULO = QStringLiteral("SI");
    timeout_->start();
    link_.write(state_.bus.TRAMA_DA_INVIARE);
}

void LearnMode::GESTISCI_RISPOSTA_MODULO() {
    const QByteArray frame = state_.bus.TRAMA_RICEVUTA;
    // Accepted only when bytes 4 to 9 are the pressed address followed by identifyAnswerMarker and
    // bytes 10 and 11 are hexadecimal.
    if (!usableFrame(frame) ||
        frame.mid(4, 6) != state_.bus.INDIRIZZO_TASTO_PREMUTO.toLatin1() + identifyAnswerMarker ||
        !isUpperHex(frame.mid(10, 2))) {
        return;
    }
    // The wait ends before the user is asked, so a refusal also stops the timer.
    expire();
    if (!mayChangeCommandPoint()) {
        return;
    }
    // The code is the four address characters followed by the two answered characters; its last
    // two characters are TIPO_CODICE_MODULO.
    const QString code = QString::fromLatin1(frame.mid(4, 4) + frame.mid(10, 2));
    state_.module.CODICE_MODULO = code;
    state_.moduleEntry.TIPO_CODICE_MODULO = code.mid(4, 2);
    state_.moduleEditor.ATTESA_CHIUSURA_EDITOR = QStringLiteral("SI");
    state_.moduleEditor.PUNTO_DA_EVIDENZIARE = state_.bus.INGRESSO_TASTO_PREMUTO.toInt();
    hooks_.openNewModule();
    const QString input = state_.bus.INGRESSO_TASTO_PREMUTO;
    const QString identity = code + u'/' + input;
    hooks_.showCommandPoint(identity, QStringLiteral("Codice  ") + identity);
    // After the editor closes, the command list is reloaded and the entry chosen only when the
    // input now has a name.
    ModuleLookups(database_, state_).LEGGI_INFORMAZIONE(state_.bus.INDIRIZZO_TASTO_PREMUTO, input);
    if (state_.module.ESITO_MODULO != u"MODULO_ESISTENTE" || state_.modules.NICK_TROVATO.isEmpty()) {
        return;
    }
    hooks_.reloadCommands();
    hooks_.chooseCommand(state_.modules.NICK_TROVATO);
}

} // namespace quendel
