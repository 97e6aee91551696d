#include "pdf_text.h"
#include "report_row_samples.h"
#include "reports/report_painter.h"
#include "reports/report_paging.h"
#include "reports/report_printing.h"
#include "store/project_database.h"
#include "support/fixtures.h"
#include "support/test_folder.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>

using namespace quendel;
using Outcome = ReportPrintRun::Outcome;

namespace {

// A paint device that keeps every text drawn on it: where it begins on the device and how wide it
// is there.
class TextRecorder final : public QPaintDevice {
public:
    struct Text {
        QString text;
        qreal left;
        qreal width;
    };

    QPaintEngine* paintEngine() const override { return &engine_; }
    const QList<Text>& texts() const { return engine_.texts; }
    // The first text that begins with `start`, from the `from`-th text drawn on.
    Text find(const QString& start, qsizetype* from = nullptr) const {
        for (qsizetype i = from ? *from : 0; i < engine_.texts.size(); ++i) {
            if (engine_.texts.at(i).text.startsWith(start)) {
                if (from) {
                    *from = i + 1;
                }
                return engine_.texts.at(i);
            }
        }
        return {};
    }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return 2400;
        case PdmHeight:
            return 3400;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyTransform) {
                transform_ = state.transform();
            }
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            const QPointF start = transform_.map(p);
            texts.append({item.text(), start.x(), transform_.map(p + QPointF(item.width(), 0)).x() - start.x()});
        }
        Type type() const override { return User; }

        QList<Text> texts;

    private:
        QTransform transform_;
    };
    mutable Engine engine_;
};

} // namespace

class TestReportPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void onePdfPagePerReportPage();
    void declinedAtTheTenthPage();
    void shortReportAsksNothing();
    void emptyReportPrintsOnePage();
    void deviceThatCannotStart();
    void headingsStandOverTheirColumnsOnThePage();

private:
    QString pdfPath(const QString& name) const { return folder_.filePath(name + QStringLiteral(".pdf")); }

    test::TestFolder folder_;
};

void TestReportPrinting::initTestCase() {
    QVERIFY2(test::havePdfTools(), "pdfinfo and pdftotext (poppler-utils) are needed");
}

void TestReportPrinting::onePdfPagePerReportPage() {
    ReportPaging paging;
    paging.start(Report::ComandiCompatto, test::separateLinks(250)); // 22 links a page: 12 pages
    paging.next();
    int asked = 0;
    {
        QPdfWriter pdf(pdfPath(QStringLiteral("all")));
        const ReportPrintRun run = printReport(paging, pdf, [&] {
            ++asked;
            return true;
        });
        QCOMPARE(run.outcome, Outcome::Finished);
        QCOMPARE(run.pagesPrinted, 12);
    }
    QCOMPARE(asked, 1);
    // Printed from page 1 whatever page was shown, which stays shown.
    QCOMPARE(paging.NUMERO_PAGINA, 2);
    QCOMPARE(paging.page().PRIMA_RIGA_PAGINA, 23);
    QVERIFY(paging.previousEnabled());
    QVERIFY(paging.nextEnabled());

    QCOMPARE(test::pdfPageCount(pdfPath(QStringLiteral("all"))), 12);
    const QString second = test::pdfPageText(pdfPath(QStringLiteral("all")), 2);
    QVERIFY2(second.contains(QStringLiteral("Pagina 2")), qPrintable(second));
    QVERIFY(second.contains(QStringLiteral("ORDINATI PER COMANDO")));
    QVERIFY(second.contains(QStringLiteral("C0023 ID_C0023")));
    QVERIFY(second.contains(QStringLiteral("ID_U0044 U0044")));
    QVERIFY(!second.contains(QStringLiteral("C0045")));
}

void TestReportPrinting::declinedAtTheTenthPage() {
    ReportPaging paging;
    paging.start(Report::ComandiCompatto, test::separateLinks(250));
    {
        QPdfWriter pdf(pdfPath(QStringLiteral("nine")));
        const ReportPrintRun run = printReport(paging, pdf, [] { return false; });
        QCOMPARE(run.outcome, Outcome::Declined);
        QCOMPARE(run.pagesPrinted, 9);
    }
    QCOMPARE(test::pdfPageCount(pdfPath(QStringLiteral("nine"))), 9);
    // The run turned pages of its own: the page shown stays page 1.
    QCOMPARE(paging.NUMERO_PAGINA, 1);
    QVERIFY(!paging.previousEnabled());
    QVERIFY(paging.nextEnabled());
}

