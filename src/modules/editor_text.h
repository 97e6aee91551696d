#pragma once

#include <QString>

namespace quendel {

class InterfaceTexts;

// A text the module editor shows: either an entry of the interface text catalogue, taken in the
// language in use when it is shown, or a fixed text that is the same in every language.
class EditorText {
public:
    EditorText() = default;
    static EditorText entry(int number) { return EditorText(number, {}); }
    static EditorText fixed(const QString& text) { return EditorText(0, text); }

    // The catalogue entry, or 0 for a fixed text.
    int catalogueEntry() const { return entry_; }
    bool isEmpty() const { return entry_ == 0 && fixed_.isEmpty(); }

    // The text in the language in use.
    QString resolve(const InterfaceTexts& texts) const;

    bool operator==(const EditorText&) const = default;

private:
    EditorText(int entry, const QString& fixed) : entry_(entry), fixed_(fixed) {}

    int entry_ = 0;
    QString fixed_;
};

} // namespace quendel
