// The reports through the real application: the project window's menu shows the report window in
// the main frame, its EXIT hides the frame, and leaving the project screen closes the report.
#include "app/application.h"
#include "reports/ui/report_window.h"
#include "store/project_template.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/visible_window.h"

#include <QLineEdit>
#include <QTest>

using namespace quendel;

namespace {

void click(QWidget* window, const char* control) {
    QVERIFY(window);
    auto* target = window->findChild<QWidget*>(QString::fromLatin1(control));
    QVERIFY2(target, control);
    QTRY_VERIFY(target->isVisible() && target->isEnabled());
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

} // namespace

class TestReportFromMenu : public QObject {
    Q_OBJECT
private slots:
    void reportsFromTheProjectWindow();
};

void TestReportFromMenu::reportsFromTheProjectWindow() {
    test::TestFolder folder;
    createEmptyProject(folder.filePath(templateFileName));
    createEmptyProject(folder.filePath(pristineTemplateFileName));
    test::ScriptedDialogService dialogs;
    Application application(folder.folder(), dialogs, [] { return std::unique_ptr<SpeechVoice>(); });
    QVERIFY(application.start());

    QTRY_VERIFY(test::visibleWindow("Form1"));
    click(test::visibleWindow("Form1"), "Image4_1");
    QTRY_VERIFY(test::visibleWindow("Form2"));
    QTest::keyClicks(test::visibleWindow("Form2")->findChild<QLineEdit*>("Text1"), QStringLiteral("Casa"));
    click(test::visibleWindow("Form2"), "Image4_0");
    QTRY_VERIFY(test::visibleWindow("Form3"));
    QWidget* project = test::visibleWindow("Form3");

    // The utility panel holds the five reports; the modules report of a new project is empty.
    click(project, "Image1_3");
    click(project, "Image1_10");
    QTRY_VERIFY(test::visibleWindow("MDIForm1"));
    auto* report = test::visibleWindow("MDIForm1")->findChild<Form18*>("Form18");
    QVERIFY(report);
    QVERIFY(report->isVisible());
    QCOMPARE(report->paging().report(), Report::Moduli);
    QCOMPARE(report->paging().pageLabel(), QStringLiteral("Pagina   1"));

    click(report, "Command4");
    QTRY_VERIFY(!test::visibleWindow("MDIForm1"));

    // Another report brings the frame back; going back to the start window closes it first.
    click(project, "Image1_3");
    click(project, "Image1_6");
    QTRY_VERIFY(test::visibleWindow("MDIForm1"));
    report = test::visibleWindow("MDIForm1")->findChild<Form18*>("Form18");
    QVERIFY(report);
    QCOMPARE(report->paging().report(), Report::ComandiCompatto);
    click(project, "Image1_5");
    QTRY_VERIFY(test::visibleWindow("Form1"));
    QVERIFY(!test::visibleWindow("MDIForm1"));
}

QTEST_MAIN(TestReportFromMenu)
#include "tst_report_from_menu.moc"
