#pragma once

#include "bench_run.h"

#include "bus/transport.h"
#include "common/dialog_service.h"
#include "common/navigator.h"

#include <QStringList>

#include <utility>

namespace quendel {

// What a benchmark of an editor gives it in place of the program around it: no device, no one to
// answer questions (but a record of what it was told), no other window.

// Off line: nothing is ever written to a device.
class NoDevice final : public Transport {
public:
    bool open(const QString&) override { return false; }
    void close() override {}
    bool isOpen() const override { return false; }
    bool write(QByteArrayView) override { return false; }
    void deliverPending() override {}
};

// A question is answered `answer`. A message is taken as read and kept: an editor tells a refused
// or failed change that way, and the benchmark must not time that as work done.
class FixedAnswerDialogs final : public DialogService {
public:
    explicit FixedAnswerDialogs(Answer answer = Answer::Ok) : answer_(answer) {}
    Answer message(const QString& text, const QString&, Buttons buttons, Icon,
                   std::optional<Answer>) override {
        if (buttons != Buttons::Ok) {
            return answer_;
        }
        told_.append(text);
        return Answer::Ok;
    }
    QString openFileName(const QString&, const QString&, const QString&, const QStringList&) override {
        return {};
    }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }

    // Throws BenchFailure with `refused` and the messages told when `done` is false or any message
    // was told since the last call; forgets them.
    void requireNothingTold(bool done, const QString& refused) {
        const QStringList told = std::exchange(told_, {});
        if (!done || !told.isEmpty()) {
            throw BenchFailure(told.isEmpty() ? refused : refused + QStringLiteral(": ") + told.join(u" / "));
        }
    }

private:
    Answer answer_;
    QStringList told_;
};

// No other window opens.
class NoWindows final : public Navigator {
public:
    void showStartWindow() override {}
    void showConnectionDialog() override {}
    void showNewProjectWindow() override {}
    void showProjectWindow() override {}
    void endProgram() override {}
    void showModuleEditor() override {}
    void showSerialOutputEditor() override {}
    void showLinkEditor() override {}
    void showProgrammingWindow() override {}
    void showLineMonitor() override {}
    void showReport(int) override {}
    void closeReportWindow() override {}
    void showExportWindow() override {}
    void showCloneWindow() override {}
    void showByteGraph() override {}
};

} // namespace quendel
