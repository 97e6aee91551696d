#pragma once

#include <QSyntaxHighlighter>

class QTextDocument;

namespace quendel {

// Draws a display message in the colours the panel shows it in, worked out from the text itself each
// time it changes: the colour codes white, the text before the first code red, the text after a code
// in that code's colour. Whatever way a letter goes in (typed after a click, pasted, dragged, undone)
// and whatever it does to the codes around it, every character is drawn in the colour that applies
// to it in the text as it stands.
class MessageColours final : public QSyntaxHighlighter {
public:
    explicit MessageColours(QTextDocument* message);

protected:
    void highlightBlock(const QString& text) override;
};

} // namespace quendel
