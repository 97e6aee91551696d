#pragma once

#include "links/point_list_entry.h"

namespace quendel {

// FILTRO_NOME_COMANDI: the letters of the command name filter with their case swapped ("Sala 1"
// gives "sALA"); every other character is dropped.
QString FILTRO_NOME_COMANDI(const QString& nameFilter);

// Builds Combo_COMANDI the way its loaders add entries: a group's header line (key 99999) goes in
// just before the group's first accepted point, and every point passes the name filter (Text8).
//
// The name filter keeps a text that contains the typed filter, or its letters with their case
// swapped, both compared exactly; a filter without letters keeps only texts that contain it as typed.
class CommandListBuilder {
public:
    // `heldCaption` is the catalogue text that follows a held-button entry ("Pulsante tenuto ").
    CommandListBuilder(QString nameFilter, QString heldCaption);

    // INTESTAZIONE_IN_SOSPESO = "SI" with TESTO_INTESTAZIONE = `header`.
    void startGroup(const QString& header);
    // AGGIUNGI_INTESTAZIONE_COMANDI when the header is still pending.
    void addPendingHeader();
    // AGGIUNGI_PUNTO_COMANDO: the entry unless the name filter rejects it; an input of kind "T" (or
    // "TTT") is followed by its held-button entry, its name, three blanks and the held caption, keyed
    // key + 300000.
    void addPoint(const QString& name, qint64 key, const QString& TIPO_INGRESSO = QString());
    bool nameAccepted(const QString& text) const;
    // Appends an entry as it is, for loaders that test the name filter on part of the text.
    void addEntry(PointListEntry entry) { entries_.append(std::move(entry)); }

    const PointList& entries() const { return entries_; }
    PointList takeEntries() { return std::move(entries_); }

private:
    QString nameFilter_;
    QString swappedFilter_;
    QString heldCaption_;
    QString pendingHeader_;
    bool headerPending_ = false;
    PointList entries_;
};

// The header lines, each with its leading blanks.
namespace command_header {
QString contatti();
QString videocitofono();
QString remoti();
QString analogici();
QString sensori();
QString termostati();
QString sicurezza();
QString cambioStato();
QString eventi();
QString aggregazioni();
} // namespace command_header

} // namespace quendel
