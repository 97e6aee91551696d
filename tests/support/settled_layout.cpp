#include "support/settled_layout.h"

#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace quendel::test {

namespace {

// Rounds of events in a row that must leave the window as it stood. A change can take a step that
// moves nothing (a layout redone to the same places, whose size hint has changed, asks its parent's
// layout again), so one quiet round is not enough.
constexpr int quietRounds = 3;

struct Place {
    const QWidget* control;
    QRect geometry;
    bool shown;
    friend bool operator==(const Place&, const Place&) = default;
};

struct Look {
    QRect windowSystemGeometry;
    Qt::WindowStates states;
    QList<Place> places;
    friend bool operator==(const Look&, const Look&) = default;
};

Look lookOf(const QWidget& window) {
    Look look;
    look.windowSystemGeometry =
        window.windowHandle() != nullptr ? window.windowHandle()->geometry() : QRect();
    look.states = window.windowState();
    look.places.append({&window, window.geometry(), window.isVisible()});
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        look.places.append({control, control->geometry(), control->isVisible()});
    }
    return look;
}

} // namespace

bool waitForSettledLayout(QWidget& window, int timeoutMs) {
    const QPointer<QWidget> watched(&window);
    std::optional<Look> last;
    int quiet = 0;
    return QTest::qWaitFor(
        [&] {
            if (watched.isNull()) {
                return true;
            }
            const Look now = lookOf(*watched);
            quiet = last == now ? quiet + 1 : 0;
            last = now;
            return quiet >= quietRounds;
        },
        timeoutMs);
}

} // namespace quendel::test
