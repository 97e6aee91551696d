#pragma once

#include <QFont>
#include <QMargins>
#include <QString>
#include <QtGlobal>

class QStyle;
class QWidget;

namespace quendel {

// Stretches the controls of a maximised window by the full-screen factors (percent). Controls that a
// layout places keep their place, since the layout already fills the larger window; controls placed
// by hand are moved and sized, drop-down lists included, so that they stay as tall as the boxes
// beside them. Fonts of text controls (and of the drop-down lists' popups) follow the horizontal
// factor, or `textScale` where one is given; the indicators of check boxes and option buttons, the arrows and drop-down parts of lists,
// the thickness of scroll bars, the pictures of picture controls, the room kept around captions and the lengths and font sizes of
// style sheets grow with their controls.
void SCALA_FORM(QWidget& window, qint32 scaleX, qint32 scaleY);
void SCALA_FORM(QWidget& window, qint32 scaleX, qint32 scaleY, qint32 textScale);

// The parts of the scaling that do not place a control, for controls a scaled window creates or
// restyles after SCALA_FORM: its indicator, arrow or thickness, margins (given at design size), its
// picture and a button's picture.
void scaleControlLook(QWidget& control, const QMargins& margins, qint32 scaleX, qint32 scaleY);
// Gives `control` the style `style` (null: the program's again). The list or text area of a scroll
// bar makes room for the bar's new thickness at once, even while it is hidden.
void giveStyle(QWidget& control, QStyle* style);
// The font of a text control, from its design font, in points or in pixels as it was given; other
// kinds keep theirs.
void scaleFont(QWidget& control, const QFont& design, qint32 scaleX);
// A style sheet with its pixel lengths (borders, corners, padding) scaled like the controls (by
// styleSheetScale) and its font sizes in points like the fonts (by the horizontal factor); the
// drop-down part of a list it styles, which the sheet would otherwise leave at a fixed width, is
// scaled too. `textScale`, where given, takes the horizontal factor's place for the font sizes.
QString scaledStyleSheet(const QString& sheet, qint32 scaleX, qint32 scaleY);
QString scaledStyleSheet(const QString& sheet, qint32 scaleX, qint32 scaleY, qint32 textScale);
// The factor style sheets and indicators take from the window's two factors.
qint32 styleSheetScale(qint32 scaleX, qint32 scaleY);
// Controls their parent places, which the scaling leaves where they are: those of a layout, the
// parts a list, text or page area lays out itself (its viewport and the holders of its scroll bars),
// and the windows of a window area (the main frame's child window).
bool placedByParent(const QWidget* control);
// The page a page area shows: the area places it, the page keeps a size of its own.
bool pageOfScrollArea(const QWidget* control);

} // namespace quendel
