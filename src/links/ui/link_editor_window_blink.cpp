// The link editor window's blink panel: the composite pattern's cells, the simple blink's on and
// off times, the steady light, and each pattern's preview lamp.
#include "links/ui/link_editor_window.h"

#include "common/ui/greyed_control.h"
#include "common/ui/number_box.h"
#include "common/ui/picture_button.h"
#include "common/ui/text_box_guard.h"
#include "common/ui/window_style.h"
#include "links/ui/link_editor_window_kit.h"
#include "texts/interface_texts.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadialGradient>
#include <QRadioButton>
#include <QTimer>

namespace quendel {

using namespace link_window;

namespace {

// LED_ACCESO and LED_SPENTO: the preview lamp, a red light glowing or dark.
QPixmap lampPicture(bool lit) {
    // Draws on a transparent 44-pixel square. A lit lamp first gets a halo over the whole square.
    // Both states then get a 26-pixel lens (44 − 2×9), inset by 9 on each side, with a grey rim.
    constexpr int side = 44;
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (lit) {
        // Centred with radius 22, the halo reaches the square's edges exactly as its alpha falls
        // to 0, so no hard edge shows.
        QRadialGradient glow(side / 2.0, side / 2.0, side / 2.0);
        glow.setColorAt(0.0, QColor(255, 120, 100, 200));
        glow.setColorAt(1.0, QColor(255, 40, 20, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(0, 0, side, side);
    }
    // The gradient centre (18.5, 16.7) sits up and to the left of the lens centre (22, 22). The
    // brightest spot is therefore off-centre, and points past radius 13.2 take the last colour.
    QRadialGradient body(side * 0.42, side * 0.38, side * 0.3);
    body.setColorAt(0.0, lit ? QColor(255, 235, 220) : QColor(120, 40, 40));
    body.setColorAt(0.45, lit ? QColor(255, 50, 30) : QColor(80, 16, 16));
    body.setColorAt(1.0, lit ? QColor(190, 10, 0) : QColor(40, 8, 8));
    painter.setPen(QPen(QColor(150, 150, 150), 1.5));
    painter.setBrush(body);
    painter.drawEllipse(QRectF(9, 9, side - 18, side - 18));
    return picture;
}

// ImageALTO and ImageBASSO: a cell of the composite blink drawn as a step of a signal, high (lit)
// or low (dark).
QPixmap cellPicture(bool high) {
    // Gives a 22×30 tile with a border drawn at width − 1 and height − 1 so it stays inside. A
    // high cell fills a yellow block 21 pixels tall from y = 5, and a low cell a 3-pixel grey bar
    // from y = 23. A row of cells thus reads as a square wave.
    constexpr int width = 22;
    constexpr int height = 30;
    QPixmap picture(width, height);
    picture.fill(QColor(16, 24, 32));
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(80, 90, 100), 1));
    painter.drawRect(0, 0, width - 1, height - 1);
    if (high) {
        painter.fillRect(3, 5, width - 6, height - 9, QColor(255, 216, 79));
    } else {
        painter.fillRect(3, height - 7, width - 6, 3, QColor(110, 120, 130));
    }
    return picture;
}

} // namespace

// Builds the blink panel hidden at panelPlace. It must run after buildModes, because it moves
// label29_[1], which buildModes creates. No preview timer is started here; applyBlinkLook starts
// and stops them.
void Form9::buildBlink() {
    frame12_ = newFrame(this, QStringLiteral("Frame12"), panelPlace);
    frame12_->hide();
    // The three patterns, each in its own frame with its preview lamp at the right.
    const std::array<QRect, 3> shapes{QRect(8, 8, 554, 84), QRect(8, 100, 554, 84), QRect(8, 192, 554, 64)};
    const std::array<const char*, 3> shapeNames{"Shape5", "Shape7", "Shape13"};
    const std::array<const char*, 3> lampNames{"Image8", "Image2", "Image5"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* shape = new QFrame(frame12_);
        shape->setObjectName(QString::fromLatin1(shapeNames[i]));
        shape->setGeometry(shapes[i]);
        blinkShapes_[i] = shape;
        auto* lamp = new QLabel(frame12_);
        lamp->setObjectName(QString::fromLatin1(lampNames[i]));
        // Places the lamp 60 pixels in from the frame's right edge and vertically centred. For the
        // first frame, right() is 561 and center().y() is 49, giving a lamp at (501, 27).
        lamp->setGeometry(shapes[i].right() - 60, shapes[i].center().y() - 22, 44, 44);
        // Only the steady light's lamp is drawn lit once and for all. The other two are redrawn by
        // their previews.
        lamp->setPixmap(lampPicture(i == 2));
        lamp->hide();
        blinkLamps_[i] = lamp;
    }
    // The caption order fixes the index mapping used by renderBlink and blinkEdited: 0 composite,
    // 1 simple, 2 steady.
    const std::array<const char*, 3> captions{"Lampeggio composito", "Lampeggio  semplice", "Luce fissa"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(captions[static_cast<std::size_t>(i)]), frame12_);
        option->setObjectName(controlArrayName("Option2", i));
        option->setGeometry(20, shapes[static_cast<std::size_t>(i)].top() + 6, 200, 24);
        option->setStyleSheet(buttonText);
        // Both the button turning off and the one turning on emit toggled, so only the one turning
        // on reacts. It also does nothing while renderBlink sets the checks, so drawing the view
        // never writes back into the editor.
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !rendering_) {
                blinkEdited();
            }
        });
        option2_[static_cast<std::size_t>(i)] = option;
    }
    // Sixteen cells 26 pixels apart (22 wide plus a 4-pixel gap): cell 15 spans x = 410 to 432.
    for (int c = 0; c < 16; ++c) {
        auto* cell = new PictureButton(frame12_);
        cell->setObjectName(controlArrayName("Image6", c));
        cell->setGeometry(20 + c * 26, 40, 22, 30);
        // Flips the cell in a copy of the stored pattern and stores the copy. renderBlink then
        // redraws every cell from the editor, not from the button's own state.
        connect(cell, &PictureButton::clicked, this, [this, c] {
            BlinkPattern blink = editor_.view().blink;
            blink.cells[static_cast<std::size_t>(c)] = !blink.cells[static_cast<std::size_t>(c)];
            editor_.setBlink(blink);
            renderBlink();
        });
        image6_[static_cast<std::size_t>(c)] = cell;
    }
    QLabel* onCaption = newLabel(frame12_, QStringLiteral("Label_Ton"), QRect(20, 130, 60, 18), 9);
    onCaption->setText(QStringLiteral("T on"));
    QLabel* offCaption = newLabel(frame12_, QStringLiteral("Label_Toff"), QRect(90, 130, 60, 18), 9);
    offCaption->setText(QStringLiteral("T off"));
    // The blink panel's own OPZIONI, beside the steady light's frame.
    label29_[1]->setParent(frame12_);
    label29_[1]->setGeometry(360, shapes[2].top() + 18, 110, 30);
    text22_ = newBox(frame12_, QStringLiteral("Text22"), QRect(20, 150, 56, 22));
    text23_ = newBox(frame12_, QStringLiteral("Text23"), QRect(90, 150, 56, 22));
    for (QLabel* caption : {onCaption, offCaption}) {
        caption->setStyleSheet(
            QStringLiteral("QLabel { %1 } QLabel:disabled { color: #6a7480; }").arg(plainText));
    }
    // Groups the captions and boxes so that applyBlinkLook greys them together.
    blinkTimeControls_ = {onCaption, offCaption, text22_, text23_};
    // A time being typed may be empty or 0 for a while: it is taken as it stands, and settles at 1
    // (shown so) when the box is left or COLLEGA is clicked.
    captionNames(*onCaption, *text22_);
    captionNames(*offCaption, *text23_);
    for (QLineEdit* box : {text22_, text23_}) {
        installNumberBox(*box, blinkTimeField, services_.editor.texts.language());
        // textEdited comes only from typing, not from setText, so a render that rewrites the box
        // does not call blinkEdited again.
        connect(box, &QLineEdit::textEdited, this, [this] { blinkEdited(); });
        connect(box, &QLineEdit::editingFinished, this, [this] {
            editor_.settleBlinkTimes();
            renderBlink();
        });
    }

    // The timers are children of the window and only get their interval here; none runs until
    // applyBlinkLook starts it.
    const auto newTimer = [this](const char* name, int intervalMs) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(name));
        timer->setInterval(intervalMs);
        return timer;
    };
    timer9_ = newTimer("Timer9", BlinkPreview::compositeTickMs);
    timer7_ = newTimer("Timer7", preview_.onPhaseMs);
    timer8_ = newTimer("Timer8", preview_.offPhaseMs);
    // Each tick reads the cells from the editor's current view, so a flipped cell shows in the
    // composite preview at the next tick.
    connect(timer9_, &QTimer::timeout, this, [this] {
        blinkLamps_[0]->setPixmap(lampPicture(preview_.compositeTick(editor_.view().blink.cells)));
    });
    // The simple preview: the end of each phase starts the other one.
    const auto handOver = [this](QTimer* ending, QTimer* next, const BlinkPreview::Phase& phase) {
        // Only one of timer7_ and timer8_ runs at a time: the next phase starts with the length
        // the preview gives, then the ending one stops. The lamp is redrawn only when the phase
        // carries a lamp state.
        next->setInterval(phase.nextMs);
        if (phase.lamp) {
            blinkLamps_[1]->setPixmap(lampPicture(*phase.lamp));
        }
        next->start();
        ending->stop();
    };
    connect(timer7_, &QTimer::timeout, this,
            [this, handOver] { handOver(timer7_, timer8_, preview_.endOnPhase(clampBlinkTime(text23_->text()))); });
    connect(timer8_, &QTimer::timeout, this,
            [this, handOver] { handOver(timer8_, timer7_, preview_.endOffPhase(clampBlinkTime(text22_->text()))); });
}

