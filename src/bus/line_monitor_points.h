#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace quendel {

class DatabaseError;
class ProjectDatabase;
struct LineMonitorState;

// What the line monitor needs of one row of table `nick`.
struct MonitorPoint {
    QString campo;
    QString nick;
    QString note;
    QString modo;
};

// The rows of the open project that the line monitor describes a module with. Only rows that are not
// deleted count, in ID order, so that a module added again at the address of a deleted one is the
// one described. An address is looked up only when it is four upper-case hexadecimal digits.
class LineMonitorPoints {
public:
    explicit LineMonitorPoints(const ProjectDatabase& database) : database_(database) {}

    // The live rows of the module at bus address `address`; none when the address is not four
    // upper-case hexadecimal digits, when no project is open or when the project cannot be read.
    QList<MonitorPoint> pointsAt(const QString& address) const;

    // Whether a text is a bus address the monitor may look up.
    static bool isBusAddress(const QString& address);

    // Told why the project could not be read: once, and again only after a lookup has succeeded.
    void setFailureListener(std::function<void(const DatabaseError&)> listener) { failureListener_ = std::move(listener); }

private:
    const ProjectDatabase& database_;
    std::function<void(const DatabaseError&)> failureListener_;
    // Set once a failure was told, so that a project that stays unreadable is not reported at every frame.
    mutable bool failureReported_ = false;
};

// Loads NOMI_PUNTI_MONITOR for the module at MODULO_IN_ANALISI: entry k is the name of its k-th live
// row in ID order (up to the last entry); entries beyond keep what they held.
void CERCA_NOMI(LineMonitorState& monitor, const LineMonitorPoints& points);

} // namespace quendel
