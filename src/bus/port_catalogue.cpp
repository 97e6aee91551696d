/*
 * Builds the numbered list of serial devices from the machine's ports and the user's added paths,
 * which it keeps in a text file of the program folder. refresh rebuilds the list from scratch, and
 * every add or remove that changed the file ends with it, so numbers may shift. The file is read
 * afresh at each use and written whole.
 */
#include "bus/port_catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSerialPortInfo>
#include <QTextStream>

#include <algorithm>

namespace quendel {

namespace {

// Orders device paths as a person reads them: "/dev/ttyS2" before "/dev/ttyS10".
bool naturalLess(const QString& a, const QString& b) {
    // Walks both names together; a run of digits in both is compared by its value, anything else
    // character by character.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype startA = i;
            const qsizetype startB = j;
            while (i < a.size() && a[i].isDigit()) {
                ++i;
            }
            while (j < b.size() && b[j].isDigit()) {
                ++j;
            }
            // Leading zeros do not count: "ttyS02" and "ttyS2" compare equal here and the
            // comparison goes on past the digits.
            const qulonglong numberA = a.mid(startA, i - startA).toULongLong();
            const qulonglong numberB = b.mid(startB, j - startB).toULongLong();
            if (numberA != numberB) {
                return numberA < numberB;
            }
            continue;
        }
        if (a[i] != b[j]) {
            return a[i] < b[j];
        }
        ++i;
        ++j;
    }
    // When one name runs out, the one with less left sorts first; equal names give false, as a
    // strict order needs.
    return a.size() - i < b.size() - j;
}

} // namespace

PortCatalogue::PortCatalogue(ProgramFolder folder, MachinePortSource machinePorts, DeviceCheck deviceExists)
    : folder_(std::move(folder)), machinePorts_(std::move(machinePorts)), deviceExists_(std::move(deviceExists)) {
    refresh();
}

void PortCatalogue::refresh() {
    entries_.clear();
    QStringList listed;
    const QList<MachinePort> machine = machinePorts_ ? machinePorts_() : QList<MachinePort>{};
    for (const MachinePort& port : machine) {
        entries_.append({static_cast<int>(entries_.size()) + 1, port.devicePath, port.description, false});
        listed.append(port.devicePath);
    }
    // An added device that is missing now (an adapter pulled out, a simulator not running) is only
    // left out of the list: its path stays in the file for when the device comes back.
    for (const QString& path : readAddedPaths()) {
        // listed keeps an added path that is also a machine port, or repeated, from showing twice.
        if (deviceExists_(path) && !listed.contains(path)) {
            entries_.append({static_cast<int>(entries_.size()) + 1, path, QString(), true});
            listed.append(path);
        }
    }
}

QString PortCatalogue::devicePath(int number) const {
    if (number < 1 || number > entries_.size()) {
        return {};
    }
    return entries_[number - 1].devicePath;
}

bool PortCatalogue::addDevicePath(const QString& devicePath) {
    const QString path = devicePath.trimmed();
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || !deviceExists_(path)) {
        return false;
    }
    // A path already shown, as a machine port or as an added device, is refused.
    const bool listed = std::any_of(entries_.cbegin(), entries_.cend(),
                                    [&](const SerialPortEntry& entry) { return entry.devicePath == path; });
    if (listed) {
        return false;
    }
    // The file is read again rather than rebuilt from the list, so added paths whose devices are
    // missing now stay in it.
    QStringList added = readAddedPaths();
    if (!added.contains(path)) {
        added.append(path);
    }
    // On a write failure the list is left as it was.
    if (!writeAddedPaths(added)) {
        return false;
    }
    refresh();
    return true;
}

bool PortCatalogue::removeDevicePath(const QString& devicePath) {
    QStringList added = readAddedPaths();
    // removeAll returns how many it removed; none removed (a machine port, an unknown path) gives
    // false without writing.
    if (!added.removeAll(devicePath.trimmed()) || !writeAddedPaths(added)) {
        return false;
    }
    refresh();
    return true;
}

QStringList PortCatalogue::readAddedPaths() const {
    QFile file(folder_.filePath(QString::fromLatin1(addedDevicesFileName)));
    // A missing or unreadable file means no added paths.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QStringList paths;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Blank, relative and repeated lines are skipped, so a hand-edited file cannot list them.
        if (!line.isEmpty() && QDir::isAbsolutePath(line) && !paths.contains(line)) {
            paths.append(line);
        }
    }
    return paths;
}

bool PortCatalogue::writeAddedPaths(const QStringList& paths) const {
    // QSaveFile replaces the old file only on commit, so a failed write leaves the old file whole.
    QSaveFile file(folder_.filePath(QString::fromLatin1(addedDevicesFileName)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return false;
    }
    QTextStream out(&file);
    for (const QString& path : paths) {
        out << path << '\n';
    }
    out.flush();
    return file.commit();
}

bool PortCatalogue::deviceFileExists(const QString& devicePath) {
    return QFileInfo::exists(devicePath);
}

QList<PortCatalogue::MachinePort> PortCatalogue::listMachinePorts() {
    // Stable names: a device plugged in again keeps its name under /dev/serial/by-id.
    QHash<QString, QString> stableNames;
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    for (const QFileInfo& link : byId.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        // Maps each link's resolved device to the link's own path; a port with no link keeps its
        // system location.
        stableNames.insert(link.canonicalFilePath(), link.absoluteFilePath());
    }
    QList<MachinePort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        const QString location = info.systemLocation();
        const QString canonical = QFileInfo(location).canonicalFilePath();
        ports.append({stableNames.value(canonical, location), info.description()});
    }
    std::sort(ports.begin(), ports.end(),
              [](const MachinePort& a, const MachinePort& b) { return naturalLess(a.devicePath, b.devicePath); });
    return ports;
}

} // namespace quendel
