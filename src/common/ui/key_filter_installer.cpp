#include "common/ui/key_filter_installer.h"

#include "common/own_texts.h"
#include "common/ui/refusal_tip.h"
#include "common/ui/text_box_guard.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace quendel {
namespace {

// Ctrl and Ctrl+Shift make a key a shortcut: the box acts on it (select all, copy, cut, undo) and never
// inserts its text, whatever character the keyboard reports for it.
bool isShortcut(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
}

// Backspace, Delete, Enter, Tab and Escape report a control character as their text; arrows, Home and
// End report none. They edit or leave the box and are not characters to judge.
bool isEditingKey(const QString& typed) {
    return typed.isEmpty() || std::any_of(typed.begin(), typed.end(), isControlCharacter);
}

// The characters of `text` a person sees: all but the control characters (a line break at the end of
// a copied line, say), which no box takes and none tells.
qsizetype visibleCharacters(const QString& text) {
    return std::count_if(text.begin(), text.end(), [](QChar c) { return !isControlCharacter(c); });
}

// What tells a character the box of `kind` does not take, in `language`: the characters it takes.
std::function<void()> tellTheSet(QLineEdit& box, KeyFilter kind, Language language) {
    OwnText text = OwnText::DigitsOnly;
    switch (kind) {
    case KeyFilter::Digits:
        text = OwnText::DigitsOnly;
        break;
    case KeyFilter::Hexadecimal:
        text = OwnText::HexadecimalDigitsOnly;
        break;
    case KeyFilter::NameCharacters:
        text = OwnText::NameCharactersOnly;
        break;
    case KeyFilter::ModuleName:
        text = OwnText::ModuleNameCharactersOnly;
        break;
    case KeyFilter::Text:
        return {}; // it refuses no character a person sees
    }
    return [&box, refusal = ownText(text, language)] { showRefusalTip(box, refusal); };
}

// Takes every control character out of a box's text before the box shows it or tells anyone of it,
// whichever way the text came in.
class ControlCharacterValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override {
        const QString before = input.left(position);
        input.removeIf(isControlCharacter);
        position -= static_cast<int>(before.size() - QString(before).removeIf(isControlCharacter).size());
        return Acceptable;
    }
};

// Holds a text box to its character set on every way text gets in: typed keys, the paste shortcut, the
// context menu's paste, the selection pasted by the middle button, a drop and an input method. Pasted
// text is filtered before the box's maximum length cuts it, so that what is kept is the start of the
// filtered text. Whatever it drops that a person sees is told; a value box (`whole`) takes such text
// whole or not at all.
class KeystrokeFilter final : public QObject {
public:
    KeystrokeFilter(QLineEdit& box, KeyFilter kind, std::function<void()> refused, bool whole)
        : QObject(&box), box_(box), kind_(kind), refused_(std::move(refused)), whole_(whole) {
        QObject::connect(&box, &QLineEdit::textEdited, this, [this](const QString& text) { cleanUp(text); });
        box.installEventFilter(this);
        // A box with a validator of its own keeps it.
        if (box.validator() == nullptr) {
            box.setValidator(new ControlCharacterValidator(this));
        }
    }

