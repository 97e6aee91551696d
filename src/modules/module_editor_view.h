#pragma once

#include "modules/editor_layout.h"
#include "modules/input_kinds.h"
#include "modules/output_options.h"
#include "modules/parameter_panel.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace quendel {

// What the catalogue's action words do to the module editor window, seen from the catalogue. The
// window implements it over its controls; tests implement it with a recorder. Indexes are the
// controls' own: inputs, events and outputs 1 to 8, flags 1 to 16.
class ModuleEditorView {
public:
    virtual ~ModuleEditorView() = default;

    // "GRAFICABASE", on an editor whose panels, parameter boxes and buttons 2 to 7 are hidden.
    virtual void showLayout(const EditorLayout& layout) = 0;

    // "OPZIONICOMBO_in": input-kind list `Combo1(input)` is emptied and takes `choices`.
    virtual void setInputKinds(int input, const QList<InputKindChoice>& choices) = 0;
    // "OPZIONICOMBO_in" of the badge reader: `Combo1(event)` is emptied and takes the heading
    // "Elenco card inserite", shown as its text, followed by `cards`.
    virtual void setCardList(int event, const QStringList& cards) = 0;

    // "NOMI_OUT": option list `Combo2(output)` takes the contacts (emptied first).
    virtual void setOutputContacts(int output, const QList<point_mode::Contact>& contacts) = 0;
    // "NOMI_OUT": `Text1(output)` shows `name`; `linked` tags it "COLLEGATO".
    virtual void showOutputName(int output, const QString& name, bool linked) = 0;
    // "NOMI_OUT": `Combo2(output)` selects `shown.selected` (nothing when none) and `Image8(output)`
    // takes the `azzurro` picture when `shown.conditionsMarked`; otherwise the picture is unchanged.
    virtual void showOutputOption(int output, const OutputOptionShown& shown) = 0;
    // "NOMI_OUT" of the relay types with flags: flag box `Text1(flag + 8)` shows `name`.
    virtual void showFlagName(int flag, const QString& name) = 0;

    // "DEFOULT_read": the options panel's boxes, labels and choices.
    virtual void showParameters(const ParameterPanel& panel) = 0;
    // "DEFOULT_write": what the options panel holds now.
    virtual ParameterEntries parameterEntries() const = 0;
    // "DEFOULT_write" of the badge reader: every entry of `Combo1(event)`, the heading included.
    virtual QStringList cardListEntries(int event) const = 0;
    // The kind letter of the entry `Combo1(1)` shows (light sensor); a null character when none.
    virtual QChar shownInputKind(int input) const = 0;
};

} // namespace quendel
