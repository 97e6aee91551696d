#pragma once

#include "links/point_list_entry.h"

namespace quendel {

class CommandListBuilder;
class InterfaceTexts;
class ProjectDatabase;

// The filters above the command-point list: the name filter (Text8, see CommandListBuilder) and the
// module filter (Text18, the exact 6-character module code).
struct CommandListFilters {
    QString name;
    QString moduleCode;
};

// CARICA_PUNTI_TRASMITTENTI: the named live inputs in name order, grouped by kind letter under the
// headers CONTATTI ("P", "I", "i", "p", "T", "N"), VIDEOCITOFONO ("z", "v"), REMOTI ("Y", "R"),
// ANALOGICI ("V", "A"), SENSORI ("G", "b", "L", "M", "K") and TERMOSTATI ("W", "J", "X"), then under
// SICUREZZA one presence notice per live module whose first parameter is above 0 (key ID + 600000).
// The module filter leaves the door-phone, remote and presence groups alone. Contacts of badge
// readers (type "1A") are keyed ID + 1400000; input 8 of a mains modulator (type "1F") is its own
// command and is not listed. A project without inputs gives an empty list.
// Loading reads the project only: a module whose first row has no `riserva3` reads as the empty text.
void CARICA_PUNTI_TRASMITTENTI(const ProjectDatabase& database, const InterfaceTexts& texts,
                               const QString& moduleFilter, CommandListBuilder& list);

// CARICA_PUNTI_TRASMITTENTI_ESTESI: the events of outputs that a stored link drives with events on
// (character 5 of its `modo_`): relay state changes ("Evento " and the name, ID + 100000, under
// "EVENTI DI CAMBIO STATO"), RGB outputs ("MASTER RGB --->  " and the three channel names joined by
// "--", ending in two blanks, keyed by the third channel + 1300000, under "EVENTI") and dimmers
// ("Evento " and the name, ID + 100000, under "EVENTI"). Each output is offered once, however many
// links qualify it.
void CARICA_PUNTI_TRASMITTENTI_ESTESI(const ProjectDatabase& database, const InterfaceTexts& texts,
                                      CommandListBuilder& list);

// EVENTI_SPECIALI: under "AGGREGAZIONI", the at-least-one and all events of type "48" modules with
// outputs ticked (first row + 400000 / + 500000) and of the named groups a, b, c of modules of types
// "11", "12", "15", "25" (first row + 700000 / + 800000, + 900000 / + 1000000, + 1100000 / + 1200000).
// The name filter applies to the module or group name alone.
void EVENTI_SPECIALI(const ProjectDatabase& database, const InterfaceTexts& texts, CommandListBuilder& list);

// The command list in the parts that change for different reasons: the inputs and presence notices
// and the aggregations follow the points alone, the output events also the links (a stored or
// deleted link can add or take away one). Each part starts its own groups, so the list is the three
// joined in this order.
struct CommandListParts {
    PointList inputs;       // CARICA_PUNTI_TRASMITTENTI
    PointList outputEvents; // CARICA_PUNTI_TRASMITTENTI_ESTESI, from level 2
    PointList aggregations; // EVENTI_SPECIALI, from level 3
    PointList joined() const;
};
PointList commandInputPart(const ProjectDatabase& database, const InterfaceTexts& texts,
                           const CommandListFilters& filters);
PointList outputEventPart(const ProjectDatabase& database, const InterfaceTexts& texts,
                          const CommandListFilters& filters, int LIVELLO_PROGRAMMAZIONE);
PointList aggregationPart(const ProjectDatabase& database, const InterfaceTexts& texts,
                          const CommandListFilters& filters, int LIVELLO_PROGRAMMAZIONE);

// The whole command list as the link editor shows it at a programming level: the inputs, the output
// events from level 2 and the aggregations from level 3.
PointList commandPointList(const ProjectDatabase& database, const InterfaceTexts& texts,
                           const CommandListFilters& filters, int LIVELLO_PROGRAMMAZIONE);

} // namespace quendel
