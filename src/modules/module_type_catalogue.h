#pragma once

#include <QString>

#include <span>

namespace quendel {

// One module type that the module editor handles: the two hexadecimal characters of the type (the
// last two of a module code) and what a new module of the type is made of.
struct ModuleTypeEntry {
    QString code;
    // First character of the mode of every new input row.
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

// Types that decide where the module entry goes.
inline const QString serialOutputModuleType = QStringLiteral("1E");
inline const QString doorPhoneInterfaceType = QStringLiteral("23");

// Radio elements ("33", "34", "35") pair with a radio module ("4A" or "12") of the project.
bool isRadioElementType(const QString& type);
bool isRadioModuleType(const QString& type);

} // namespace quendel
