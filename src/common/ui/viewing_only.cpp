#include "common/ui/viewing_only.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>

namespace quendel {
namespace {

const QString noticeName = QStringLiteral("readOnlyNotice");

// Keeps the notice across the foot of its window, whatever size the window takes (full screen).
class NoticePlacer final : public QObject {
public:
    NoticePlacer(QWidget& window, QLabel& notice) : QObject(&notice), window_(window), notice_(notice) {
        window.installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
            place();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void place() {
        const int height = notice_.heightForWidth(window_.width() - 16);
        notice_.setGeometry(0, window_.height() - height - 8, window_.width(), height + 8);
        notice_.raise();
    }

    QWidget& window_;
    QLabel& notice_;
};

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

} // namespace

void showForViewingOnly(QWidget& window, const QString& reason, const QList<QWidget*>& savingEntries,
                        const QList<QWidget*>& stillUsable) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!stillUsable.contains(control) && control->window() == &window) {
            lock(*control);
        }
    }
    for (QWidget* entry : savingEntries) {
        entry->setEnabled(false);
        entry->setToolTip(reason);
        // Picture and text buttons draw no disabled look of their own: the entry is dimmed.
        if (entry->graphicsEffect() == nullptr) {
            auto* dimmed = new QGraphicsOpacityEffect(entry);
            dimmed->setOpacity(0.35);
            entry->setGraphicsEffect(dimmed);
        }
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
        new NoticePlacer(window, *notice);
    }
    notice->setText(reason);
    notice->show();
    notice->raise();
}

} // namespace quendel