// When hidden, all three timers stop and blinkLook_ is cleared, so the next showing restarts the
// preview. When shown with the same kind, it returns at once, so a render on every edit does not
// restart a running preview.
void Form9::applyBlinkLook(bool shown, BlinkPattern::Kind kind) {
    if (!shown) {
        timer7_->stop();
        timer8_->stop();
        timer9_->stop();
        blinkLook_.reset();
        return;
    }
    if (blinkLook_ == kind) {
        return; // the chosen pattern's preview is already running
    }
    blinkLook_ = kind;
    const BlinkPanelLook look = blinkPanelLook(kind);
    for (std::size_t i = 0; i < 3; ++i) {
        // The chosen frame gets a 4-pixel yellow border and the others a 1-pixel grey one. Only
        // the chosen frame's lamp is visible.
        const bool chosen = static_cast<int>(i) == look.highlighted;
        blinkShapes_[i]->setStyleSheet(
            QStringLiteral("QFrame#%1 { background: transparent; border: %2; border-radius: 4px; }")
                .arg(blinkShapes_[i]->objectName(),
                     chosen ? QStringLiteral("4px solid #ffff00") : QStringLiteral("1px solid #5a6470")));
        blinkLamps_[i]->setVisible(chosen);
    }
    // What the chosen pattern does not store is greyed: a click there leaves the keyboard where it was.
    for (PictureButton* cell : image6_) {
        setGreyed(*cell, !look.cellsUsed);
    }
    for (QWidget* timeControl : blinkTimeControls_) {
        setGreyed(*timeControl, !look.timesUsed);
    }
    if (look.compositePreview) {
        timer9_->start();
    } else {
        timer9_->stop();
    }
    if (look.simplePreview) {
        // The first phase is an on phase, as long as the last one the preview showed.
        blinkLamps_[1]->setPixmap(lampPicture(true));
        timer7_->setInterval(preview_.onPhaseMs);
        timer7_->start();
    } else {
        timer7_->stop();
        timer8_->stop();
    }
}

