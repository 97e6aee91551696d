#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QWidget;

namespace quendel {

// Opens `window` for viewing only, for a project whose changes cannot be saved: nothing typed or
// chosen in it could be kept, so nothing may be typed or chosen. Its text boxes take no typing nor
// pasting, its lists, ticks, option buttons and sliders take no choice, and each of `savingEntries`
// (the controls the pointer meets on them) is greyed (common/ui/greyed_control.h), with `reason` as
// its tooltip; `reason` is shown across the foot of the window, in a strip the window grows by below
// its controls (a fixed size included), for as long as it is open. Called before the window is first
// shown. The controls of `stillUsable` (the lists that choose what is shown, search boxes) keep
// working, and so do the window's scroll bars and buttons that only show or leave.
void showForViewingOnly(QWidget& window, const QString& reason, const QList<QWidget*>& savingEntries,
                        const QList<QWidget*>& stillUsable = {});

// The part of `window` its controls stand in: all of it, less the strip of the viewing-only notice
// while one is shown at its foot.
QRect areaAboveViewingOnlyNotice(const QWidget& window);

} // namespace quendel
