#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The text frames exchanged with the bus through the programming interface. A frame opens with "("
// ("[" for an identify request), carries two hexadecimal checksum digits, a command character, the
// 4-character bus address of a module and a payload, and closes with "]":
//
//     ( CK C AAAA P1 P2 ]        register, read, system, event and identify frames: 13 characters
//
// Everything here is pure text work; writing to the port and awaiting answers is the link's.
namespace quendel {

// Command characters of the frames sent.
namespace BusCommand {
inline constexpr char linkRecord = '1';
inline constexpr char inputKinds = '2';
inline constexpr char writeRegister = '3';
inline constexpr char readRegister = '4';
inline constexpr char system = '6';
inline constexpr char card = '7';
inline constexpr char inputEvent = '8';
inline constexpr char identify = 'A';
inline constexpr char statusPoll = 'B';
} // namespace BusCommand

// Kinds of the frames received (position 4).
namespace BusFrameKind {
// A module's event or answer; positions 9-10 tell which (an input number, or the markers below).
inline constexpr char moduleEvent = '8';
// A link programming record passing on the line.
inline constexpr char linkRecord = '1';
// A module's status report.
inline constexpr char statusReport = 'C';
} // namespace BusFrameKind

// Positions 9-10 of a received module frame that answers an identify request (the type follows) or
// a read request (the value follows).
inline constexpr char identifyAnswerMarker[] = "FF";
inline constexpr char readAnswerMarker[] = "FE";

// Values of an input event.
inline constexpr quint8 inputPressed = 251;
inline constexpr quint8 inputReleased = 9;

// Length of register, read, system, event and identify frames.
inline constexpr int shortFrameLength = 13;

// The fixed system frames (command "6", address "0000", register "00"), stored with their checksum.
namespace SystemFrame {
// Start and keep-alive of a programming run; precedes every identify request of the scan.
inline constexpr char keepAlive[] = "(1E600000055]";
// End of a programming run and of the scan.
inline constexpr char end[] = "(366000000AA]";
// "OPTO CODE" on, then its second frame 0.1 s later, and off.
inline constexpr char optoCodeOn[] = "(3D6000000FC]";
inline constexpr char optoCodeOnFollow[] = "(406000000FF]";
inline constexpr char optoCodeOff[] = "(3F6000000FE]";
} // namespace SystemFrame

// How a finished frame goes on the wire.
enum class WireWrapping {
    Full,     // "00", the frame, NUL, "_"
    NoPrefix, // the frame, NUL, "_"
    NulOnly,  // the frame, NUL
    Bare,     // the frame alone
};

// The programming interface's acknowledgement.
inline constexpr char RISPOSTA_PROGRAMMATORE[] = "OK";

// The checksum of a frame given without it: 1 plus the byte values of every character after the
// first one, up to and including the last, modulo 256, as two upper-case hexadecimal digits.
QByteArray frameChecksum(QByteArrayView frameWithoutChecksum);

// The frame with its checksum inserted after its first character.
QByteArray withChecksum(QByteArrayView frameWithoutChecksum);

// Whether a received frame carries the checksum of its own characters. Received frames are taken
// without this check; only data that may reach the project is checked.
bool hasRightChecksum(QByteArrayView frame);

// Whether every character is an upper-case hexadecimal digit (and there is at least one).
bool isUpperHex(QByteArrayView text);

// The wire text of a frame that already carries its checksum.
QByteArray wrapFrame(QByteArrayView frame, WireWrapping wrapping);

// A value 0 to 255 as two upper-case hexadecimal digits.
QByteArray hexPair(quint8 value);

// The decimal codes of a text's characters written one after the other ("OK" gives "7975"): the
// form in which an awaited answer is looked for among the received characters.
QString answerCodes(QByteArrayView answer);

// Builders of the frames sent, each with its checksum and without wrapping. `address` is the
// 4-character bus address (the first four characters of a module code); register and parameter
// texts are two hexadecimal digits.
QByteArray registerWriteFrame(QByteArrayView address, QByteArrayView registerHex, quint8 value);
QByteArray readRequestFrame(QByteArrayView address, QByteArrayView registerHex, QByteArrayView secondHex);
QByteArray systemFrame(quint8 value);
QByteArray inputEventFrame(QByteArrayView address, quint8 input, quint8 value);
// The bus address that the scan's sweep asks at counter value `counter` (1 to 255): "0001" to
// "00FF". Any other counter gives "".
QByteArray scanAddress(int counter);
// Identify request, with "[" for the scan and the learn mode, "(" for the module analysis.
QByteArray identifyRequestFrame(QByteArrayView address, char bracket = '[');
QByteArray statusPollFrame(QByteArrayView address);
// The 35-character link programming record (it begins with the receiving module's address).
QByteArray linkFrame(QByteArrayView record);
// Six 2-digit input-kind masks.
QByteArray inputKindsFrame(QByteArrayView address, QByteArrayView masks);
QByteArray cardFrame(QByteArrayView record);

} // namespace quendel