// Pushes the editor's view into the controls under rendering_, so the option and box handlers
// ignore the changes. The previous value is restored rather than cleared, which keeps an outer
// render's guard intact.
void Form9::renderBlink() {
    const BlinkPattern& blink = editor_.view().blink;
    const bool wasRendering = rendering_;
    rendering_ = true;
    option2_[0]->setChecked(blink.kind == BlinkPattern::Kind::Composite);
    option2_[1]->setChecked(blink.kind == BlinkPattern::Kind::Simple);
    option2_[2]->setChecked(blink.kind == BlinkPattern::Kind::Steady);
    for (std::size_t c = 0; c < 16; ++c) {
        image6_[c]->setPixmap(cellPicture(blink.cells[c]));
        image6_[c]->setProperty("lit", blink.cells[c]);
    }
    // Only a differing text is set. A box being typed in whose text already matches keeps its
    // cursor.
    setTextQuietly(*text22_, blink.onTime);
    setTextQuietly(*text23_, blink.offTime);
    const LinkEditor::View& v = editor_.view();
    // The preview runs only while the blink panel shows and the management panel does not.
    applyBlinkLook(v.blinkShown && !v.managementShown, blink.kind);
    rendering_ = wasRendering;
}

void Form9::blinkEdited() {
    // Rebuilds the pattern from the controls and keeps the stored cells. Composite is the fallback
    // when neither of the other two options is checked, and the times are taken as raw text.
    BlinkPattern blink = editor_.view().blink;
    blink.kind = option2_[1]->isChecked()   ? BlinkPattern::Kind::Simple
                 : option2_[2]->isChecked() ? BlinkPattern::Kind::Steady
                                            : BlinkPattern::Kind::Composite;
    blink.onTime = text22_->text();
    blink.offTime = text23_->text();
    editor_.setBlink(blink);
    renderBlink();
}

} // namespace quendel
