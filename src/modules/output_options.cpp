/*
 * Decides, per catalogue module type, which parts of the output panel carry data and which
 * contacts each output's option list offers, then maps a stored output mode onto what that list
 * shows. outputNaming gates outputContactOptions: a type whose naming shows no contacts gets empty
 * lists. MOSTRA_OPZIONE_USCITA selects a mode's contact only when that list offers it.
 */
#include "modules/output_options.h"

#include "modules/module_type_catalogue.h"

namespace quendel {

namespace {

using point_mode::Contact;

const QList<Contact> openOrClosed{Contact::NormallyOpen, Contact::NormallyClosed};
const QList<Contact> openOnly{Contact::NormallyOpen};
const QList<Contact> openOrDimmer{Contact::NormallyOpen, Contact::Dimmer};

// Real outputs 1 to 4 switch open or closed, outputs 5 to 8 may drive a dimmer.
QList<Contact> standardOptions(int output) {
    return output <= 4 ? openOrClosed : openOrDimmer;
}

} // namespace

// A type missing from the catalogue or with an empty output word shows nothing, and so does the
// light sensor.
OutputNaming outputNaming(const QString& type) {
    const ModuleTypeEntry* entry = findModuleType(type);
    if (entry == nullptr || entry->outputWord.isEmpty()) {
        return {};
    }
    switch (entry->handler) {
    case TypeHandler::LightSensor:
        return {};
    case TypeHandler::BadgeReader:
    case TypeHandler::DoorPhone:
        return {true, false, false};
    default:
        return {true, true, hasFlagOutputs(type)};
    }
}

// Outputs are compared only against 2 and 4: for TwoRelays, output 3 offers normally open only and
// output 5 offers open or dimmer.
QList<Contact> outputContactOptions(const QString& type, int output) {
    const ModuleTypeEntry* entry = findModuleType(type);
    if (entry == nullptr || !outputNaming(type).contacts) {
        return {};
    }
    switch (entry->handler) {
    case TypeHandler::TwoRelays:
        if (output <= 2) {
            return openOrClosed;
        }
        return output <= 4 ? openOnly : openOrDimmer;
    case TypeHandler::FourRelays48:
        return openOrClosed;
    case TypeHandler::TwoRelays49:
    case TypeHandler::RadioTransceiver:
        return openOnly;
    default:
        return standardOptions(output);
    }
}

OutputOptionShown MOSTRA_OPZIONE_USCITA(const QString& type, int output, const QString& modo) {
    OutputOptionShown shown;
    const std::optional<Contact> contact = point_mode::contact(modo);
    // A mode naming normally closed on output 5 of a standard type leaves the list unselected,
    // since that list offers open or dimmer.
    if (contact && outputContactOptions(type, output).contains(*contact)) {
        shown.selected = contact;
    }
    shown.conditionsMarked = point_mode::hasConditions(modo);
    return shown;
}

} // namespace quendel
