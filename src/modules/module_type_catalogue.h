#pragma once

#include "modules/editor_text.h"

#include <QString>

#include <span>

namespace quendel {

// The handler that serves a type in the module editor. Several codes share one handler where their
// modules share a layout; what still differs between them is decided by the code.
enum class TypeHandler {
    Dimmer,             // GESTISCI_DIMMER: "05"
    SixLedDriver,       // GESTISCI_PILOTA_SEI_LED: "0B"
    BusLight,           // GESTISCI_B_LUCE: "0D"
    TwoRelays,          // GESTISCI_RELE_DUE_USCITE: "11", "12"
    SixInputs,          // GESTISCI_SEI_INGRESSI: "14", "47"
    FourRelays,         // GESTISCI_RELE_QUATTRO_USCITE: "15", "25"
    RgbLedDriver,       // GESTISCI_PILOTA_LED_RGB: "16", "17", "4E", "53"
    LightSensor,        // GESTISCI_FOTOSENSORE: "19"
    BadgeReader,        // GESTISCI_LETTORE_BADGE: "1A"
    Modulator,          // GESTISCI_MODULATORE: "1F"
    DoorPhone,          // GESTISCI_VIDEOCITOFONO: "23"
    Light,              // GESTISCI_LUCE: "24"
    LedDriver,          // GESTISCI_PILOTA_LED: "26"
    RadioCommand,       // GESTISCI_COMANDO_RADIO: "34"
    RadioCode,          // GESTISCI_CODICE_RADIO: "35"
    FourRelays48,       // GESTISCI_RELE_QUATTRO_USCITE_48: "48"
    TwoRelays49,        // GESTISCI_RELE_DUE_USCITE_49: "49"
    RadioTransceiver,   // GESTISCI_RADIO_RX_TX: "4A"
    TemperatureProbe,   // GESTISCI_SONDA_TERMICA: "50"
};

// One module type that the module editor handles: the two hexadecimal characters of the type (the
// last two of a module code), its handler, its title and what a new module of the type is made of.
struct ModuleTypeEntry {
    QString code;
    TypeHandler handler;
    // The editor's title; none for type "35", which lays nothing out.
    EditorText title;
    // First character of the mode of every new input row; "" for a type that builds no rows.
    QString inputKind;
    // `tipologia` of every new output row; "" for a type without outputs.
    QString outputWord;
    // Rows of a new module (8 inputs, then its outputs); 0 for a type that builds no rows.
    int rows = 0;
};

// `CATALOGO_TIPI_MODULO`: every type the module editor supports, in code order. The serial-output
// module ("1E") is not among them: it has an editor of its own.
std::span<const ModuleTypeEntry> CATALOGO_TIPI_MODULO();

// The entry of a type, compared exactly (case counts: "4e" is not "4E"); nullptr for a type that this
// version does not support.
const ModuleTypeEntry* findModuleType(const QString& type);

// The message that refuses a type without an entry: catalogue text 73 with the title text 69.
inline constexpr int unsupportedTypeText = 73;
inline constexpr int unsupportedTypeTitle = 69;

// Types that decide where the module entry goes.
inline const QString serialOutputModuleType = QStringLiteral("1E");
inline const QString doorPhoneInterfaceType = QStringLiteral("23");

// Radio elements ("33", "34", "35") pair with a radio module ("4A" or "12") of the project.
bool isRadioElementType(const QString& type);
bool isRadioModuleType(const QString& type);

// The relay types whose outputs 9 to 24 are flags (rows 17 to 32) and whose rows 2 to 7 hold the
// group events: "11", "12", "15", "25".
bool hasFlagOutputs(const QString& type);

} // namespace quendel
