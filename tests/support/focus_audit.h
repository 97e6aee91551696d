#pragma once

#include <QStringList>

class QWidget;

namespace quendel::test {

// The controls of a shown window that Tab reaches but whose focus a person cannot see: for each
// visible, enabled focus stop, the window's pixels around it are compared with and without the focus
// on it, and the stops that look the same either way are named (by their path of object names).
// The focus ends where it was.
QStringList unseenFocusStops(QWidget& window);

} // namespace quendel::test
