/*
 * Answers the programming run's reads from the project database. It caches the module tables in
 * moduleCodes and the link rows in loadLinks, so readModule, linkRow and linkTransmitter read only
 * those caches and need those two calls made first.
 */
#include "bus/project_programming_source.h"

#include "common/state/module_lookup_state.h"
#include "store/link_list.h"

namespace quendel {

QStringList ProjectProgrammingSource::moduleCodes() {
    // The tables are read again on every moduleCodes call, so readModule returns the tables of the
    // latest call.
    tables_ = ProjectProgrammingTables::read(database_);
    // Entry 0 of the list is unused; entries 1 to NUMERO_MODULI hold the codes.
    return modules_.CODICI_MODULI.mid(1, modules_.NUMERO_MODULI);
}

ParametriProgrammazioneModulo ProjectProgrammingSource::readModule(const QString& code) {
    return tables_.module(code).tabelle;
}

TabellaTelecomandi ProjectProgrammingSource::remotes() {
    return LISTA_telecomandi(database_);
}

TabellaCard ProjectProgrammingSource::cards(const QString& code) {
    return CERCA_CARD(database_, code).value_or(TabellaCard{});
}

QList<TestoSeriale> ProjectProgrammingSource::displayTexts() {
    return CERCA_TESTI(database_);
}

int ProjectProgrammingSource::loadLinks() {
    linkRows_ = linkRowsWithReceiver(database_);
    return static_cast<int>(linkRows_.size());
}

RecordLinkProgrammazione ProjectProgrammingSource::linkRow(int row, ElencoRegolatori& regulators) {
    // Rows count from 1 as the run numbers them; a row of 0, or one past loadLinks(), is out of
    // range for at().
    return programmingRecord(linkRows_.at(row - 1), regulators);
}

QString ProjectProgrammingSource::linkTransmitter(int row) {
    return linkRows_.at(row - 1).nick_trasmittente;
}

} // namespace quendel
