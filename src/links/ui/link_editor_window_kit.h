// What the link editor window's panels share: their styles, the place they share, and how each
// kind of control is made.
#pragma once

#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace quendel::link_window {

// The upper-right place the modes, times, blink and management panels share.
inline const QRect panelPlace(520, 10, 570, 280);
// In each point panel, the place of the stored links of the chosen point: a panel of their caption
// (room for two lines: an RGB user names its three channels) over their list. The user side shows
// a display module's messages there instead.
inline const QRect linksPlace(10, 118, 510, 222);

// The stored links of the chosen point, in their panel at linksPlace.
struct LinksPanel {
    QWidget* panel = nullptr;
    QLabel* caption = nullptr;
    QListWidget* list = nullptr;
};
LinksPanel newLinksPanel(QWidget* parent, const QString& panelName, const QString& captionName,
                         const QString& listName);

extern const QString panelStyle;
extern const QString greyPanelStyle;
extern const QString plainText;
// Check and option buttons on the black panels: light captions beside the program's markers.
extern const QString buttonText;
extern const QString listStyle;

QFrame* newFrame(QWidget* parent, const QString& name, const QRect& place, const QString& style = panelStyle);
QLabel* newLabel(QWidget* parent, const QString& name, const QRect& place, int pointSize = 10, bool bold = false);
QLineEdit* newBox(QWidget* parent, const QString& name, const QRect& place);
QListWidget* newListBox(QWidget* parent, const QString& name, const QRect& place);
// A help text as the help panel shows it: its arrows of dashes ending in ">>", which point at the
// panel the text is about, are kept whole and on the line of the words before them, where a line
// breaker would otherwise break after any dash and leave ">>" or the arrow on a line of its own.
QString keepArrowsWhole(const QString& text);
// Sets a box's text without telling its listeners, and only when it differs.
void setTextQuietly(QLineEdit& box, const QString& text);

} // namespace quendel::link_window
