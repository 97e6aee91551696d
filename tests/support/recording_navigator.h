#pragma once

#include "common/navigator.h"

#include <QStringList>

#include <functional>

namespace quendel::test {

// A navigator that opens nothing: it records the name of every window asked for, in order
// ("showProjectWindow", "showReport 3"), and runs the hook of a call when a test has set one (a modal
// dialog that changes the state before it returns, for instance).
class RecordingNavigator final : public Navigator {
public:
    QStringList calls;
    std::function<void()> onConnectionDialog;
    std::function<void()> onModuleEditor;
    std::function<void()> onSerialOutputEditor;
    std::function<void()> onCloneWindow;

    void showStartWindow() override { record(QStringLiteral("showStartWindow")); }
    void showConnectionDialog() override { record(QStringLiteral("showConnectionDialog"), onConnectionDialog); }
    void showNewProjectWindow() override { record(QStringLiteral("showNewProjectWindow")); }
    void showProjectWindow() override { record(QStringLiteral("showProjectWindow")); }
    void endProgram() override { record(QStringLiteral("endProgram")); }
    void showModuleEditor() override { record(QStringLiteral("showModuleEditor"), onModuleEditor); }
    void showSerialOutputEditor() override {
        record(QStringLiteral("showSerialOutputEditor"), onSerialOutputEditor);
    }
    void showLinkEditor() override { record(QStringLiteral("showLinkEditor")); }
    void showProgrammingWindow() override { record(QStringLiteral("showProgrammingWindow")); }
    void showLineMonitor() override { record(QStringLiteral("showLineMonitor")); }
    void showReport(int report) override { record(QStringLiteral("showReport %1").arg(report)); }
    void closeReportWindow() override { record(QStringLiteral("closeReportWindow")); }
    void showExportWindow() override { record(QStringLiteral("showExportWindow")); }
    void showCloneWindow() override { record(QStringLiteral("showCloneWindow"), onCloneWindow); }
    void showByteGraph() override { record(QStringLiteral("showByteGraph")); }

private:
    void record(const QString& call, const std::function<void()>& hook = {}) {
        calls.append(call);
        if (hook) {
            hook();
        }
    }
};

} // namespace quendel::test
