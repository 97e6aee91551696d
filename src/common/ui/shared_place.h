#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace quendel {

// A place of a window that several panels take turns in, one in front at a time. The panel in front
// is the only one left shown there: the others are hidden, never left beneath it, where Tab would
// still reach their controls (the keys would go to a control the person cannot see, under the focus
// frame drawn over the panel in front) and their edges would show beside it. A panel hidden with the
// keyboard in it gives the keyboard back to where it came from (FocusReturn); a window that hands it
// on into the panel coming (showInPlaceOf) does so before it shows the place's panel.
class SharedPlace {
public:
    SharedPlace() = default;
    explicit SharedPlace(const QList<QWidget*>& panels);

    // Shows `panel`, one of the place's or none (nullptr), and hides the others. The panel coming
    // shows before the others go.
    void show(QWidget* panel);

private:
    QList<QPointer<QWidget>> panels_;
};

} // namespace quendel
