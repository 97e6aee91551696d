#pragma once

#include <QString>

namespace quendel {

// The character sets of the text boxes: digits, point and module names, hexadecimal codes.
enum class KeyFilter { Digits, NameCharacters, ModuleName, Hexadecimal };

// Key codes are the code of the typed character; a filter sets the code to 0 to cancel the key.
void FILTRA_CIFRE(int& keyCode);
void FILTRA_CARATTERI_NOME(int& keyCode);
// A module's name: the point-name letters, digits and signs without "°", the blank and Backspace;
// copy and paste keys are refused.
void FILTRA_NOME_MODULO(int& keyCode);
// Also turns "a".."f" into "A".."F".
void FILTRA_ESADECIMALE(int& keyCode);

// Applies the filter of `kind` to one typed key and returns the resulting code (0 = cancelled).
int applyKeyFilter(KeyFilter kind, int keyCode);

// Text that reaches a box other than by typing (pasted, dropped) holds to the same set: characters
// the box would refuse are dropped, hexadecimal letters are made upper case.
QString filterInsertedText(KeyFilter kind, const QString& text);

} // namespace quendel
