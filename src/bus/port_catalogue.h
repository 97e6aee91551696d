#pragma once

#include "common/program_folder.h"

#include <QList>
#include <QString>

#include <functional>

namespace quendel {

// One serial device the program may use. Its number is what PORTA_COM holds while it is in use.
struct SerialPortEntry {
    int number = 0;
    QString devicePath;
    // What the machine says the device is ("" when it says nothing).
    QString description;
    bool addedByUser = false;
};

// The serial devices the program offers: the machine's serial ports, in a stable order, followed by
// the device paths the user has added (a pseudo-terminal of the bus simulator, for instance), kept
// one per line in a file of the program folder until the user removes them. They are numbered from 1;
// 0 means no port.
class PortCatalogue {
public:
    struct MachinePort {
        QString devicePath;
        QString description;
    };
    using MachinePortSource = std::function<QList<MachinePort>()>;
    // Whether the device of a path exists now.
    using DeviceCheck = std::function<bool(const QString& devicePath)>;

    static constexpr char addedDevicesFileName[] = "serial-devices.txt";

    // `machinePorts` lists the machine's own ports and `deviceExists` tells whether an added device is
    // there; tests give their own.
    explicit PortCatalogue(ProgramFolder folder, MachinePortSource machinePorts = listMachinePorts,
                           DeviceCheck deviceExists = deviceFileExists);

    // Reads the machine's ports and the added devices again. An added device that does not exist now
    // (a simulator's pseudo-terminal while the simulator is not running) is left out of the list but
    // kept, and listed again once it exists. The numbers may change.
    void refresh();

    const QList<SerialPortEntry>& entries() const { return entries_; }
    // The device of a port number, or "" for a number with no entry.
    QString devicePath(int number) const;

    // Adds a device path at the end of the list and keeps it in the file. False for an empty path,
    // one that is not absolute, one whose device does not exist, or one already listed.
    bool addDevicePath(const QString& devicePath);
    // Removes a device path the user added, whether its device exists now or not; the machine's own
    // ports cannot be removed.
    bool removeDevicePath(const QString& devicePath);

    // A device path typed into the connection window and not added yet: the window keeps it here as
    // it goes away, however it goes, and the window opened next holds it again in its box.
    void keepUnaddedPath(const QString& typed) { unaddedPath_ = typed; }
    const QString& unaddedPath() const { return unaddedPath_; }

    // The machine's serial ports, sorted by device path; where a stable name under
    // /dev/serial/by-id points to a port, that name stands for it.
    static QList<MachinePort> listMachinePorts();
    // Whether something exists at the path.
    static bool deviceFileExists(const QString& devicePath);

private:
    QStringList readAddedPaths() const;
    bool writeAddedPaths(const QStringList& paths) const;

    ProgramFolder folder_;
    MachinePortSource machinePorts_;
    DeviceCheck deviceExists_;
    QList<SerialPortEntry> entries_;
    QString unaddedPath_;
};

} // namespace quendel
