#pragma once

#include <QString>

#include <functional>

namespace quendel {

class DialogService;
class InterfaceTexts;
class ModuleEditorView;
struct ModuleTypeEntry;
struct ProgramState;

// The six action words the module editor passes to the catalogue.
inline const QString actionPrepare = QStringLiteral("PREPARA");
inline const QString actionLayout = QStringLiteral("GRAFICABASE");
inline const QString actionInputKinds = QStringLiteral("OPZIONICOMBO_in");
inline const QString actionOutputNames = QStringLiteral("NOMI_OUT");
inline const QString actionReadParameters = QStringLiteral("DEFOULT_read");
inline const QString actionWriteParameters = QStringLiteral("DEFOULT_write");

// `SMISTA_AZIONE_GRAFICA`: everything in the module editor that depends on the module type. The
// editor passes an action word; the catalogue picks the entry of TIPO_MODULO and does, for that type,
// what the word asks: on the point table (PREPARA, DEFOULT_write), on PARAMETRI_DEFAULT and on the
// editor through its view.
class ModuleTypeDispatch {
public:
    // Tells whether a link drives the user point of that name (CERCA_OUT_SE_COLLEGATO).
    using OutputLinked = std::function<bool(const QString& name)>;

    ModuleTypeDispatch(ProgramState& state, DialogService& dialogs, const InterfaceTexts& texts,
                       OutputLinked outputLinked)
        : state_(state), dialogs_(dialogs), texts_(texts), outputLinked_(std::move(outputLinked)) {}

    // A type without an entry (compared exactly: "4e" is refused) shows catalogue text 73 at every
    // call and sets TIPO_NON_SUPPORTATO to "SI"; nothing else changes. A word that is none of the six
    // does nothing.
    void SMISTA_AZIONE_GRAFICA(const QString& word, ModuleEditorView& view);

private:
    void prepare(const ModuleTypeEntry& entry);
    void showInputKinds(const ModuleTypeEntry& entry, ModuleEditorView& view);
    void showOutputs(const ModuleTypeEntry& entry, ModuleEditorView& view);
    void writeParameters(const ModuleTypeEntry& entry, ModuleEditorView& view);

    ProgramState& state_;
    DialogService& dialogs_;
    const InterfaceTexts& texts_;
    OutputLinked outputLinked_;
};

// "PREPARA" without an editor: the rows of a new module of type TIPO_MODULO in the point table (see
// PREPARA_INGRESSI_MODULO and PREPARA_USCITE_MODULO). A type that builds no rows ("35") leaves an
// empty table (NUMERO_RIGHE_MODULO 0), never the rows of a module read before.
void prepareNewModule(ProgramState& state, const ModuleTypeEntry& entry);

} // namespace quendel
