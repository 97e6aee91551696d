#pragma once

#include <QtGlobal>

namespace quendel {

// The design size, in twips, of the program's full-size windows (start, new-project, project and
// programming windows); full-screen factors are taken against it.
inline constexpr int windowDesignWidthTwips = 15350;
inline constexpr int windowDesignHeightTwips = 9000;

// Place, size and font size of one control, in the window's own units.
struct ControlGeometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    double fontSize = 0;
};

// Scales a control by the full-screen factors, in percent: horizontal values and the font size by
// `scaleX`, vertical values by `scaleY`. Each product is rounded (halves to even) and then divided by
// 100 with the remainder dropped, so every result is whole.
ControlGeometry scaleControl(const ControlGeometry& control, qint32 scaleX, qint32 scaleY);

// One coordinate scaled the same way.
int scaleCoordinate(double value, qint32 scale);

// The factor (percent) for a window `design` long whose maximised place is `available` long: the one
// that makes it fill its place, whatever size it was designed at, as the main windows fill the
// screen at the run's factor `scale` (which is also the answer for a window with no design size).
qint32 fittedScale(qint32 scale, int available, int design);

// The factor (percent) a scaled window's texts take: its horizontal factor, but no more than the
// run's horizontal factor `runScaleX`, so that texts are as large in a window designed smaller than
// the main windows as in these, and smaller only in a window that had to be scaled less.
qint32 textScale(qint32 scaleX, qint32 runScaleX);

} // namespace quendel
