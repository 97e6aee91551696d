#pragma once

#include "common/project_open_dialog.h"
#include "common/scaling.h"

#include <QString>
#include <QtGlobal>

namespace quendel {

// The name of the project held in the chosen file: its file name without the last four characters
// (the dot and the three letters of ".MRB" or ".mdb"). A file name too short for that loses only
// what follows its last dot.
QString projectNameOfFile(const QString& path);

// Full-screen factors, in percent, for a maximised window of the given size in twips: each size
// times 100, rounded, integer-divided by the design size.
struct FullScreenScale {
    qint32 SCALA_X = 100;
    qint32 SCALA_Y = 100;
};
FullScreenScale fullScreenScale(double widthTwips, double heightTwips);

// The version shown by the start window: "V. " and the major, minor and revision numbers.
QString versionCaption();

} // namespace quendel
