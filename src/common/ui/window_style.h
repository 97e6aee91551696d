#pragma once

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace quendel {

// The look shared by the project screens: light text on the dark background, a framed help panel,
// entry boxes and lists that stand out.
void styleMenuCaption(QLabel& caption);
void styleFieldCaption(QLabel& caption);
void styleEntryBox(QLineEdit& box, int pointSize);
void styleHelpPanel(QFrame& panel);
void styleHelpText(QLabel& text);
// The programming level badge, its figure sized to the box it has been placed in, and grown with the box
// when the box is made larger (full screen).
void styleLevelBadge(QLabel& badge);
void styleInputPanel(QFrame& panel);
void styleStatusLabel(QLabel& label);
// The looks of a caption that acts as a button: off (grey, nothing to do there yet), ready (amber
// text and outline on dark glass) and lit (filled amber).
enum class TextButtonLook { Off, Ready, Lit };
// Gives a caption that acts as a button one of its looks. The font is left as it is.
void styleTextButton(QWidget& button, TextButtonLook look);
// The same, ready or lit.
void styleTextButton(QWidget& button, bool lit = false);
// Sets the widget's font to `pointSize` points, bold or not.
void setFontSize(QWidget& widget, int pointSize, bool bold);

} // namespace quendel
