/*
 * Gathers the entries of the command list, with each group's header put in only when a point of
 * that group is added. The caller calls startGroup before a group's points and addPendingHeader
 * before each point. The flag is cleared after the first insertion, so a header goes in once, and
 * a group with no added points leaves no header.
 */
#include "links/command_list_builder.h"

#include "links/point_list_keys.h"

namespace quendel {

// Only ASCII letters are kept, so accented letters are dropped just like digits and blanks.
QString FILTRO_NOME_COMANDI(const QString& nameFilter) {
    QString swapped;
    for (const QChar c : nameFilter) {
        if (c >= u'A' && c <= u'Z') {
            swapped += c.toLower();
        } else if (c >= u'a' && c <= u'z') {
            swapped += c.toUpper();
        }
    }
    return swapped;
}

// swappedFilter_ is built from nameFilter_, which already holds the moved-in text because it is
// declared first. Swapping the two declarations would filter a moved-from string.
CommandListBuilder::CommandListBuilder(QString nameFilter, QString heldCaption)
    : nameFilter_(std::move(nameFilter)),
      swappedFilter_(FILTRO_NOME_COMANDI(nameFilter_)),
      heldCaption_(std::move(heldCaption)) {}

void CommandListBuilder::startGroup(const QString& header) {
    pendingHeader_ = header;
    headerPending_ = true;
}

void CommandListBuilder::addPendingHeader() {
    if (headerPending_) {
        entries_.append({pendingHeader_, command_key::header});
        headerPending_ = false;
    }
}

bool CommandListBuilder::nameAccepted(const QString& text) const {
    if (nameFilter_.isEmpty()) {
        return true;
    }
    // A filter without letters swaps to the empty text, which every text contains, so the swapped
    // form is tried only when it is not empty.
    return text.contains(nameFilter_) || (!swappedFilter_.isEmpty() && text.contains(swappedFilter_));
}

void CommandListBuilder::addPoint(const QString& name, qint64 key, const QString& TIPO_INGRESSO) {
    if (!nameAccepted(name)) {
        return;
    }
    entries_.append({name, key});
    // The held entry's key is the point's key moved into the Held band, so the same point appears
    // twice under two different keys.
    if (TIPO_INGRESSO == u"T" || TIPO_INGRESSO == u"TTT") {
        entries_.append({name + QStringLiteral("   ") + heldCaption_,
                         key + keyBand * static_cast<int>(command_key::Band::Held)});
    }
}

namespace command_header {
namespace {
// Each header is its count of blanks followed by its dashed title.
QString header(int blanks, const char* text) {
    return QString(blanks, u' ') + QLatin1String(text);
}
} // namespace

QString contatti() {
    return header(48, "-------CONTATTI-------");
}
QString videocitofono() {
    return header(44, "-------VIDEOCITOFONO-------");
}
QString remoti() {
    return header(48, "-------REMOTI--------");
}
QString analogici() {
    return header(47, "-------ANALOGICI---------");
}
QString sensori() {
    return header(47, "-------SENSORI-----------");
}
QString termostati() {
    return header(47, "-------TERMOSTATI---------");
}
QString sicurezza() {
    return header(50, "------SICUREZZA------");
}
QString cambioStato() {
    return header(32, "-------EVENTI DI CAMBIO STATO---------");
}
QString eventi() {
    return header(48, "-------EVENTI---------");
}
QString aggregazioni() {
    return header(47, "-------AGGREGAZIONI---------");
}
} // namespace command_header

} // namespace quendel
