/*
 * Holds the fixed table of module types the editor serves and answers lookups over it and over a
 * few code lists. The table is built once, on the first call to entries(), and every lookup and
 * the exported span read that same static array. Pointers and spans handed out therefore stay
 * valid for the rest of the program. Codes are compared as exact two-character strings. A found
 * entry gives the handler and title, plus the input letter, output word and row count that the
 * new-row builders use.
 */
#include "modules/module_type_catalogue.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace quendel {

namespace {

using H = TypeHandler;

// Shorthand for a numbered editor text, so each table row names its title by entry number alone.
EditorText title(int entry) {
    return EditorText::entry(entry);
}

// The 25 rows are in code order. Several codes share a handler and title and differ only in row
// count or letters; for example "11" builds 32 rows and "49" builds 16. Entry "35" has an empty
// title, empty letters and zero rows, so nothing is built for it.
const std::array<ModuleTypeEntry, 25>& entries() {
    static const std::array<ModuleTypeEntry, 25> table{{
        {QStringLiteral("05"), H::Dimmer, title(337), QStringLiteral("P"), QStringLiteral("DIMMER"), 16},
        {QStringLiteral("0B"), H::SixLedDriver, title(111), QStringLiteral("P"), QStringLiteral("SPIA"), 16},
        {QStringLiteral("0D"), H::BusLight, title(337), QStringLiteral("P"), QStringLiteral("B_LUCE"), 16},
        {QStringLiteral("11"), H::TwoRelays, title(340), QStringLiteral("P"), QStringLiteral("RELE"), 32},
        {QStringLiteral("12"), H::TwoRelays, title(340), QStringLiteral("P"), QStringLiteral("RELE"), 32},
        {QStringLiteral("14"), H::SixInputs, title(110), QStringLiteral("P"), QString(), 8},
        {QStringLiteral("15"), H::FourRelays, title(109), QStringLiteral("P"), QStringLiteral("RELE"), 32},
        {QStringLiteral("16"), H::RgbLedDriver, title(334), QStringLiteral("P"), QStringLiteral("DIMMER"), 16},
        {QStringLiteral("17"), H::RgbLedDriver, title(334), QStringLiteral("P"), QStringLiteral("DIMMER"), 16},
        {QStringLiteral("19"), H::LightSensor, title(176), QStringLiteral("K"), QStringLiteral("REGOLATORE"), 16},
        {QStringLiteral("1A"), H::BadgeReader, title(113), QStringLiteral("P"), QStringLiteral("RELE"), 16},
        {QStringLiteral("1F"), H::Modulator, title(338), QStringLiteral("P"), QStringLiteral("MODULATORE"), 16},
        {QStringLiteral("23"), H::DoorPhone, title(112), QStringLiteral("v"), QStringLiteral("VCITOF"), 16},
        {QStringLiteral("24"), H::Light, title(339), QStringLiteral("P"), QStringLiteral("DIMMER"), 16},
        {QStringLiteral("25"), H::FourRelays, title(109), QStringLiteral("P"), QStringLiteral("RELE"), 32},
        {QStringLiteral("26"), H::LedDriver, title(334), QStringLiteral("P"), QStringLiteral("DIMMER"), 16},
        {QStringLiteral("34"), H::RadioCommand, title(177), QStringLiteral("R"), QString(), 8},
        {QStringLiteral("35"), H::RadioCode, EditorText(), QString(), QString(), 0},
        {QStringLiteral("47"), H::SixInputs, title(110), QStringLiteral("P"), QString(), 8},
        {QStringLiteral("48"), H::FourRelays48, title(109), QStringLiteral("P"), QStringLiteral("RELE"), 16},
        {QStringLiteral("49"), H::TwoRelays49, title(340), QStringLiteral("P"), QStringLiteral("RELE"), 16},
        {QStringLiteral("4A"), H::RadioTransceiver, EditorText::fixed(QStringLiteral("RADIO RX  TX")),
         QStringLiteral("P"), QStringLiteral("RELE_RADIO"), 16},
        {QStringLiteral("4E"), H::RgbLedDriver, title(334), QStringLiteral("P"), QStringLiteral("DIMMER"), 16},
        {QStringLiteral("50"), H::TemperatureProbe, title(175), QStringLiteral("J"), QString(), 8},
        {QStringLiteral("53"), H::RgbLedDriver, title(334), QStringLiteral("P"), QStringLiteral("DIMMER"), 16},
    }};
    return table;
}

} // namespace

std::span<const ModuleTypeEntry> CATALOGO_TIPI_MODULO() {
    return entries();
}

const ModuleTypeEntry* findModuleType(const QString& type) {
    const auto& table = entries();
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const ModuleTypeEntry& entry) { return entry.code == type; });
    // A linear search that returns the first exact match. "4A" yields the transceiver entry, while
    // "4a" yields nullptr.
    return found == table.end() ? nullptr : &*found;
}

bool isRadioElementType(const QString& type) {
    // Includes "33", which has no catalogue entry, so a code can count as a radio element while
    // findModuleType returns nullptr for it.
    static const QStringList radioElements{QStringLiteral("33"), QStringLiteral("34"), QStringLiteral("35")};
    return radioElements.contains(type);
}

bool isRadioModuleType(const QString& type) {
    return type == QLatin1String("4A") || type == QLatin1String("12");
}

// These four codes are exactly the entries built with 32 rows: 8 inputs, 8 outputs and 16 flags.
bool hasFlagOutputs(const QString& type) {
    static const QStringList types{QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("15"),
                                   QStringLiteral("25")};
    return types.contains(type);
}

} // namespace quendel
