#pragma once

#include "bus/frame.h"
#include "bus/line_monitor.h"
#include "bus_fixture.h"
#include "store/project_database.h"
#include "support/fake_speech_voice.h"
#include "support/fixtures.h"

#include <memory>

namespace quendel::test {

// The line monitor on a fake transport and a virtual clock, open on the project of
// fixtures/line_monitor.sql, speaking through a fake voice (or through none).
struct LineMonitorFixture {
    enum class Voice { Present, Missing };

    explicit LineMonitorFixture(Voice voiceKind = Voice::Present) {
        const QString path = bus.folder.filePath(QStringLiteral("Monitor.MRB"));
        buildProjectFromFixture(path, QStringLiteral("line_monitor.sql"));
        database.open(path);
        bus.state.bus.MONITOR_SOSPESO = QStringLiteral("NO");
        bus.transport.open(QStringLiteral("/dev/ttyFAKE1"));
        monitor = std::make_unique<LineMonitor>(
            LineMonitor::Services{bus.state, bus.link, database, bus.texts, bus.clock,
                                  voiceKind == Voice::Present ? &voice : nullptr});
    }

    // A frame given without its checksum arrives from the line.
    void receive(QByteArrayView frameWithoutChecksum) {
        bus.transport.receive(withChecksum(frameWithoutChecksum));
    }

    QString historyLine(int i) const { return monitor->history().line(i); }

    BusFixture bus;
    ProjectDatabase database;
    FakeSpeechVoice voice;
    std::unique_ptr<LineMonitor> monitor;
};

} // namespace quendel::test
