/*
 * Builds the EditorLayout that tells the module editor which bar buttons, input panels and output
 * panels a module type shows, with their captions, sizes and positions. editorLayout looks up the
 * type's catalogue entry, copies its title and switches on the entry's handler to a helper for
 * that family of modules. The helpers share small builders that append panels in ascending number
 * to lists that start empty. Any size or position a helper leaves untouched keeps -1, so the
 * editor leaves that control as it is. The door-phone pages take their captions from the page code
 * through doorPhoneInputCaption and doorPhoneOutputCaption.
 */
#include "modules/editor_layout.h"

#include "modules/module_type_catalogue.h"

namespace quendel {

namespace {

using B = EditorButton;

// Delete, replace and options: the bar that most types show. Relay modules build their own bar
// with group events and, for some types, flags.
const QList<EditorButton> standardButtons{B::Delete, B::Replace, B::Options};

// The word carries its own trailing blank, so numbered("Ingresso ", 3) gives "Ingresso 3".
QString numbered(const QString& word, int number) {
    return word + QString::number(number);
}

// Inputs first to last, each captioned "Ingresso " and its number.
void addInputs(EditorLayout& layout, int first, int last) {
    // Adds nothing when first is greater than last, so the light layouts called with 0 inputs get
    // no input panels.
    for (int input = first; input <= last; ++input) {
        InputPanelLayout panel;
        panel.input = input;
        panel.caption = numbered(QStringLiteral("Ingresso "), input);
        layout.inputs.append(panel);
    }
}

// Captions each output with the word and its number; the flags set the option list and picture of
// every panel added by this call.
void addOutputs(EditorLayout& layout, int first, int last, const QString& word, bool optionShown, bool pictureShown) {
    for (int output = first; output <= last; ++output) {
        OutputPanelLayout panel;
        panel.output = output;
        panel.caption = numbered(word, output);
        panel.optionListShown = optionShown;
        panel.pictureShown = pictureShown;
        layout.outputs.append(panel);
    }
}

// The one sensor input of the light sensor and the temperature probe.
void addSensor(EditorLayout& layout, int areaTop) {
    InputPanelLayout sensor;
    sensor.input = 1;
    sensor.caption = QStringLiteral("Sensore ");
    sensor.markerShown = false;
    layout.inputs.append(sensor);
    layout.inputBackgroundHeight = 800;
    layout.outputBackgroundShown = false;
    // The probe calls this with 4000 and the light sensor with 3000, so only the top of the inputs
    // area tells the two apart.
    layout.inputAreaTop = areaTop;
}

// Relays and virtual relays; the first `relays` outputs are real.
void relayLayout(EditorLayout& layout, int inputs, int relays, bool withFlags) {
    layout.buttons = {B::Delete, B::Replace, B::Options, B::GroupEvents};
    if (withFlags) {
        layout.buttons.append(B::Flags);
    }
    addInputs(layout, 1, inputs);
    addOutputs(layout, 1, relays, QStringLiteral("Relè "), true, true);
    // The outputs after the real relays up to 8 are virtual; for example relays = 2 makes outputs
    // 3 to 8 virtual.
    addOutputs(layout, relays + 1, 8, QStringLiteral("Relè vituale "), true, true);
    // Three inputs give a 1900 background and four give 2450.
    layout.inputBackgroundHeight = inputs == 3 ? 1900 : 2450;
}

// One or two light outputs whose option is not chosen in the editor.
void lightLayout(EditorLayout& layout, int inputs, int outputs, bool pictureShown) {
    layout.buttons = standardButtons;
    addInputs(layout, 1, inputs);
    addOutputs(layout, 1, outputs, QStringLiteral("Uscita "), false, pictureShown);
    // One output gives an 850 background and two give 1700.
    layout.outputBackgroundHeight = outputs == 1 ? 850 : 1700;
    layout.outputBackgroundWidth = 7700;
    layout.inputBackgroundHeight = 2450;
}

// Eight read events with a card box take the place of the inputs. Output 1 is a real relay whose
// name cannot be typed, and outputs 2 to 8 are virtual.
void badgeReaderLayout(EditorLayout& layout) {
    layout.buttons = standardButtons;
    for (int event = 1; event <= 8; ++event) {
        InputPanelLayout panel;
        panel.input = event;
        panel.caption = numbered(QStringLiteral("Evento lettura "), event);
        panel.kindListLeft = 8600;
        panel.kindListWidth = 1800;
        panel.valuesButtonShown = false;
        panel.markerShown = false;
        panel.cardBoxShown = true;
        panel.cardBoxWidth = 1300;
        layout.inputs.append(panel);
    }
    layout.inputBackgroundHeight = 4536;
    addOutputs(layout, 1, 1, QStringLiteral("Relè "), false, false);
    // The output list is still empty before the call above, so first() is output 1.
    layout.outputs.first().nameEditable = false;
    addOutputs(layout, 2, 8, QStringLiteral("Relè vituale "), false, false);
}

void doorPhoneLayout(EditorLayout& layout, const QString& page) {
    layout.buttons = {B::Delete};
    for (int input = 1; input <= 8; ++input) {
        InputPanelLayout panel;
        panel.input = input;
        // A code that is not a page gives no caption, so the frame keeps the caption it had.
        panel.caption = doorPhoneInputCaption(page, input);
        panel.kindListShown = false;
        panel.valuesButtonShown = false;
        panel.markerShown = false;
        panel.nameLeft = 2500;
        layout.inputs.append(panel);
    }
    layout.inputBackgroundHeight = 4536;
    // The last page shows outputs 1 and 2 only; doorPhoneOutputCaption has no caption beyond them.
    const bool lastPage = page == u"FFF323";
    for (int output = 1; output <= (lastPage ? 2 : 8); ++output) {
        OutputPanelLayout panel;
        panel.output = output;
        panel.caption = doorPhoneOutputCaption(page, output);
        panel.optionListShown = false;
        panel.pictureShown = false;
        panel.nameLeft = 1500;
        layout.outputs.append(panel);
    }
    if (lastPage) {
        layout.outputBackgroundHeight = 1600;
        layout.outputBackgroundWidth = 7700;
    }
}

void radioTransceiverLayout(EditorLayout& layout) {
    layout.buttons = standardButtons;
    addInputs(layout, 1, 4);
    // Only the four panels just added are in the list, because each helper starts from an empty
    // layout.
    for (InputPanelLayout& panel : layout.inputs) {
        panel.markerShown = false;
    }
    addOutputs(layout, 1, 8, QStringLiteral("Canale trasmissione "), false, false);
    for (OutputPanelLayout& panel : layout.outputs) {
        panel.nameLeft = 100;
    }
    layout.inputBackgroundHeight = 2450;
}

void radioCommandLayout(EditorLayout& layout) {
    layout.buttons = standardButtons;
    for (int button = 1; button <= 3; ++button) {
        InputPanelLayout panel;
        panel.input = button;
        panel.caption = numbered(QStringLiteral("Pulsante "), button);
        panel.markerShown = false;
        panel.valuesButtonShown = false;
        panel.kindListShown = false;
        layout.inputs.append(panel);
    }
    layout.inputBackgroundHeight = 1900;
    layout.outputBackgroundShown = false;
    layout.radioReceiverChoiceShown = true;
}

void ledLayout(EditorLayout& layout, const ModuleTypeEntry& entry) {
    layout.buttons = standardButtons;
    switch (entry.handler) {
    case TypeHandler::SixLedDriver:
        addInputs(layout, 1, 6);
        addOutputs(layout, 1, 6, QStringLiteral("Led "), false, false);
        // An empty word makes the captions "7" and "8"; the next two lines replace them. Outputs 7
        // and 8 sit at indexes 6 and 7.
        addOutputs(layout, 7, 8, QString(), false, false);
        layout.outputs[6].caption = QStringLiteral("Segna-passo ");
        layout.outputs[7].caption = QStringLiteral("Notte  ");
        layout.inputBackgroundHeight = 3500;
        break;
    case TypeHandler::LedDriver:
        addInputs(layout, 1, 4);
        addOutputs(layout, 1, 3, QStringLiteral("Uscita "), false, true);
        // Output 4 is skipped: this driver shows outputs 1 to 3 and virtual outputs 5 to 8.
        addOutputs(layout, 5, 8, QStringLiteral("Virtuale "), true, true);
        layout.inputBackgroundHeight = 2450;
        break;
    default: // the RGB LED drivers
        addInputs(layout, 1, 4);
        addOutputs(layout, 1, 3, QStringLiteral("Uscita "), false, false);
        layout.inputBackgroundHeight = 2450;
        layout.outputBackgroundHeight = 2250;
        layout.outputBackgroundWidth = 7700;
        break;
    }
}

} // namespace

// Pages FFF023 to FFF223 number icons 1 to 24 in order. For example, page FFF123 input 3 gives
// "Icona n° 11". On FFF323, inputs 1 to 5 are chronothermostats 201 to 205 and inputs 6 to 8 are
// timers 51 to 53.
std::optional<QString> doorPhoneInputCaption(const QString& pageCode, int input) {
    if (pageCode == u"FFF023") {
        return numbered(QStringLiteral("Icona n° "), input);
    }
    if (pageCode == u"FFF123") {
        return numbered(QStringLiteral("Icona n° "), input + 8);
    }
    if (pageCode == u"FFF223") {
        return numbered(QStringLiteral("Icona n° "), input + 16);
    }
    if (pageCode == u"FFF323") {
        return input <= 5 ? numbered(QStringLiteral("Cronotermostato n° "), input + 200)
                          : numbered(QStringLiteral("Timer n° "), input + 45);
    }
    return std::nullopt;
}

// Events run 101 to 108 on FFF023 and 109 to 116 on FFF123. On FFF223, outputs 1 to 3 are events
// 117 to 119 and outputs 4 to 8 are priority events 250 to 254. On FFF323, outputs 1 and 2 are
// analog 151 and 152.
std::optional<QString> doorPhoneOutputCaption(const QString& pageCode, int output) {
    const QString suffix = QStringLiteral(" sul videocitofono");
    if (pageCode == u"FFF023") {
        return numbered(QStringLiteral("Evento "), output + 100) + suffix;
    }
    if (pageCode == u"FFF123") {
        return numbered(QStringLiteral("Evento "), output + 108) + suffix;
    }
    if (pageCode == u"FFF223") {
        return output <= 3 ? numbered(QStringLiteral("Evento "), output + 116) + suffix
                           : numbered(QStringLiteral("Evento prioritario "), output + 246) + suffix;
    }
    if (pageCode == u"FFF323" && output <= 2) {
        return numbered(QStringLiteral("Analogico"), output + 150) + suffix;
    }
    return std::nullopt;
}

// An unknown type returns the default layout: an empty title, no buttons beyond save and exit, and
// no panels.
EditorLayout editorLayout(const QString& type, const QString& moduleCode) {
    EditorLayout layout;
    const ModuleTypeEntry* entry = findModuleType(type);
    if (entry == nullptr) {
        return layout;
    }
    // Set before the switch, so every known type, RadioCode included, gets its catalogue title.
    layout.title = entry->title;
    switch (entry->handler) {
    case TypeHandler::Dimmer:
    case TypeHandler::Modulator:
        lightLayout(layout, 4, 1, false);
        break;
    case TypeHandler::BusLight:
        lightLayout(layout, 0, 1, false);
        break;
    case TypeHandler::Light:
        lightLayout(layout, 0, 2, true);
        // Hides the input background; this type has no input panels to put on it.
        layout.inputBackgroundShown = false;
        break;
    case TypeHandler::TwoRelays:
        // The plain and "49"/"48" relay variants differ only in the Flags button.
        relayLayout(layout, 3, 2, true);
        break;
    case TypeHandler::TwoRelays49:
        relayLayout(layout, 3, 2, false);
        break;
    case TypeHandler::FourRelays:
        relayLayout(layout, 4, 4, true);
        break;
    case TypeHandler::FourRelays48:
        relayLayout(layout, 4, 4, false);
        break;
    case TypeHandler::SixLedDriver:
    case TypeHandler::LedDriver:
    case TypeHandler::RgbLedDriver:
        ledLayout(layout, *entry);
        break;
    case TypeHandler::SixInputs:
        layout.buttons = standardButtons;
        addInputs(layout, 1, 6);
        layout.inputBackgroundHeight = 3500;
        layout.outputBackgroundShown = false;
        break;
    case TypeHandler::TemperatureProbe:
        layout.buttons = standardButtons;
        addSensor(layout, 4000);
        break;
    case TypeHandler::LightSensor:
        layout.buttons = standardButtons;
        addSensor(layout, 3000);
        break;
    case TypeHandler::BadgeReader:
        badgeReaderLayout(layout);
        break;
    case TypeHandler::DoorPhone:
        doorPhoneLayout(layout, moduleCode);
        break;
    case TypeHandler::RadioTransceiver:
        radioTransceiverLayout(layout);
        break;
    case TypeHandler::RadioCommand:
        radioCommandLayout(layout);
        break;
    case TypeHandler::RadioCode:
        // Nothing is laid out: no panel, and of the buttons only save and exit.
        break;
    }
    return layout;
}

} // namespace quendel
