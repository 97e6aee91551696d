#pragma once

#include <QString>

namespace quendel {

class ProgramFolder;

// The marker of an automatic port search: a file of the program folder that holds "ERRORE1" only
// while a search runs. Found at any other time, it tells of a search that never finished.
inline constexpr char FILE_RICERCA_PORTA[] = "CONFIGURAZIONI.QMB";
inline constexpr char unfinishedSearchMark[] = "ERRORE1";

// The first field of the marker's first line ("" when there is no marker or it cannot be read).
QString readPortSearchMarker(const ProgramFolder& folder);
// Replaces any marker by a new one holding the mark; false when it cannot be written.
bool writePortSearchMarker(const ProgramFolder& folder);
void removePortSearchMarker(const ProgramFolder& folder);

} // namespace quendel
