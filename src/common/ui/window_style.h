#pragma once

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace quendel {

// The look shared by the project screens: light text on the dark background, a framed help panel,
// entry boxes and lists that stand out.
void styleMenuCaption(QLabel& caption);
void styleFieldCaption(QLabel& caption);
void styleEntryBox(QLineEdit& box, int pointSize);
void styleHelpPanel(QFrame& panel);
void styleHelpText(QLabel& text);
void styleLevelBadge(QLabel& badge);
void styleInputPanel(QFrame& panel);
void styleStatusLabel(QLabel& label);

} // namespace quendel
