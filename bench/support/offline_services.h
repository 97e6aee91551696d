#pragma once

#include "bus/transport.h"
#include "common/dialog_service.h"
#include "common/navigator.h"

namespace quendel {

// What a benchmark of an editor gives it in place of the program around it: no device, no one to
// answer questions, no other window.

// Off line: nothing is ever written to a device.
class NoDevice final : public Transport {
public:
    bool open(const QString&) override { return false; }
    void close() override {}
    bool isOpen() const override { return false; }
    bool write(QByteArrayView) override { return false; }
    void deliverPending() override {}
};

// Every message is taken as read; a question is answered `answer`.
class FixedAnswerDialogs final : public DialogService {
public:
    explicit FixedAnswerDialogs(Answer answer = Answer::Ok) : answer_(answer) {}
    Answer message(const QString&, const QString&, Buttons buttons, Icon, std::optional<Answer>) override {
        return buttons == Buttons::Ok ? Answer::Ok : answer_;
    }
    QString openFileName(const QString&, const QString&, const QString&, const QStringList&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }

private:
    Answer answer_;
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
