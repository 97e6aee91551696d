/*
 * Pure checks on text used by cloning: code and name character sets, the clone tags, and the
 * checks of a typed code and of a clone number. checkNewCode and checkCloneNumber take the
 * project's modules as liveProjectModules returns them. messageEntry turns each check result into
 * the catalogue entry of its message.
 */
#include "reports/clone_rules.h"

#include "common/key_filters.h"
#include "common/text_number.h"
#include "modules/door_phone_pages.h"
#include "modules/serial_check.h"
#include "store/link_encoding.h"
#include "store/project_database.h"
#include "store/punto_modulo.h"

namespace quendel {
namespace {

bool isUpperHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

// Characters the program writes into names itself, beyond what a name box lets through.
const QString programNameCharacters = QStringLiteral(" <>()");

} // namespace

bool isModuleCode(const QString& text) {
    // Upper case only: "1234ab" fails.
    return text.size() == 6 && std::all_of(text.begin(), text.end(), isUpperHex);
}

bool isPointIdentifier(const QString& text) {
    if (text.isEmpty()) {
        return true;
    }
    // Taken before the length test, which then refuses anything shorter than 8. "1234AB/42"
    // passes, "1234AB/" does not.
    const QString number = text.mid(7);
    return text.size() >= 8 && isModuleCode(text.left(6)) && text.at(6) == u'/' && number.size() <= 5 &&
           std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool isStoredName(const QString& text) {
    for (const QChar c : text) {
        // A character passes when the program writes it itself or when the name-box filter keeps
        // it.
        if (!programNameCharacters.contains(c) && filterInsertedText(KeyFilter::NameCharacters, c).isEmpty()) {
            return false;
        }
    }
    return true;
}

bool isPseudoModule(const QString& codice) {
    return codice == codiceWebBridge || isDoorPhonePage(codice);
}

bool isLinkMarkerWord(const QString& name) {
    return name == nickSecondaRiga || name == nickWebBridge || name == nickAlleOre;
}

CloneTags cloneTags(const QString& gruppo, const QString& numeroTesto) {
    // The prefix carries the number cut to an integer and the suffix the text as typed. Group
    // "Sala" with "03" gives "Clone_Sala <3> " and ">Sala 03".
    const QString number = QString::number(static_cast<qint64>(numericValue(numeroTesto)));
    return {QStringLiteral("Clone_") + gruppo + QStringLiteral(" <") + number + QStringLiteral("> "),
            u'>' + gruppo + u' ' + numeroTesto};
}

double cloneNumberOf(const QString& item) {
    const qsizetype open = item.indexOf(u'<');
    // Reads from just after the first "<": "Clone_Sala <3> x" gives 3.
    return open < 0 ? 0 : numericValue(item.mid(open + 1));
}

QList<ProjectModule> liveProjectModules(const ProjectDatabase& database) {
    // Deleted rows are dropped after the query, by their `riserva`.
    const QueryResult rows =
        database.query(QStringLiteral("SELECT codice, note, riserva FROM nick WHERE campo = '1' ORDER BY codice, ID"));
    QList<ProjectModule> modules;
    modules.reserve(rows.count());
    for (const ResultRow row : rows) {
        if (!isDeletedRow(row.text(QStringLiteral("riserva")))) {
            modules.append({row.text(QStringLiteral("codice")), row.text(QStringLiteral("note"))});
        }
    }
    return modules;
}

int messageEntry(NewCodeCheck check) {
    switch (check) {
    case NewCodeCheck::Accepted:
        return 0;
    case NewCodeCheck::WrongCheckCharacters:
        return 70;
    case NewCodeCheck::WrongType:
        return 4;
    case NewCodeCheck::InProject:
    case NewCodeCheck::InAnotherRow:
        return 5;
    }
    // Reached only for a value outside the listed cases.
    return 0;
}

NewCodeCheck checkNewCode(const QString& typed, const QString& rowType, bool testCheckCharacters,
                          const QList<ProjectModule>& projectModules, const QList<QString>& otherRowCodes) {
    // The order of the tests decides which message shows: form and check characters first, then
    // type, then the project, then the other rows.
    const QString code = typed.left(6);
    if (typed.size() != 8 || !isModuleCode(code) ||
        (testCheckCharacters && !serialCheckCharactersMatch(typed))) {
        return NewCodeCheck::WrongCheckCharacters;
    }
    // The type is characters 5 and 6 of the code: "12341A" is type "1A".
    if (code.mid(4, 2) != rowType) {
        return NewCodeCheck::WrongType;
    }
    for (const ProjectModule& module : projectModules) {
        // Project codes are compared ignoring case; codes of other rows are compared exactly.
        if (module.codice.compare(code, Qt::CaseInsensitive) == 0) {
            return NewCodeCheck::InProject;
        }
    }
    for (const QString& other : otherRowCodes) {
        if (other.left(6) == code) {
            return NewCodeCheck::InAnotherRow;
        }
    }
    return NewCodeCheck::Accepted;
}

int messageEntry(CloneNumberCheck check) {
    switch (check) {
    case CloneNumberCheck::Free:
        return 0;
    case CloneNumberCheck::Missing:
        return 9;
    case CloneNumberCheck::InUse:
        return 8;
    }
    return 0;
}

CloneNumberCheck checkCloneNumber(const QString& numeroTesto, const QList<ProjectModule>& projectModules) {
    const double number = numericValue(numeroTesto);
    // Empty text, or text that reads as 0, counts as missing.
    if (numeroTesto.isEmpty() || number == 0) {
        return CloneNumberCheck::Missing;
    }
    for (const ProjectModule& module : projectModules) {
        // Each module is rebuilt into its list item (code, two blanks, note), and the number after
        // its first "<" is compared with the typed number.
        if (cloneNumberOf(module.codice + QStringLiteral("  ") + module.note) == number) {
            return CloneNumberCheck::InUse;
        }
    }
    return CloneNumberCheck::Free;
}

} // namespace quendel
