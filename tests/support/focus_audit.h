#pragma once

#include <QList>
#include <QStringList>

class QWidget;

namespace quendel::test {

// The controls of a shown window that Tab reaches but whose focus a person cannot see: for each
// visible, enabled focus stop, the window's pixels around it are compared with and without the focus
// on it, and the stops that look the same either way are named (by their path of object names).
// The focus ends where it was.
QStringList unseenFocusStops(QWidget& window);

// How a person reads a window whose Tab order follows the job rather than the page: its areas in the
// order they are read, each named by the object names of the panels (or lone controls) that make it,
// panels that take turns in one place making one area. A control of an earlier area reads before a
// control of a later one wherever the two stand; within an area, or outside every area, the page's
// reading order holds.
using ReadingAreas = QList<QStringList>;

// Goes round an active window (an inactive one is a fault in itself) with the keys as a person does, Tab from each control it stops at and
// Shift+Tab back, and describes every fault of that path, one line each, naming the controls by their
// path of object names:
//  - a trap: a control that keeps Tab or Shift+Tab (the focus stays on it), or whose text or value
//    they change (a tab typed into a text box);
//  - Shift+Tab that does not go back to the control Tab came from;
//  - an order that is not reading order: a step of Tab to a control that reads before the one it
//    leaves (higher up in the same column, or further left on the same line or a line above), other
//    than the step from the last control round to the first. Columns are read one after the other,
//    and controls are compared as the panels that hold them: a panel's controls are read together,
//    where the panel stands (or in the place `areas` gives it);
//  - a stop under another control: a visible control, painted after it, stands over part of it
//    (a panel shown in its place that left it shown beneath), so that the keys go where the person
//    sees the focus frame over another control; a control laid wholly on the stop as on its ground
//    (the boxes on a row's band) leaves it in view around it;
//  - a stop that does nothing: a caption that takes the focus, or an enabled control drawn as a
//    greyed one (its caption stands out from its background by less than 3 to 1).
// The focus ends where it was.
QStringList tabFaults(QWidget& window, const ReadingAreas& areas = {});

// Goes over the boxes of a shown, active window that show a value and take no typing (read-only and
// greyed boxes, captions drawn as boxes, the boxes marked so) where a click reaches them, as a person
// who was typing in a box of the window clicks one of them and types on: names each such box after
// which the keyboard was still in the box left, no tip at the box said why, or digits typed changed
// a box (the control the click gave the keyboard to, one that sets the box's value, may take them; no
// digit is typed there). The focus ends where the last click left it.
QStringList shownValueBoxFaults(QWidget& window);

// What keeps a person from seeing that the keyboard is on `control`: the keyboard is elsewhere, the
// control is not shown, the program's focus frame is not drawn around it over its window, or the
// control lies under another, which the frame then seems to mark. Empty when the focus shows on it.
QString focusNotSeenOn(const QWidget& control);

} // namespace quendel::test
