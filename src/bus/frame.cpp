/*
 * Builds the text frames sent on the bus and checks the checksums of received ones. Each builder
 * joins its payload pieces, and bracketed writes the bracket, the command, the payload and "]".
 * withChecksum then inserts two checksum digits after the bracket. frameChecksum skips the first
 * character, so hasRightChecksum can take those digits out again and recompute them. wrapFrame
 * only adds the wire prefix and suffix to a finished frame.
 */
#include "bus/frame.h"

#include <algorithm>

namespace quendel {

namespace {

QByteArray joined(std::initializer_list<QByteArrayView> pieces) {
    QByteArray text;
    for (const QByteArrayView piece : pieces) {
        text.append(piece);
    }
    return text;
}

// The checksum is summed over bracket, command, body and "]" and then inserted after the bracket,
// so the frame reads bracket, two checksum digits, command, body, "]". The reserve counts the
// three characters besides the body.
QByteArray bracketed(char bracket, char command, QByteArrayView body) {
    QByteArray frame;
    frame.reserve(body.size() + 3);
    frame.append(bracket).append(command).append(body).append(']');
    return withChecksum(frame);
}

} // namespace

QByteArray frameChecksum(QByteArrayView frameWithoutChecksum) {
    // Starting at 1 and skipping index 0 keeps the bracket out of the sum. Example: "(A]" gives 1
    // + 65 + 93 = 159, which is "9F". A one-character view gives "01".
    unsigned sum = 1;
    for (qsizetype i = 1; i < frameWithoutChecksum.size(); ++i) {
        sum += static_cast<quint8>(frameWithoutChecksum[i]);
    }
    return hexPair(static_cast<quint8>(sum % 256));
}

QByteArray withChecksum(QByteArrayView frameWithoutChecksum) {
    // With no first character to put the digits after, an empty view gives an empty frame rather
    // than a lone checksum.
    if (frameWithoutChecksum.isEmpty()) {
        return {};
    }
    QByteArray frame;
    frame.reserve(frameWithoutChecksum.size() + 2);
    frame.append(frameWithoutChecksum.first(1))
        .append(frameChecksum(frameWithoutChecksum))
        .append(frameWithoutChecksum.sliced(1));
    return frame;
}

bool hasRightChecksum(QByteArrayView frame) {
    if (frame.size() < 4) {
        return false;
    }
    QByteArray bare = frame.toByteArray();
    // Takes out the two digits at indexes 1 and 2, so the recomputed sum sees the frame as it was
    // before withChecksum.
    bare.remove(1, 2);
    return frameChecksum(bare) == frame.sliced(1, 2);
}

bool isUpperHex(QByteArrayView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    });
}

QByteArray wrapFrame(QByteArrayView frame, WireWrapping wrapping) {
    QByteArray wire;
    // Four extra bytes cover the longest wrapping: the "00" prefix, the NUL and "_".
    wire.reserve(frame.size() + 4);
    if (wrapping == WireWrapping::Full) {
        wire.append("00");
    }
    wire.append(frame);
    if (wrapping != WireWrapping::Bare) {
        wire.append('\0');
    }
    if (wrapping == WireWrapping::Full || wrapping == WireWrapping::NoPrefix) {
        wire.append('_');
    }
    return wire;
}

QByteArray hexPair(quint8 value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    QByteArray pair(2, '0');
    // The high nibble comes first: 171 gives "AB" and 5 gives "05".
    pair[0] = digits[value >> 4];
    pair[1] = digits[value & 0x0F];
    return pair;
}

QString answerCodes(QByteArrayView answer) {
    QString codes;
    for (const char c : answer) {
        codes += QString::number(static_cast<quint8>(c));
    }
    return codes;
}

QByteArray registerWriteFrame(QByteArrayView address, QByteArrayView registerHex, quint8 value) {
    return bracketed('(', BusCommand::writeRegister, joined({address, registerHex, hexPair(value)}));
}

QByteArray readRequestFrame(QByteArrayView address, QByteArrayView registerHex, QByteArrayView secondHex) {
    return bracketed('(', BusCommand::readRegister, joined({address, registerHex, secondHex}));
}

QByteArray systemFrame(quint8 value) {
    return bracketed('(', BusCommand::system, joined({"000000", hexPair(value)}));
}

QByteArray inputEventFrame(QByteArrayView address, quint8 input, quint8 value) {
    return bracketed('(', BusCommand::inputEvent, joined({address, hexPair(input), hexPair(value)}));
}

QByteArray scanAddress(int counter) {
    // Counters outside 1 to 255 give an empty address, so the sweep never asks "0000" and never
    // builds more than four characters. For example, 26 gives "001A".
    if (counter < 1 || counter > 255) {
        return {};
    }
    return "00" + hexPair(static_cast<quint8>(counter));
}

QByteArray identifyRequestFrame(QByteArrayView address, char bracket) {
    return bracketed(bracket, BusCommand::identify, joined({address, "0000"}));
}

QByteArray statusPollFrame(QByteArrayView address) {
    return bracketed('(', BusCommand::statusPoll, joined({address, "00"}));
}

QByteArray linkFrame(QByteArrayView record) {
    return bracketed('(', BusCommand::linkRecord, record);
}

QByteArray inputKindsFrame(QByteArrayView address, QByteArrayView masks) {
    return bracketed('(', BusCommand::inputKinds, joined({address, masks}));
}

QByteArray cardFrame(QByteArrayView record) {
    return bracketed('(', BusCommand::card, record);
}

} // namespace quendel
