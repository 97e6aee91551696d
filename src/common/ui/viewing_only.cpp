#include "common/ui/viewing_only.h"

#include "common/ui/greyed_control.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolTip>

#include <algorithm>

namespace quendel {
namespace {

const QString noticeName = QStringLiteral("readOnlyNotice");

void lock(QWidget& control) {
    if (auto* box = qobject_cast<QLineEdit*>(&control)) {
        box->setReadOnly(true);
    } else if (auto* text = qobject_cast<QTextEdit*>(&control)) {
        text->setReadOnly(true);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&control)) {
        plain->setReadOnly(true);
    } else if (qobject_cast<QComboBox*>(&control) || qobject_cast<QCheckBox*>(&control) ||
               qobject_cast<QRadioButton*>(&control) || qobject_cast<QAbstractSpinBox*>(&control) ||
               (qobject_cast<QAbstractSlider*>(&control) && !qobject_cast<QScrollBar*>(&control))) {
        control.setEnabled(false);
    }
}

// Shows the reason a saving entry is off, when the pointer rests on it, as a tooltip of its enabled
// window: the toolkit would draw the tooltip of a disabled control greyed, as a part of it, hard to
// read. The reason is broken into lines of a readable width.
class ReasonTip final : public QObject {
public:
    ReasonTip(const QString& reason, QObject* parent)
        : QObject(parent), text_(QStringLiteral("<p>%1</p>").arg(reason.toHtmlEscaped())) {}

    const QString& text() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return false;
        }
        auto* entry = static_cast<QWidget*>(watched);
        QWidget* window = entry->window();
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), text_, window, QRect(entry->mapTo(window, QPoint()), entry->size()));
        return true;
    }

private:
    QString text_;
};

// Makes `window` taller by `height`, its limits with it: a window kept at a fixed size would otherwise
// stay as it was, with the added strip below its edge.
void growBy(QWidget& window, int height) {
    const int grown = window.height() + height;
    if (window.minimumHeight() == window.maximumHeight()) {
        window.setFixedHeight(grown);
        return;
    }
    window.setMaximumHeight(std::max(window.maximumHeight(), grown));
    window.resize(window.width(), grown);
}

} // namespace

void showForViewingOnly(QWidget& window, const QString& reason, const QList<QWidget*>& savingEntries,
                        const QList<QWidget*>& stillUsable) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!stillUsable.contains(control) && control->window() == &window) {
            lock(*control);
        }
    }
    auto* tip = new ReasonTip(reason, &window);
    for (QWidget* entry : savingEntries) {
        setGreyed(*entry, true);
        entry->setToolTip(tip->text());
        entry->installEventFilter(tip);
    }
    auto* notice = window.findChild<QLabel*>(noticeName, Qt::FindDirectChildrenOnly);
    if (notice == nullptr) {
        notice = new QLabel(&window);
        notice->setObjectName(noticeName);
        notice->setWordWrap(true);
        notice->setAlignment(Qt::AlignCenter);
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->setStyleSheet(QStringLiteral("QLabel#readOnlyNotice { background: #fff3b0; color: #101418;"
                                             " font-weight: bold; padding: 4px 8px; border-top: 2px solid #c08000; }"));
        notice->setText(reason);
        // The window grows by a strip of its own for the notice, below every control, so that none is
        // covered; a window of a fixed size takes the strip into its size. Placed before the window is
        // first shown, the notice is scaled with the controls in full screen.
        const int top = window.height();
        notice->ensurePolished(); // its style's bold font and padding count in its height
        const int height = notice->heightForWidth(window.width());
        growBy(window, height);
        notice->setGeometry(0, top, window.width(), height);
    }
    notice->setText(reason);
    notice->show();
    notice->raise();
}

QRect areaAboveViewingOnlyNotice(const QWidget& window) {
    const auto* notice = window.findChild<QLabel*>(noticeName, Qt::FindDirectChildrenOnly);
    QRect area = window.rect();
    if (notice != nullptr && notice->isVisibleTo(&window)) {
        area.setBottom(std::min(area.bottom(), notice->geometry().top() - 1));
    }
    return area;
}

} // namespace quendel