void TestReportPrinting::shortReportAsksNothing() {
    const QString project = folder_.filePath(QStringLiteral("Rapporti.MRB"));
    test::buildProjectFromFixture(project, QStringLiteral("reports.sql"));
    ProjectDatabase db;
    db.open(project);
    ReportPaging paging;
    paging.start(Report::ComandiEsteso, reportRows(db, Report::ComandiEsteso));
    {
        QPdfWriter pdf(pdfPath(QStringLiteral("links")));
        const ReportPrintRun run = printReport(paging, pdf, [] {
            qFatal("no question below ten pages");
            return false;
        });
        QCOMPARE(run.pagesPrinted, 1);
    }
    const QString text = test::pdfPageText(pdfPath(QStringLiteral("links")), 1);
    QVERIFY2(text.contains(QStringLiteral("EVENTO ORARIO 0102A1/3 LUCE SALA ORARIO 0102A1/3 -> 0A0B12/10")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral(":P: 00011001 :251/9 : 00h00'45\" 01h02'04\" 01h02'05\" ---------")));
    QVERIFY(text.contains(QStringLiteral("Pagina 1")));
}

void TestReportPrinting::emptyReportPrintsOnePage() {
    ReportPaging paging;
    paging.start(Report::Moduli, {});
    {
        QPdfWriter pdf(pdfPath(QStringLiteral("empty")));
        QCOMPARE(printReport(paging, pdf, [] { return true; }).pagesPrinted, 1);
    }
    QCOMPARE(test::pdfPageCount(pdfPath(QStringLiteral("empty"))), 1);
    QVERIFY(test::pdfPageText(pdfPath(QStringLiteral("empty")), 1).contains(QStringLiteral("NOMI ASSEGNATI")));
}

void TestReportPrinting::deviceThatCannotStart() {
    ReportPaging paging;
    paging.start(Report::ComandiCompatto, test::separateLinks(50));
    paging.next();
    QPdfWriter pdf(folder_.filePath(QStringLiteral("missing/folder/report.pdf")));
    const ReportPrintRun run = printReport(paging, pdf, [] { return true; });
    QCOMPARE(run.outcome, Outcome::NotStarted);
    QCOMPARE(run.pagesPrinted, 0);
    QCOMPARE(paging.NUMERO_PAGINA, 2); // nothing was turned
    QCOMPARE(paging.page().PRIMA_RIGA_PAGINA, 23);
}

void TestReportPrinting::headingsStandOverTheirColumnsOnThePage() {
    // One link of the usual widths in the extended report, and one named point in the modules report.
    RigaStampa link;
    link.LISTA_STAMPA_TX = QStringLiteral("CUCINA P1");
    link.LISTA_STAMPA_RX = QStringLiteral("LUCE CUCINA");
    link.LISTA_STAMPA_ID_TX = QStringLiteral("0102A1/1 ");
    link.LISTA_STAMPA_DATI = QStringLiteral("    0102A1/1 -> 0A0B12/9  :P: 00011001 :251/9  : 00h00'45\" 01h02'04\" "
                                            "01h02'05\" ---------  ");
    RigaStampa point;
    point.LISTA_STAMPA_TX = QStringLiteral("0102A1    CUCINA");
    point.LISTA_STAMPA_DATI = QStringLiteral("      INPUT           P         1         PULSANTE 1");
    point.LISTA_STAMPA_NUMERI = QStringLiteral("3 / 0");

    struct Case {
        DisegnoReport drawer;
        RigaStampa row;
        QString dataStart;
    };
    for (const Case& c : {Case{DisegnoReport::Comandi, link, "    0102A1"}, Case{DisegnoReport::Moduli, point, "      INPUT"}}) {
        const PaginaReport page = drawReportPage({c.row}, c.drawer, true, 1);
        TextRecorder device;
        {
            QPainter painter(&device);
            paintReportPage(painter, page, QStringLiteral("Pagina   1"), QRectF(0, 0, 2400, 3400));
        }
        const TextRecorder::Text data = device.find(c.dataStart);
        QVERIFY(!data.text.isEmpty());
        const qreal advance = data.width / data.text.size();
        qsizetype next = 0; // the headings are drawn in their order
        for (const IntestazioneColonna& heading : page.headings) {
            const TextRecorder::Text drawn = device.find(heading.text, &next);
            QVERIFY2(!drawn.text.isEmpty(), qPrintable(heading.text));
            if (heading.left == report_page::textLeft) {
                // Over the character of the data line where its column begins.
                const qreal expected = data.left + heading.column * advance;
                QVERIFY2(qAbs(drawn.left - expected) < 0.5,
                         qPrintable(QStringLiteral("%1 at %2, column at %3").arg(heading.text).arg(drawn.left).arg(expected)));
            }
        }
        if (c.drawer == DisegnoReport::Moduli) {
            QVERIFY(qAbs(device.find("Codice").left - device.find("3 / 0").left) < 0.5);
            QVERIFY(qAbs(device.find("Modulo").left - device.find("0102A1    CUCINA").left) < 0.5);
        }
    }
}

QTEST_MAIN(TestReportPrinting)
#include "tst_report_printing.moc"
