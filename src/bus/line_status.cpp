/*
 * Builds the line's status texts from the interface texts; the on-line one ends with a blank and
 * the port number.
 */
#include "bus/line_status.h"

#include "texts/interface_texts.h"

namespace quendel {

namespace {
constexpr int onLineText = 100;
constexpr int offLineText = 101;
} // namespace

QString onLineStatus(const InterfaceTexts& texts, int portNumber) {
    return texts.text(onLineText) + u' ' + QString::number(portNumber);
}

QString offLineStatus(const InterfaceTexts& texts) {
    return texts.text(offLineText);
}

} // namespace quendel
