#pragma once

#include "common/number_field.h"

#include <QList>
#include <QString>

namespace quendel {

class ProjectDatabase;

// The rules that cloning holds typed and imported values to: the character sets of codes and names,
// the clone tags written into names, and the checks of a new code and of a clone number.

// A module code: 4 hexadecimal characters of bus address and 2 of module type, upper case.
bool isModuleCode(const QString& text);
// One end of a link: empty, or a module code, "/" and a point number of up to five digits.
bool isPointIdentifier(const QString& text);
// A point or module name as the program stores it: the characters the name boxes let through, the
// blank, the clone tags "<" and ">" and the parentheses of the "(COMANDO) " prefix.
bool isStoredName(const QString& text);

// The web bridge and the pages of the video door-phone: modules of every project, never cloned.
bool isPseudoModule(const QString& codice);

// The longest name cloning writes: a typed name followed by the tags of one or more clonings, cut
// at its end beyond this. The program writes no longer name anywhere but for the command prefix
// "(COMANDO) " that some rows put in front of a point's name.
inline constexpr qsizetype longestClonedName = 110;
inline constexpr qsizetype longestStoredName = longestClonedName + 10;

// Words that some link rows carry in place of a point name, by which they are recognised.
bool isLinkMarkerWord(const QString& name);

// The tags of one cloning run: every module name starts with the prefix ("Clone_Sala <3> "), every
// non-empty point name ends with the suffix (">Sala 03").
struct CloneTags {
    QString PREFISSO_CLONE;
    QString SUFFISSO_CLONE;
};
// `numeroTesto` is the clone number as typed; the prefix carries its value without leading zeros.
CloneTags cloneTags(const QString& gruppo, const QString& numeroTesto);

// The clone number a module list item carries: the number right after its first "<" (0 for none).
double cloneNumberOf(const QString& item);

// A live module of the project, as the project window lists it.
struct ProjectModule {
    QString codice;
    QString note;
};
// The project's modules that are not deleted, in code order.
QList<ProjectModule> liveProjectModules(const ProjectDatabase& database);

// The result of checking an 8-character code typed into a clone row.
enum class NewCodeCheck {
    Accepted,
    WrongCheckCharacters, // catalogue text 70
    WrongType,            // catalogue text 4
    InProject,            // catalogue text 5
    InAnotherRow,         // catalogue text 5
};
// The catalogue entry of the message for a refused code (0 for an accepted one).
int messageEntry(NewCodeCheck check);

// Checks `typed` (8 hexadecimal characters) for clone row of type `rowType`: its check characters
// (unless `testCheckCharacters` is false, the service mode), its type, the project's modules and the
// codes already accepted in the other rows.
NewCodeCheck checkNewCode(const QString& typed, const QString& rowType, bool testCheckCharacters,
                          const QList<ProjectModule>& projectModules, const QList<QString>& otherRowCodes);

// The result of VERIFICA_NUMERO_CLONE.
enum class CloneNumberCheck {
    Free,
    Missing, // catalogue text 9
    InUse,   // catalogue text 8
};
int messageEntry(CloneNumberCheck check);
// The clone number box: up to four digits, from 1 (0 numbers no clone), taken as typed: the point
// names carry the digits with their leading zeros ("03"), so a 0 typed first is taken.
inline constexpr NumberField cloneNumberField{.maximum = 9999, .digits = 4, .minimum = 1, .leadingZerosKept = true};
// `numeroTesto` is the text of the clone number box.
CloneNumberCheck checkCloneNumber(const QString& numeroTesto, const QList<ProjectModule>& projectModules);

} // namespace quendel
