// The link editor window's shared control kit.
#include "links/ui/link_editor_window_kit.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace quendel::link_window {

namespace {

// Style for plain list boxes; listStyle is the one for combo boxes.
const QString listBoxStyle =
    QStringLiteral("QListWidget { background: #101820; color: #e8eef7; border: 1px solid #4f9fe0; }");

} // namespace

// The %1 is filled with the frame's own object name, so the rule styles that frame only and not
// the QFrames inside it.
const QString panelStyle = QStringLiteral("QFrame#%1 { background: #000000; border: 1px solid #4f9fe0;"
                                          " border-radius: 8px; }");
const QString greyPanelStyle = QStringLiteral("QFrame#%1 { background: #404040; border-radius: 6px; }");
const QString plainText = QStringLiteral("color: #e8eef7; background: transparent;");
const QString buttonText = QStringLiteral("QCheckBox, QRadioButton { color: #e8eef7; background: transparent; }");
const QString listStyle = QStringLiteral("QComboBox { background: #e0e0e0; color: #101418; border: 1px solid #4f9fe0;"
                                         " border-radius: 4px; padding: 1px 4px; }");

QFrame* newFrame(QWidget* parent, const QString& name, const QRect& place, const QString& style) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    frame->setStyleSheet(style.arg(name));
    return frame;
}

// Starts from the label's current font and changes only its size and weight. Word wrap keeps long
// captions inside the given rect.
QLabel* newLabel(QWidget* parent, const QString& name, const QRect& place, int pointSize, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(plainText);
    label->setWordWrap(true);
    return label;
}

LinksPanel newLinksPanel(QWidget* parent, const QString& panelName, const QString& captionName,
                         const QString& listName) {
    LinksPanel links;
    links.panel = new QWidget(parent);
    links.panel->setObjectName(panelName);
    links.panel->setGeometry(linksPlace);
    // The caption takes the top 40 pixels, and the list starts at y = 44, leaving a 4-pixel gap.
    // The list fills the rest: 510 × 178 within linksPlace.
    links.caption = newLabel(links.panel, captionName, QRect(0, 0, linksPlace.width(), 40), 10, true);
    // A caption of one line stands just over its list.
    links.caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    links.list = newListBox(links.panel, listName, QRect(0, 44, linksPlace.width(), linksPlace.height() - 44));
    return links;
}

QLineEdit* newBox(QWidget* parent, const QString& name, const QRect& place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    // The disabled rule lets a greyed box look dark and dimmed.
    box->setStyleSheet(
        QStringLiteral("QLineEdit { color: #101418; background: #e0e0e0; border: 1px solid #4f9fe0;"
                       " border-radius: 3px; padding: 0 3px; }"
                       " QLineEdit:disabled { color: #6a7480; background: #3a424a; border-color: #5a6470; }"));
    return box;
}

QListWidget* newListBox(QWidget* parent, const QString& name, const QRect& place) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(place);
    list->setStyleSheet(listBoxStyle);
    return list;
}

QString keepArrowsWhole(const QString& text) {
    // Matches any run of spaces (possibly none) before one or more dashes and one or more '>'. A
    // plain "->" also counts as an arrow.
    static const QRegularExpression arrow(QStringLiteral("( *)(-+>+)"));
    constexpr QChar noBreakSpace(0x00a0);
    constexpr QChar wordJoiner(0x2060);
    QString shown;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : arrow.globalMatch(text)) {
        shown += QStringView(text).mid(from, match.capturedStart() - from);
        // The spaces before the arrow become no-break spaces, so the arrow stays on the line of
        // the preceding word. For example, "vedi -->>" becomes "vedi", a no-break space, then the
        // four arrow characters joined.
        shown += QString(match.capturedLength(1), noBreakSpace);
        const QString dashes = match.captured(2);
        for (qsizetype i = 0; i < dashes.size(); ++i) {
            // A word joiner goes between neighbouring arrow characters but not after the last one,
            // so a break after ">>" is still allowed.
            if (i > 0) {
                shown += wordJoiner;
            }
            shown += dashes.at(i);
        }
        from = match.capturedEnd();
    }
    // Copies the text after the last arrow; with no arrow at all, the whole text is returned
    // unchanged.
    shown += QStringView(text).mid(from);
    return shown;
}

void setTextQuietly(QLineEdit& box, const QString& text) {
    if (box.text() != text) {
        // The blocker silences every signal of the box, textChanged included, until it leaves
        // scope. The time and blink handlers therefore do not see a rendered value as typing.
        const QSignalBlocker quiet(box);
        box.setText(text);
    }
}

} // namespace quendel::link_window
