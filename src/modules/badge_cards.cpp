/*
 * Converts an event's card list between its stored form, six-character codes run together, and the
 * editor's entries, and applies a typed code to those entries. Only whole six-character pieces
 * survive a decode and encode round trip; the heading and a short last piece are dropped when the
 * list is stored.
 */
#include "modules/badge_cards.h"

#include "common/own_texts.h"

#include <algorithm>

namespace quendel::badge_cards {

namespace {

bool isHexDigit(QChar c) {
    // Upper-case letters only: "00a0ff" is no card code.
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

} // namespace

QString fullListMessage(Language language) {
    return ownText(OwnText::CardListFull, language).arg(maximumCards);
}

QString removedMessage(const QString& code, Language language) {
    return ownText(OwnText::CardRemoved, language).arg(code);
}

QStringList decode(const QString& stored) {
    QStringList cards;
    const QString readable = stored.left(maximumCards * codeLength);
    for (qsizetype start = 0; start < readable.size(); start += codeLength) {
        cards.append(readable.mid(start, codeLength));
    }
    return cards;
}

QString encode(const QStringList& entries) {
    QString stored;
    for (const QString& entry : entries) {
        if (entry.size() == codeLength) {
            stored += entry;
        }
    }
    return stored;
}

bool isCardCode(const QString& code) {
    return code.size() == codeLength && std::all_of(code.begin(), code.end(), isHexDigit);
}

Toggle toggle(QStringList& entries, const QString& code) {
    const qsizetype found = entries.indexOf(code);
    if (found >= 0) {
        entries.removeAt(found);
        return Toggle::Removed;
    }
    // Only six-character entries count toward the maximum, and removal is tried before this check,
    // so a full list of 40 still lets a listed code be taken out.
    const auto cards = std::count_if(entries.cbegin(), entries.cend(),
                                     [](const QString& entry) { return entry.size() == codeLength; });
    if (cards >= maximumCards) {
        return Toggle::Refused;
    }
    entries.append(code);
    return Toggle::Added;
}

} // namespace quendel::badge_cards
