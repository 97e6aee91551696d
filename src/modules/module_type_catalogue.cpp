#include "modules/module_type_catalogue.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace quendel {

namespace {

const std::array<ModuleTypeEntry, 25>& entries() {
    static const std::array<ModuleTypeEntry, 25> table{{
        {QStringLiteral("05"), QStringLiteral("P"), QStringLiteral("DIMMER"), 16},
        {QStringLiteral("0B"), QStringLiteral("P"), QStringLiteral("SPIA"), 16},
        {QStringLiteral("0D"), QStringLiteral("P"), QStringLiteral("B_LUCE"), 16},
        {QStringLiteral("11"), QStringLiteral("P"), QStringLiteral("RELE"), 32},
        {QStringLiteral("12"), QStringLiteral("P"), QStringLiteral("RELE"), 32},
        {QStringLiteral("14"), QStringLiteral("P"), QString(), 8},
        {QStringLiteral("15"), QStringLiteral("P"), QStringLiteral("RELE"), 32},
        {QStringLiteral("16"), QStringLiteral("P"), QStringLiteral("DIMMER"), 16},
        {QStringLiteral("17"), QStringLiteral("P"), QStringLiteral("DIMMER"), 16},
        {QStringLiteral("19"), QStringLiteral("K"), QStringLiteral("REGOLATORE"), 16},
        {QStringLiteral("1A"), QStringLiteral("P"), QStringLiteral("RELE"), 16},
        {QStringLiteral("1F"), QStringLiteral("P"), QStringLiteral("MODULATORE"), 16},
        {QStringLiteral("23"), QStringLiteral("v"), QStringLiteral("VCITOF"), 16},
        {QStringLiteral("24"), QStringLiteral("P"), QStringLiteral("DIMMER"), 16},
        {QStringLiteral("25"), QStringLiteral("P"), QStringLiteral("RELE"), 32},
        {QStringLiteral("26"), QStringLiteral("P"), QStringLiteral("DIMMER"), 16},
        {QStringLiteral("34"), QStringLiteral("R"), QString(), 8},
        {QStringLiteral("35"), QString(), QString(), 0},
        {QStringLiteral("47"), QStringLiteral("P"), QString(), 8},
        {QStringLiteral("48"), QStringLiteral("P"), QStringLiteral("RELE"), 16},
        {QStringLiteral("49"), QStringLiteral("P"), QStringLiteral("RELE"), 16},
        {QStringLiteral("4A"), QStringLiteral("P"), QStringLiteral("RELE_RADIO"), 16},
        {QStringLiteral("4E"), QStringLiteral("P"), QStringLiteral("DIMMER"), 16},
        {QStringLiteral("50"), QStringLiteral("J"), QString(), 8},
        {QStringLiteral("53"), QStringLiteral("P"), QStringLiteral("DIMMER"), 16},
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
    return found == table.end() ? nullptr : &*found;
}

bool isRadioElementType(const QString& type) {
    static const QStringList radioElements{QStringLiteral("33"), QStringLiteral("34"), QStringLiteral("35")};
    return radioElements.contains(type);
}

bool isRadioModuleType(const QString& type) {
    return type == QLatin1String("4A") || type == QLatin1String("12");
}

} // namespace quendel
