#pragma once

#include <QString>

namespace quendel {

class InterfaceTexts;

// The status texts of the line, from the interface texts in the language in use: on line on a port
// ("ON_LINE  su comm    3": the port number follows with a blank of its own) and off line.
QString onLineStatus(const InterfaceTexts& texts, int portNumber);
QString offLineStatus(const InterfaceTexts& texts);

// Title of the bus link's message boxes.
inline constexpr char busMessageTitle[] = "           M a r b o l t ";

} // namespace quendel
