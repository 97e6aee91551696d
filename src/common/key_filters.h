#pragma once

#include <QString>

namespace quendel {

// The character sets of the text boxes: digits, point and module names, hexadecimal codes, and the
// free text of every other box (any character but a control character).
enum class KeyFilter { Digits, NameCharacters, ModuleName, Hexadecimal, Text };

// The most characters of any name a person types: point, flag, module and message names, project
// names. A box where a name is typed holds no more, however the text gets in.
inline constexpr int longestTypedName = 49;

// Key codes are the code of the typed character; a filter sets the code to 0 to cancel the key.
// Editing keys (Backspace, Delete, arrows, Home, End) and shortcuts (Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X,
// Ctrl+Z) are not characters: the boxes never pass them to a filter, so they work in every box.
// Backspace is let through by every filter, so that a typed value can always be corrected.
void FILTRA_CIFRE(int& keyCode);
void FILTRA_CARATTERI_NOME(int& keyCode);
// A module's name: the point-name letters, digits and signs without "°", the blank and Backspace;
// copy and paste keys are refused.
void FILTRA_NOME_MODULO(int& keyCode);
// Also turns "a".."f" into "A".."F".
void FILTRA_ESADECIMALE(int& keyCode);

// Applies the filter of `kind` to one typed key and returns the resulting code (0 = cancelled).
int applyKeyFilter(KeyFilter kind, int keyCode);

// Whether `c` is a control character (C0, Delete, C1), which no box ever stores.
bool isControlCharacter(QChar c);

// Text that reaches a box other than by typing (pasted, dropped) holds to the same set: control
// characters and characters the box would refuse are dropped, hexadecimal letters are made upper case.
QString filterInsertedText(KeyFilter kind, const QString& text);

} // namespace quendel
