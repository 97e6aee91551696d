/*
 * Turns a typed serial code, a chosen list entry or a point key into the module code held in the
 * shared state, then checks address, radio and type before asking the navigator for an editor.
 * takeCode stores the code and its two type characters; prepareEditor resets the entry flags and
 * runs the radio and type checks; openEditor picks the editor. openChosenModule adds the address
 * check in front and reads the flags afterwards, while openNewModuleAndWait keeps events running
 * until EDITOR_OCCUPATO leaves -1.
 */
#include "shell/module_entry.h"

#include "common/clock.h"
#include "common/dialog_service.h"
#include "common/navigator.h"
#include "common/state/program_state.h"
#include "modules/door_phone_pages.h"
#include "modules/module_type_catalogue.h"
#include "modules/serial_check.h"
#include "shell/shell_services.h"
#include "store/database_guard.h"
#include "store/module_lookups.h"
#include "texts/interface_texts.h"

namespace quendel {

namespace {

constexpr int warningTitle = 69;
constexpr int wrongCheckText = 70;
constexpr int addressInUseText = 71;
constexpr int noRadioModuleText = 72;

// How often the wait for the editor lets events run.
constexpr qint64 editorPollMs = 20;

} // namespace

void ModuleEntry::warn(int textEntry) {
    services_.dialogs.message(services_.texts.text(textEntry), services_.texts.text(warningTitle),
                              DialogService::Buttons::Ok);
}

void ModuleEntry::takeCode(const QString& code) {
    services_.state.module.CODICE_MODULO = code;
    // The type is the fifth and sixth characters: code "A1B2C3" gives type "C3". Every later check
    // reads the type from here.
    services_.state.moduleEntry.TIPO_CODICE_MODULO = code.mid(4, 2);
}

ModuleEntry::Typed ModuleEntry::serialChanged(const QString& text) {
    // Nothing is stored until the eighth character arrives: the first six are the code, the last
    // two the check characters.
    if (text.size() < 8) {
        return Typed::Incomplete;
    }
    // The code is taken before the check, so a refused code still stays in the state until another
    // one replaces it.
    takeCode(text.left(6));
    // The service mode writes "NO" here when it is switched on, which skips the check.
    if (services_.state.serviceMode.CONTROLLO_CODICE == u"NO") {
        return Typed::Accepted;
    }
    if (!serialCheckCharactersMatch(text)) {
        warn(wrongCheckText);
        return Typed::Refused;
    }
    return Typed::Accepted;
}

void ModuleEntry::moduleChosen(const QString& entryText) {
    takeCode(entryText.left(6));
}

bool ModuleEntry::pointChosen(qint64 key) {
    if (key == 0) {
        return false;
    }
    // The leading "1" keeps the leading zeros of the code.
    const QString hex = QString::number(key, 16).toUpper();
    takeCode(hex.mid(1, 6));
    return true;
}

bool ModuleEntry::VERIFICA_MODULO_RADIO() {
    const QStringList& codes = services_.state.modules.CODICI_MODULI;
    // The scan starts at index 1 and stops at the first empty code.
    for (qsizetype k = 1; k < codes.size() && !codes.at(k).isEmpty(); ++k) {
        if (isRadioModuleType(codes.at(k).mid(4, 2))) {
            return true;
        }
    }
    warn(noRadioModuleText);
    // "NO" here is what openChosenModule reads to report that no editor opened.
    services_.state.moduleEntry.ESITO_AZIONE = QStringLiteral("NO");
    return false;
}

bool ModuleEntry::prepareEditor() {
    ModuleEntryState& entry = services_.state.moduleEntry;
    // Both flags are reset first so that the result of an earlier opening cannot leak into this
    // one.
    entry.TIPO_NON_SUPPORTATO = QStringLiteral("NO");
    entry.ESITO_AZIONE = QStringLiteral("SI");
    // openEditor and the checks below read TIPO_MODULO, not the typed type.
    entry.TIPO_MODULO = entry.TIPO_CODICE_MODULO;

    // Only radio element types need a radio module; every other type skips VERIFICA_MODULO_RADIO.
    if (isRadioElementType(entry.TIPO_MODULO) && !VERIFICA_MODULO_RADIO()) {
        return false;
    }
    // The module editor handles the types of the catalogue, the display-module editor its own type;
    // any other type is refused here, before an editor opens.
    if (entry.TIPO_MODULO != serialOutputModuleType && findModuleType(entry.TIPO_MODULO) == nullptr) {
        warn(unsupportedTypeText);
        entry.TIPO_NON_SUPPORTATO = QStringLiteral("SI");
        return false;
    }
    return true;
}

void ModuleEntry::openEditor() {
    const QString& type = services_.state.moduleEntry.TIPO_MODULO;
    // The serial-output type goes straight to its own editor, without the door-phone step.
    if (type == serialOutputModuleType) {
        services_.navigator.showSerialOutputEditor();
        return;
    }
    // Pages that cannot be written leave the project as it was and open no editor.
    if (type == doorPhoneInterfaceType &&
        !showingDatabaseErrors(services_.dialogs, services_.texts,
                               [this] { CREA_MODULI_VIDEOCITOFONO(services_.database, services_.state); })) {
        // This "NO" makes openChosenModule return false, so the project window stays loaded.
        services_.state.moduleEntry.ESITO_AZIONE = QStringLiteral("NO");
        return;
    }
    services_.navigator.showModuleEditor();
}

bool ModuleEntry::openChosenModule() {
    ProgramState& state = services_.state;
    QString address = state.module.CODICE_MODULO;
    // VERIFICA_MODULO fills ESITO_MODULO and the point table read below; any result other than
    // "NUOVO_MODULO" means the address is taken.
    ModuleLookups(services_.database, state).VERIFICA_MODULO(address);
    if (state.module.ESITO_MODULO != u"NUOVO_MODULO") {
        // The address is in use: only by this very type (the module opens for modification) or by
        // deleted rows (type "FF") may the module go on.
        const QStringList& codes = state.module.TABELLA_PUNTI_MODULO.PUNTO_CODICE;
        // With fewer than two codes in the table the used type is empty and is compared as such.
        const QString usedType = codes.size() > 1 ? codes.at(1).mid(4, 2) : QString();
        if (usedType != state.moduleEntry.TIPO_CODICE_MODULO && usedType != u"FF") {
            warn(addressInUseText);
            return false;
        }
    }
    if (!prepareEditor()) {
        return false;
    }
    openEditor();
    const ModuleEntryState& entry = state.moduleEntry;
    // True only when an editor really took over; the checks and openEditor may each have set one
    // of the two flags.
    return entry.TIPO_NON_SUPPORTATO != u"SI" && entry.ESITO_AZIONE != u"NO";
}

bool ModuleEntry::openNewModuleAndWait() {
    if (!prepareEditor()) {
        // The radio refusal returns false, leaving the box as it is; only a refused type asks for
        // the box to be emptied.
        return services_.state.moduleEntry.TIPO_NON_SUPPORTATO == u"SI";
    }
    openEditor();
    Clock& clock = services_.clock;
    // Each pass waits about 20 ms while events run; the loop ends only once something running
    // meanwhile moves EDITOR_OCCUPATO away from -1.
    while (services_.state.moduleEntry.EDITOR_OCCUPATO == -1) {
        clock.waitLettingEventsRun(clock.nowMs() + editorPollMs);
    }
    // The flag can have been set to "SI" while the editor ran; the warning is then shown here,
    // after the editor has closed.
    if (services_.state.moduleEntry.TIPO_NON_SUPPORTATO == u"SI") {
        warn(unsupportedTypeText);
        return true;
    }
    return false;
}

} // namespace quendel
