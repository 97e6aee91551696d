/*
 * Two in-memory fakes for programming tests. FakeInterface stands in for the programming line: it
 * logs each write with its virtual-clock moment and, through a replaceable policy, schedules an
 * acknowledged signal for that write. FakeSource serves a project from public containers that a
 * test fills before the code under test reads them. A test sets policy, open or the source's lists
 * first, runs the code, then checks writes, frames() or modulesRead. After pullOut closes the line
 * and emits lost, every write returns false and is not recorded.
 */
#pragma once

#include "bus/programming_line.h"
#include "bus/programming_source.h"
#include "common/clock.h"
#include "store/database_error.h"

#include <QByteArray>
#include <QHash>
#include <QList>

#include <functional>
#include <optional>

namespace quendel::test {

// The programming interface in virtual time: records every write with its moment and answers "OK"
// after the delay the test's policy gives for that write (none: no answer).
class FakeInterface final : public ProgrammingLine {
public:
    struct Write {
        qint64 atMs;
        QByteArray bytes;
    };
    using Policy = std::function<std::optional<qint64>(const QByteArray& wire, int writeIndex)>;

    explicit FakeInterface(Clock& clock) : clock_(clock) {
        // Default policy: every write is acknowledged 5 ms of virtual time after it.
        policy = [](const QByteArray&, int) { return std::optional<qint64>(5); };
    }

    bool isOpen() const override { return open; }
    bool write(const QByteArray& bytes) override {
        if (!open) {
            return false;
        }
        writes.append({clock_.nowMs(), bytes});
        // The index is taken after appending, so the first write gets 0. A policy returning
        // nullopt leaves that write without an answer.
        if (const auto delay = policy(bytes, static_cast<int>(writes.size()) - 1)) {
            // The acknowledgement is handed to the clock with the policy's delay rather than
            // emitted inside write.
            clock_.callAfter(*delay, this, [this] { emit acknowledged(); });
        }
        return true;
    }
    void pullOut() {
        open = false;
        emit lost();
    }

    // The frames written, without their wire wrapping.
    QList<QByteArray> frames() const {
        QList<QByteArray> result;
        for (const Write& w : writes) {
            QByteArray bytes = w.bytes;
            // Only the "00" is removed and the "(" is kept, so "00(1E600000055]\0_" becomes
            // "(1E600000055]" once the trailing bytes are chopped.
            if (bytes.startsWith("00(")) {
                bytes.remove(0, 2);
            }
            // The wrapping may end in '_' and NUL in either order, so the loop chops until neither
            // ends the bytes.
            while (bytes.endsWith('_') || bytes.endsWith('\0')) {
                bytes.chop(1);
            }
            result.append(bytes);
        }
        return result;
    }

    bool open = true;
    Policy policy;
    QList<Write> writes;

private:
    Clock& clock_;
};

// A project held in memory.
class FakeSource final : public ProgrammingSource {
public:
    struct Link {
        QString record;
        QString inputHex;
        QString transmitter;
        std::optional<RegolatoreLuce> regulator;
        QString receiver; // the receiving module's code
    };

    QStringList moduleCodes() override { return modules; }
    ParametriProgrammazioneModulo readModule(const QString& code) override {
        // Every call is counted, including codes missing from tables, which yield a
        // default-constructed value.
        ++modulesRead;
        return tables.value(code);
    }
    TabellaTelecomandi remotes() override { return remoteTable; }
    TabellaCard cards(const QString& code) override { return cardLists.value(code); }
    QList<TestoSeriale> displayTexts() override { return texts; }
    int loadLinks() override {
        // The failure is thrown before any row is counted, so no linkRow call should follow.
        if (!linkFailure.isEmpty()) {
            throw DatabaseError(linkFailure);
        }
        return static_cast<int>(links.size());
    }
    RecordLinkProgrammazione linkRow(int row, ElencoRegolatori& regulators) override {
        // Rows are one-based: row 1 is links[0], and a row outside 1..size makes at() fail.
        const Link& link = links.at(row - 1);
        RecordLinkProgrammazione result;
        result.trovato = true;
        result.RECORD_PROGRAMMAZIONE = link.record;
        result.NUMERO_INGRESSO_HEX = link.inputHex;
        result.CODICE_MODULO = link.receiver;
        // A regulator is reported as new only when regulators.add returns true for it.
        if (link.regulator && regulators.add(*link.regulator)) {
            result.nuovoRegolatore = link.regulator;
        }
        return result;
    }
    QString linkTransmitter(int row) override { return links.at(row - 1).transmitter; }

    QStringList modules;
    QHash<QString, ParametriProgrammazioneModulo> tables;
    TabellaTelecomandi remoteTable;
    QHash<QString, TabellaCard> cardLists;
    QList<TestoSeriale> texts;
    QList<Link> links;
    // Lets a test check how many module tables were read, repeats included.
    int modulesRead = 0;
    // When not empty, reading the links fails with this reason.
    QString linkFailure;
};

} // namespace quendel::test