    void setKind(KeyFilter kind, std::function<void()> refused, bool whole) {
        kind_ = kind;
        refused_ = std::move(refused);
        whole_ = whole;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &box_) {
            return QObject::eventFilter(watched, event);
        }
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(*static_cast<QKeyEvent*>(event));
        case QEvent::ContextMenu:
            showContextMenu(*static_cast<QContextMenuEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            return selectionPasted(*static_cast<QMouseEvent*>(event));
        case QEvent::Drop:
            return dropped(*static_cast<QDropEvent*>(event));
        case QEvent::InputMethod:
            return composed(*static_cast<QInputMethodEvent*>(event));
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    // The text of `arriving` the box keeps: the filtered text, the person told of what was dropped;
    // none when a value box had a character of it dropped.
    std::optional<QString> admitted(const QString& arriving) const {
        QString kept = filterInsertedText(kind_, arriving);
        const bool dropped = whole_ ? kept.size() != arriving.size() : kept.size() != visibleCharacters(arriving);
        if (dropped && refused_) {
            refused_();
        }
        if (dropped && whole_) {
            return std::nullopt;
        }
        return kept;
    }

    bool keyPressed(const QKeyEvent& key) {
        if (key.matches(QKeySequence::Paste)) {
            paste(QClipboard::Clipboard);
            return true;
        }
        const QString typed = key.text();
        // A read-only box takes no text, and refuses none either.
        if (box_.isReadOnly() || isShortcut(key) || isEditingKey(typed)) {
            return false;
        }
        const std::optional<QString> admittedText = admitted(typed);
        if (!admittedText || admittedText->isEmpty()) {
            return true;
        }
        const QString& kept = *admittedText;
        if (!box_.hasSelectedText() && box_.inputMask().isEmpty() && box_.text().size() + kept.size() > box_.maxLength()) {
            // The box's maximum length would drop the character without a sign.
            tellBoxFull(box_);
            return true;
        }
        if (kept != typed) {
            // The changed character (a hexadecimal letter made upper case) is typed in place of the key.
            QKeyEvent changed(QEvent::KeyPress, key.key(), key.modifiers(), kept, key.isAutoRepeat());
            QCoreApplication::sendEvent(&box_, &changed);
            return true;
        }
        return false;
    }

    // The box's own menu, with its paste entry taken over. The entry is known by the paste shortcut
    // its text shows; should it ever show none, the last guard below still cleans what is pasted.
    void showContextMenu(const QContextMenuEvent& event) {
        const std::unique_ptr<QMenu> menu(box_.createStandardContextMenu());
        const QString pasteKeys = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* action : menu->actions()) {
            if (action->text().endsWith(pasteKeys)) {
                QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
                QObject::connect(action, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
            }
        }
        menu->exec(event.globalPos());
    }

    bool selectionPasted(const QMouseEvent& click) {
        if (click.button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) {
            return false;
        }
        box_.deselect();
        paste(QClipboard::Selection);
        return true;
    }

    bool dropped(QDropEvent& drop) {
        if (!drop.mimeData()->hasText()) {
            return false;
        }
        const QString text = drop.mimeData()->text();
        const std::optional<QString> admittedText = admitted(text);
        if (!admittedText) {
            drop.setDropAction(Qt::IgnoreAction);
            drop.ignore();
            return true;
        }
        const QString& kept = *admittedText;
        if (kept == text) {
            return false;
        }
        QMimeData filtered;
        filtered.setText(kept);
        QDropEvent changed(drop.position(), drop.possibleActions(), &filtered, drop.buttons(), drop.modifiers());
        QCoreApplication::sendEvent(&box_, &changed);
        drop.setDropAction(changed.dropAction());
        drop.setAccepted(changed.isAccepted());
        return true;
    }

    bool composed(const QInputMethodEvent& input) {
        const std::optional<QString> admittedText = admitted(input.commitString());
        const QString kept = admittedText.value_or(QString());
        if (kept == input.commitString()) {
            return false;
        }
        QInputMethodEvent changed(input.preeditString(), input.attributes());
        changed.setCommitString(kept, input.replacementStart(), input.replacementLength());
        QCoreApplication::sendEvent(&box_, &changed);
        return true;
    }

    // Inserts the filtered clipboard text in place of the selection; the box then cuts it to its
    // maximum length.
    void paste(QClipboard::Mode mode) {
        if (box_.isReadOnly()) {
            return;
        }
        const std::optional<QString> kept = admitted(QGuiApplication::clipboard()->text(mode));
        if (kept && (!kept->isEmpty() || box_.hasSelectedText())) {
            box_.insert(*kept);
        }
    }

    // A last guard for text that got in by a way not watched above.
    void cleanUp(const QString& text) {
        const QString kept = filterInsertedText(kind_, text);
        if (kept.size() != visibleCharacters(text) && refused_) {
            refused_();
        }
        if (kept != text) {
            const int cursor = box_.cursorPosition() - static_cast<int>(text.size() - kept.size());
            box_.setText(kept);
            box_.setCursorPosition(std::max(0, cursor));
        }
    }

    QLineEdit& box_;
    KeyFilter kind_;
    std::function<void()> refused_;
    bool whole_ = false;
};

KeystrokeFilter* filterOf(QLineEdit& box) {
    for (QObject* child : box.children()) {
        if (auto* filter = dynamic_cast<KeystrokeFilter*>(child)) {
            return filter;
        }
    }
    return nullptr;
}

void install(QLineEdit& box, KeyFilter kind, std::function<void()> refused, bool whole) {
    if (KeystrokeFilter* filter = filterOf(box)) {
        filter->setKind(kind, std::move(refused), whole);
    } else {
        new KeystrokeFilter(box, kind, std::move(refused), whole);
    }
    if (kind == KeyFilter::NameCharacters || kind == KeyFilter::ModuleName) {
        limitToTypedName(box);
    }
}

} // namespace

void installKeyFilter(QLineEdit& box, KeyFilter kind, Language language) {
    install(box, kind, tellTheSet(box, kind, language), false);
}

void installValueKeyFilter(QLineEdit& box, KeyFilter kind, std::function<void()> refused) {
    install(box, kind, std::move(refused), true);
}

void installTextFilter(QLineEdit& box) {
    install(box, KeyFilter::Text, {}, false);
}

void limitToTypedName(QLineEdit& box) {
    box.setMaxLength(std::min(box.maxLength(), longestTypedName));
}

bool hasKeyFilter(QLineEdit& box) {
    return filterOf(box) != nullptr;
}

bool typesACharacter(const QKeyEvent& key) {
    const QString typed = key.text();
    return !typed.isEmpty() && std::ranges::none_of(typed, isControlCharacter) &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace quendel
