/*
 * Lists the input kinds the module editor offers for each module type, each one a caption and the
 * letter stored for that kind. inputKindChoices switches on the type's handler. Sensors, radio
 * commands and door phones get fixed picks from otherKinds, found by letter. Badge readers and
 * radio codes get nothing. Every other type gets the general list from CARICA_TIPI_INGRESSO, with
 * the limit switch added for some types. inputKindCaption maps a stored letter back to its caption
 * by searching both tables.
 */
#include "modules/input_kinds.h"

#include "modules/module_type_catalogue.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace quendel {

namespace {

InputKindChoice kind(int entry, char16_t letter) {
    return {EditorText::entry(entry), QChar(letter)};
}

InputKindChoice fixedKind(const QString& caption, char16_t letter) {
    return {EditorText::fixed(caption), QChar(letter)};
}

// Built on the first call and kept; the order here is the order offered.
const QList<InputKindChoice>& generalKinds() {
    static const QList<InputKindChoice> kinds{
        kind(138, u'P'), kind(139, u'p'), kind(142, u'T'), kind(140, u'V'), kind(136, u'I'),
        kind(137, u'i'), kind(143, u'A'), kind(145, u'N'), kind(146, u'B'), kind(153, u'b'),
    };
    return kinds;
}

// Also the first element of otherKinds, so inputKindCaption finds 'F' even for types that do not
// offer it.
const InputKindChoice limitSwitch = kind(141, u'F');

bool offersLimitSwitch(const QString& type) {
    static const QStringList types{QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("15"),
                                   QStringLiteral("47"), QStringLiteral("49")};
    return types.contains(type);
}

// Kinds that no standard list offers, with their captions.
const std::array<InputKindChoice, 13>& otherKinds() {
    static const std::array<InputKindChoice, 13> kinds{
        limitSwitch,
        kind(148, u'G'),
        kind(150, u'U'),
        kind(151, u'S'),
        kind(160, u'L'),
        kind(158, u'M'),
        kind(159, u'K'),
        kind(155, u'J'),
        kind(156, u'W'),
        kind(157, u'X'),
        fixedKind(QStringLiteral("Pulsante radio"), u'R'),
        fixedKind(QStringLiteral("Videocitofono"), u'v'),
        fixedKind(QStringLiteral("Videotimer"), u'z'),
    };
    return kinds;
}

// Appends the kinds in the order the letters are given, each looked up in otherKinds.
QList<InputKindChoice> choicesOf(std::initializer_list<char16_t> letters) {
    QList<InputKindChoice> choices;
    for (const char16_t letter : letters) {
        const auto& kinds = otherKinds();
        const auto found = std::find_if(kinds.begin(), kinds.end(),
                                        [&](const InputKindChoice& choice) { return choice.letter == letter; });
        choices.append(*found);
    }
    return choices;
}

} // namespace

QList<InputKindChoice> CARICA_TIPI_INGRESSO(const QString& type) {
    QList<InputKindChoice> kinds = generalKinds();
    // Type "11" gets eleven kinds ending with 'F'; type "25" gets the ten general ones.
    if (offersLimitSwitch(type)) {
        kinds.append(limitSwitch);
    }
    return kinds;
}

QList<InputKindChoice> inputKindChoices(const QString& type) {
    const ModuleTypeEntry* entry = findModuleType(type);
    if (entry == nullptr) {
        return {};
    }
    switch (entry->handler) {
    case TypeHandler::LightSensor:
        return choicesOf({u'L', u'M', u'K'});
    case TypeHandler::TemperatureProbe:
        return choicesOf({u'J', u'W', u'X'});
    case TypeHandler::RadioCommand:
        return choicesOf({u'R'});
    case TypeHandler::DoorPhone:
        return choicesOf({u'v', u'z'});
    case TypeHandler::BadgeReader:
    case TypeHandler::RadioCode:
        return {};
    default:
        return CARICA_TIPI_INGRESSO(type);
    }
}

// Letters are case sensitive, so 'P' and 'p' are different kinds. A letter in neither table gives
// no caption.
std::optional<EditorText> inputKindCaption(QChar letter) {
    for (const InputKindChoice& choice : generalKinds()) {
        if (choice.letter == letter) {
            return choice.caption;
        }
    }
    for (const InputKindChoice& choice : otherKinds()) {
        if (choice.letter == letter) {
            return choice.caption;
        }
    }
    return std::nullopt;
}

} // namespace quendel
