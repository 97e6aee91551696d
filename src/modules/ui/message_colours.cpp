#include "modules/ui/message_colours.h"

#include "modules/display_message.h"

#include <QTextCharFormat>

namespace quendel {

MessageColours::MessageColours(QTextDocument* message) : QSyntaxHighlighter(message) {}

// A message is one line, so one block holds it whole.
void MessageColours::highlightBlock(const QString& text) {
    qsizetype start = 0;
    for (const display_message::Segment& segment : display_message::segments(text)) {
        if (start >= text.size()) {
            break; // the red code the editor adds to a text too short to show
        }
        QTextCharFormat colour;
        colour.setForeground(QColor::fromRgb(segment.colour));
        setFormat(static_cast<int>(start), static_cast<int>(segment.text.size()), colour);
        start += segment.text.size();
    }
}

} // namespace quendel
