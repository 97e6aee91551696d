#pragma once

#include <QString>

namespace quendel {

class DialogService;
class InterfaceTexts;
class ProjectDatabase;
struct ProgramState;

// Whether points of a module are still used by stored links, asked by the module editors before a
// name or option that links depend on changes.
class LinkUsage {
public:
    LinkUsage(const ProjectDatabase& database, ProgramState& state, DialogService& dialogs, const InterfaceTexts& texts)
        : database_(database), state_(state), dialogs_(dialogs), texts_(texts) {}

    // USATO_COME_AND "SI" when output POSIZIONE of module CODICE is the AND condition of a link of
    // that module, else "N0"; one warning per such link.
    void CERCA_SE_USATO_COME_AND(const QString& CODICE, int POSIZIONE);

    // LINK_TROVATO "SI" and COLLEGATO_A the user point when a link is commanded by the point NOME.
    void CERCA_IN_SE_COLLEGATO(const QString& NOME);

    // LINK_TROVATO "SI" when a link drives the user point NOME.
    void CERCA_OUT_SE_COLLEGATO(const QString& NOME);

private:
    const ProjectDatabase& database_;
    ProgramState& state_;
    DialogService& dialogs_;
    const InterfaceTexts& texts_;
};

} // namespace quendel
