/*
 * Reads and rewrites the 24-character point modes one position at a time. Every change goes
 * through withCharacter, which first pads a short mode with "0" to full length, so a write never
 * indexes past its end. Readers use mid, which gives empty text past the end, so a short mode
 * reads as no contact, an all-"0" mask or no conditions.
 */
#include "store/point_mode.h"

namespace quendel::point_mode {

namespace {

QString padded(const QString& modo) {
    // A mode longer than 24 characters is returned whole, not cut.
    return modo.size() >= length ? modo : modo + QString(length - modo.size(), u'0');
}

QString mask(const QString& text) {
    // Pads with "0" or cuts to exactly 8 characters: "101" becomes "10100000".
    return text.leftJustified(8, u'0', true);
}

QString withCharacter(const QString& modo, int position, QChar character) {
    QString mode = padded(modo);
    // Positions count from 1, as in the layout, hence the minus one.
    mode[position - 1] = character;
    return mode;
}

} // namespace

QString newInput(QChar letter) {
    return letter + QString(length - 1, u'0');
}

QString newOutput() {
    return newInput(u'I');
}

QChar inputKind(const QString& modo) {
    return modo.isEmpty() ? QChar() : modo.at(0);
}

QString withInputKind(const QString& modo, QChar letter) {
    return withCharacter(modo, 1, letter);
}

bool isDimmerInput(const QString& modo) {
    return modo.mid(1, 1) == u"V";
}

QString asDimmerInput(const QString& modo) {
    return withCharacter(withCharacter(modo, 1, u'V'), 2, u'V');
}

QString releasedDimmerInput(const QString& modo) {
    return withCharacter(withCharacter(modo, 1, u'P'), 2, u'0');
}

int contactTextEntry(Contact contact) {
    switch (contact) {
    case Contact::NormallyOpen:
        return 130;
    case Contact::NormallyClosed:
        return 131;
    case Contact::Dimmer:
        return 132;
    }
    // A value outside the enum gets the normally-open entry.
    return 130;
}

QChar contactCharacter(Contact contact) {
    switch (contact) {
    case Contact::NormallyOpen:
        return u'0';
    case Contact::NormallyClosed:
        return u'I';
    case Contact::Dimmer:
        return u'V';
    }
    return u'0';
}

std::optional<Contact> contact(const QString& modo) {
    const QString c = modo.mid(1, 1);
    if (c == u"0") {
        return Contact::NormallyOpen;
    }
    if (c == u"I") {
        return Contact::NormallyClosed;
    }
    if (c == u"V") {
        return Contact::Dimmer;
    }
    return std::nullopt;
}

QString withContact(const QString& modo, Contact contact) {
    return withCharacter(modo, 2, contactCharacter(contact));
}

QString andMask(const QString& modo) {
    return mask(modo.mid(8, 8));
}

QString interlockMask(const QString& modo) {
    return mask(modo.mid(16, 8));
}

QString withMasks(const QString& modo, const QString& andMask, const QString& interlockMask) {
    return padded(modo).left(8) + mask(andMask) + mask(interlockMask);
}

bool hasConditions(const QString& modo) {
    // Decides on the first character from position 3 that is not "0": another digit gives true, a
    // non-digit gives false, and all "0" gives false. For "I0000000" followed by "01000000",
    // position 10 decides, giving true.
    for (const QChar c : modo.mid(2)) {
        if (c < u'0' || c > u'9') {
            return false;
        }
        if (c != u'0') {
            return true;
        }
    }
    return false;
}

bool interlockedWith(const QString& modo, int output) {
    // Output j sits at position 16 + j, which is index 15 + j: output 3 is read at index 18.
    return modo.mid(15 + output, 1) == u"1";
}

} // namespace quendel::point_mode
