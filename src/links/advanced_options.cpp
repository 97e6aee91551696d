/*
 * Works out the advanced-options page of a pending link: which panels show, what the controls
 * start with and, on OK, what goes back into the link. The page number picks the layout: on/off
 * values, a source, temperature or power thresholds, or a light effect. While a threshold page is
 * open, its thresholds are kept in AdvancedOptionsState as values with a step. They reach the
 * link's LINK_ON and LINK_OFF as raw figures only on a commit, or when the page is left or named
 * from an effect page. PREPARA_SOGLIE and changeVoltage set the step that button presses and a
 * threshold commit read.
 */
#include "links/advanced_options.h"

#include "common/dialog_service.h"
#include "common/own_texts.h"
#include "common/state/program_state.h"
#include "common/state/point_table.h"
#include "common/text_number.h"
#include "links/pending_link.h"
#include "store/module_store.h"
#include "store/web_bridge_channels.h"
#include "texts/interface_texts.h"

namespace quendel {
namespace {

// Only 4 and 8 show threshold controls; 5 and 9 also have a threshold kind in thresholdKindOfPage,
// but they are source pages.
bool isThresholdPage(int page) {
    return page == 4 || page == 8;
}

bool isSourcePage(int page) {
    return page == 3 || page == 5 || page == 9 || page == 21;
}

bool isOnOffPage(int page) {
    return page == 1 || page == 2 || page == 10 || page == 20;
}

bool isEffectPage(int page) {
    return page == 6 || page == 7;
}

// A position past the end gives a null QChar, which never equals '1', so a short or empty mode
// string reads as unset flags.
QChar charAt(const QString& text, int position) {
    return position < text.size() ? text.at(position) : QChar();
}

// The step a threshold page opens with: the probe's degrees, or the watts of 220 V.
double openingStep(ThresholdKind kind, const PendingLinkState& options) {
    // The power step comes from the opening voltage as text, the same path changeVoltage takes
    // with a typed value.
    return kind == ThresholdKind::Temperature ? temperatureStep(options.LETTERA_MODO_COMANDO)
                                              : powerStep(QString::number(openingVoltage));
}

// Whether a threshold page opens on the link's own thresholds: those of a stored link shown in its
// own mode, or those confirmed on the page since the mode was chosen. Otherwise it opens on its
// defaults, 20 degrees or 2000 W each.
bool opensOnOwnThresholds(const PendingLinkState& options) {
    // A stored link counts only when OPZIONE_GIA_SCELTA is exactly "SI"; thresholdsConfirmed is
    // set by a threshold commit.
    return options.OPZIONE_GIA_SCELTA == u"SI" || options.thresholdsConfirmed;
}

// Sets the link's thresholds to those a page of `kind` shows as it opens, as the raw bytes its OK
// stores at the opening voltage: the link's own as they stand, or the page's defaults.
void setOpeningThresholds(ThresholdKind kind, const PendingLinkState& options, LinkCorrente& link) {
    // The link's own raw figures already stand in LINK_ON and LINK_OFF, so they are left
    // untouched.
    if (opensOnOwnThresholds(options)) {
        return;
    }
    const double step = openingStep(kind, options);
    // The defaults go through openThresholds and back through rawThreshold at the opening step, so
    // they come out as the bytes an OK at that step would store, inversion included.
    const Thresholds values = openThresholds(kind, step, false, link.LINK_ON, link.LINK_OFF, options.INVERTITO == u"1");
    link.LINK_ON = rawThreshold(kind, values.on, step);
    link.LINK_OFF = rawThreshold(kind, values.off, step);
}

void keepThresholds(ThresholdKind kind, const Thresholds& values, AdvancedOptionsState& advanced) {
    if (kind == ThresholdKind::Temperature) {
        advanced.SOGLIA_ON_TEMPERATURA = values.on;
        advanced.SOGLIA_OFF_TEMPERATURA = values.off;
    } else {
        advanced.SOGLIA_ON_POTENZA = values.on;
        advanced.SOGLIA_OFF_POTENZA = values.off;
    }
}

} // namespace

// Blink is offered only for module types 15 and 25 with an output below 5, and for 11 and 12 with
// an output below 3. For example, output "3" gives false on type 12 and true on type 25. Any other
// type, or LAMPEGGIO_AMMESSO false, gives false.
bool blinkOffered(bool LAMPEGGIO_AMMESSO, const QString& TIPO_MODULO, const QString& LINK_NUMERO_USCITA) {
    if (!LAMPEGGIO_AMMESSO) {
        return false;
    }
    const double output = numericValue(LINK_NUMERO_USCITA);
    if (TIPO_MODULO == u"15" || TIPO_MODULO == u"25") {
        return output < 5;
    }
    if (TIPO_MODULO == u"11" || TIPO_MODULO == u"12") {
        return output < 3;
    }
    return false;
}

// Starts from the AdvancedPanels defaults, and each later rule overrides the earlier ones. The
// page picks the layout first. Then SPIA and OUT_SERIALE users, special outputs, groups and RGB or
// DIMMER users hide panels, and SPIA and OUT_SERIALE also turn the on/off values on.
AdvancedPanels advancedPanels(const PendingLinkState& options, const LinkCorrente& link,
                              const AdvancedOptionsContext& context) {
    AdvancedPanels panels;
    const int page = options.TIPO_PAGINA_AVANZATE;
    if (page == 1 || page == 2 || page == 20) {
        panels.onOffValues = true;
    } else if (isSourcePage(page)) {
        panels.source = true;
    } else if (page == 4) {
        panels.thresholds = true;
        panels.thresholdKind = ThresholdKind::Temperature;
    } else if (page == 8) {
        panels.thresholds = true;
        panels.voltage = true;
        panels.thresholdKind = ThresholdKind::Power;
    } else if (isEffectPage(page)) {
        // Both effect layouts hide the AND mask; the event frame is hidden on both pages.
        panels.effect = page == 6 ? EffectPage::Rgb : EffectPage::Dimmer;
        panels.event = false;
        panels.andMask = false;
    }
    // For a SPIA or OUT_SERIALE user the on/off values show on any page, alongside what the page
    // chose.
    if (context.TIPO_UTILIZZATORE == u"SPIA" || context.TIPO_UTILIZZATORE == u"OUT_SERIALE") {
        panels.onOffValues = true;
        panels.andMask = false;
        panels.event = false;
    }
    panels.blink = blinkOffered(options.LAMPEGGIO_AMMESSO, context.TIPO_MODULO, link.LINK_NUMERO_USCITA);
    if (context.USCITA_SPECIALE) {
        panels.event = false;
    }
    if (context.gruppo) {
        panels.andMask = false;
        panels.event = false;
    }
    // The loader hides the options panel of RGB and dimmer users: only the effect panel shows.
    if (context.TIPO_UTILIZZATORE == u"RGB" || context.TIPO_UTILIZZATORE == u"DIMMER") {
        panels.options = false;
    }
    return panels;
}

// Fills the controls from the link and the pending options. For a stored link it also writes
// options.LAMPEGGIO from the stored week flag, so the pending blink follows the link.
AdvancedControls CARICA_OPZIONI_AVANZATE(const LinkState& links, PendingLinkState& options,
                                          const AdvancedOptionsContext& context, const PointTable* userModule) {
    const LinkCorrente& link = links.LINK_CORRENTE;
    AdvancedControls controls;
    // text1 holds the off value and text2 the on value, the same order commitAdvancedOptions
    // writes them back in.
    controls.text1 = link.LINK_OFF;
    controls.text2 = link.LINK_ON;
    controls.option1 = options.CONDIZIONE_USCITE_ATTIVE;
    // A stored link shows what it stored; a new one what was confirmed for it so far (its pair
    // started from the defaults), so that opening the dialog again never drops a choice.
    const bool existing = links.ESITO_ASSOCIAZIONE == u"ESISTE_GIA";
    // Each of the first eight characters of LINK_AND is one AND box. For example, "10100000" ticks
    // boxes 0 and 2, and a shorter mask leaves the remaining boxes unticked.
    for (int k = 0; k < 8; ++k) {
        controls.check4[static_cast<std::size_t>(k)] = charAt(link.LINK_AND, k) == u'1';
    }
    // On a light-effect page a stored start from the last switch-on is its tick's (Check3), which alone
    // sets or clears it, and not the AND condition's.
    const bool storedLastSwitchOn = existing && storedUsesLastSwitchOn(link.LINK_MODO, options.TIPO_PAGINA_AVANZATE);
    if (existing) {
        // Mode flag 0 can turn the active-outputs condition on but never off, so a pending choice
        // survives. When the flag stands for the last switch-on, it is left to check3.
        if (charAt(link.LINK_MODO, 0) == u'1' && !storedLastSwitchOn) {
            controls.option1 = true;
        }
        // Event on change is ticked by mode flag 3, by flag 4 or by the pending choice.
        controls.check5 = charAt(link.LINK_MODO, 3) == u'1' || charAt(link.LINK_MODO, 4) == u'1' ||
                          options.EVENTO_A_CAMBIO_STATO;
        // The first character of LINK_SETTIMANA holds the stored blink.
        controls.check2 = charAt(link.LINK_SETTIMANA, 0) == u'1';
        options.LAMPEGGIO = controls.check2 ? 1 : 0;
    } else {
        controls.check5 = options.EVENTO_A_CAMBIO_STATO;
        controls.check2 = options.LAMPEGGIO == 1;
    }

    const QString& kind = context.TIPO_UTILIZZATORE;
    if (kind == u"RELE") {
        // Only a RELE user gets AND boxes, and only when its module table was passed in; otherwise
        // andBoxes keeps its default.
        if (userModule != nullptr) {
            controls.andBoxes = andMaskBoxes(*userModule);
        }
    } else if (kind == u"RGB" || kind == u"DIMMER") {
        const bool dimmer = kind == u"DIMMER";
        const LoadedEffect loaded =
            effectFieldsFromStored(link.PARAMETRI_EFFETTO, dimmer, options.LETTERA_MODO_COMANDO);
        controls.effectFields = loaded.fields;
        controls.converted = loaded.converted;
        // A dimmer has one channel, so its green and blue ticks are always false.
        controls.check1 = {channelEventTicked(links.EVENTI_CANALE_ROSSO),
                           !dimmer && channelEventTicked(links.EVENTI_CANALE_VERDE),
                           !dimmer && channelEventTicked(links.EVENTI_CANALE_BLU)};
        for (int i = 0; i < effect::valueCount; ++i) {
            // Each loaded field is put through the rule for its index before it is shown.
            controls.effectFields[i] = effectFieldRule(i, controls.effectFields.at(i));
        }
        // A stored link takes the last-switch-on tick from its mode; a new link takes it from the
        // pending choice.
        controls.check3 = existing ? storedLastSwitchOn : options.USA_ULTIMA_ACCENSIONE;
    }
    return controls;
}

bool eventOnOwnChangeRefused(const LinkCorrente& link) {
    // A link whose sending and receiving nicks are equal is refused an event on its own change.
    return link.LINK_NICK_TRASMITTENTE == link.LINK_NICK_RICEVENTE;
}

Thresholds currentThresholds(ThresholdKind kind, const AdvancedOptionsState& advanced) {
    const Thresholds kept = kind == ThresholdKind::Temperature
                                ? Thresholds{advanced.SOGLIA_ON_TEMPERATURA, advanced.SOGLIA_OFF_TEMPERATURA}
                                : Thresholds{advanced.SOGLIA_ON_POTENZA, advanced.SOGLIA_OFF_POTENZA};
    // The pair kept for `kind` is passed with the current step through storedThresholds before it
    // is used.
    return storedThresholds(kind, kept, advanced.PASSO_SOGLIA);
}

std::optional<ThresholdKind> thresholdKindOfPage(int page) {
    // Pages 4 and 5 are temperature, 8 and 9 are power; any other page, effect pages included, has
    // no kind.
    if (page == 4 || page == 5) {
        return ThresholdKind::Temperature;
    }
    if (page == 8 || page == 9) {
        return ThresholdKind::Power;
    }
    return std::nullopt;
}

void takeOpeningThresholds(int namedPage, const PendingLinkState& options, LinkCorrente& link) {
    const std::optional<ThresholdKind> kind = thresholdKindOfPage(namedPage);
    // This acts only while an effect page is open and the named page is 4, 5, 8 or 9; the link
    // then carries the thresholds that page would open on.
    if (kind && isEffectPage(options.TIPO_PAGINA_AVANZATE)) {
        setOpeningThresholds(*kind, options, link);
    }
}

void leaveAdvancedOptions(const PendingLinkState& options, LinkCorrente& link) {
    if (isThresholdPage(options.TIPO_PAGINA_AVANZATE)) {
        // On a threshold page the link's thresholds go back to what the page opens on, unless
        // opensOnOwnThresholds holds. Pages 4 and 8 always have a kind, so the dereference holds.
        setOpeningThresholds(*thresholdKindOfPage(options.TIPO_PAGINA_AVANZATE), options, link);
    }
}

void PREPARA_SOGLIE(ThresholdKind kind, PendingLinkState& options, const LinkCorrente& link,
                    AdvancedOptionsState& advanced, const InterfaceTexts& texts) {
    // The step is set before the thresholds are opened, because openThresholds reads it.
    advanced.PASSO_SOGLIA = openingStep(kind, options);
    const Thresholds values = openThresholds(kind, advanced.PASSO_SOGLIA, opensOnOwnThresholds(options),
                                             link.LINK_ON, link.LINK_OFF, options.INVERTITO == u"1");
    keepThresholds(kind, values, advanced);
    advanced.TESTO_ISTRUZIONI = texts.text(211);
    options.PASSO_PASSO.clear();
}

void pressThresholdButton(ThresholdKind kind, int button, const PendingLinkState& options,
                          AdvancedOptionsState& advanced) {
    // Each press reads the kept pair, moves it by the button with the current step and inversion,
    // and keeps the result for the next press.
    const Thresholds values = pressThreshold(kind, currentThresholds(kind, advanced), button,
                                             advanced.PASSO_SOGLIA, options.INVERTITO == u"1");
    keepThresholds(kind, values, advanced);
}

QString changeVoltage(const QString& text, AdvancedOptionsState& advanced) {
    // The typed voltage is clamped first, and the step follows the clamped value, so the box and
    // the step agree.
    const QString clamped = clampVoltage(text);
    advanced.PASSO_SOGLIA = powerStep(clamped);
    return clamped;
}

SourceChoice chooseSource(qint64 key, PendingLinkState& options, bool serviceMode) {
    SourceChoice choice;
    options.PASSO_PASSO.clear();
    // A key of -1 or below keeps the source already chosen and only refreshes the bridge fields.
    if (key > -1) {
        options.SORGENTE_ANALOGICA = static_cast<double>(key);
    }
    // A bridge source shows the channel box only in service mode, prefilled only with a positive
    // free channel, and shows the note only on page 5.
    if (options.SORGENTE_ANALOGICA > chiaveWebBridge) {
        choice.bridge = true;
        choice.showChannelBox = serviceMode;
        choice.channelText = options.CANALE_LIBERO > 0 ? QString::number(options.CANALE_LIBERO) : QString();
        choice.showNote = options.TIPO_PAGINA_AVANZATE == 5;
    }
    return choice;
}

QString bridgeThermostatNote() {
    return QStringLiteral("NOTA  \r\nSino a quando l'utente non imposterà il termostato il sistema manterrà la "
                          "temperatura di 20°");
}

qint16 typedBridgeChannel(const QString& text) {
    const QString channel = text.trimmed();
    // An empty, blank or refused text gives 0, which stands for no channel. For example, " 12 "
    // gives 12 if "12" is accepted.
    return !channel.isEmpty() && serviceChannelField.accepts(channel) ? static_cast<qint16>(channel.toInt()) : 0;
}

// Writes the page's controls into the link, then reads ESITO_AVANZATE. "NO" keeps the dialog open;
// "SI" returns before the common options are saved; empty saves the options, the AND mask and the
// note.
AdvancedCommit commitAdvancedOptions(int index, const AdvancedControls& controls, LinkState& links,
                                     PendingLinkState& options, AdvancedOptionsState& advanced,
                                     DialogService& dialogs, const InterfaceTexts& texts) {
    LinkCorrente& link = links.LINK_CORRENTE;
    AdvancedCommit commit;
    // Cleared first, so the result of an earlier OK never carries into this one.
    advanced.ESITO_AVANZATE.clear();
    const int page = options.TIPO_PAGINA_AVANZATE;
    if (isOnOffPage(page)) {
        link.LINK_OFF = controls.text1;
        link.LINK_ON = controls.text2;
    } else if (isSourcePage(page)) {
        if (options.SORGENTE_ANALOGICA == 0) {
            // Yes gives up the pending link and both points chosen: No is the answer that loses nothing.
            const DialogService::Answer answer = dialogs.message(texts.text(221), texts.text(216),
                                                                 DialogService::Buttons::YesNo,
                                                                 DialogService::Icon::Question,
                                                                 DialogService::Answer::No);
            advanced.ESITO_AVANZATE = answer == DialogService::Answer::Yes ? QStringLiteral("SI")
                                                                            : QStringLiteral("NO");
        } else if (options.SORGENTE_ANALOGICA >= chiaveWebBridge && typedBridgeChannel(controls.text4) == 0) {
            // The bridge without a channel would store no link at all: typed in service mode, none
            // left to offer otherwise.
            dialogs.message(controls.channelBoxShown ? ownText(OwnText::BridgeChannelMissing, texts.language())
                                                     : QStringLiteral("TUTTI I CANALI DISPONIBILI SONO USATI"),
                            texts.text(216));
            advanced.ESITO_AVANZATE = QStringLiteral("NO");
        }
    } else if (isThresholdPage(page)) {
        // Every threshold page has a kind, so the dereference holds.
        const ThresholdKind kind = *thresholdKindOfPage(page);
        const Thresholds values = currentThresholds(kind, advanced);
        link.LINK_ON = rawThreshold(kind, values.on, advanced.PASSO_SOGLIA);
        link.LINK_OFF = rawThreshold(kind, values.off, advanced.PASSO_SOGLIA);
        // From now on the page reopens on these values instead of its defaults (see
        // opensOnOwnThresholds).
        options.thresholdsConfirmed = true;
    } else if (isEffectPage(page)) {
        link.PARAMETRI_EFFETTO = MEMORIZZA_PARAMETRI_EFFETTO(controls.effectFields, link.PARAMETRI_EFFETTO);
        links.EVENTI_CANALE_ROSSO = channelEventWord(controls.check1[0]);
        links.EVENTI_CANALE_VERDE = channelEventWord(controls.check1[1]);
        links.EVENTI_CANALE_BLU = channelEventWord(controls.check1[2]);
    }

    if (advanced.ESITO_AVANZATE == u"NO") {
        commit.closes = false;
        return commit;
    }
    if (advanced.ESITO_AVANZATE == u"SI") {
        return commit;
    }
    options.CONDIZIONE_USCITE_ATTIVE = controls.option1;
    options.EVENTO_A_CAMBIO_STATO = controls.check5;
    // This is 0 when the channel box is empty or refused.
    options.CANALE_LIBERO = typedBridgeChannel(controls.text4);
    // The mask is rebuilt as exactly eight characters, whatever length the stored one had.
    QString mask(8, u'0');
    for (int k = 0; k < 8; ++k) {
        if (controls.check4[static_cast<std::size_t>(k)]) {
            mask[k] = u'1';
        }
    }
    link.LINK_AND = mask;
    // The note shows only when event on change is ticked or any AND box is; with neither it is
    // empty.
    commit.optionsNote = (!controls.check5 && !mask.contains(u'1')) ? QString() : texts.text(217);
    options.USA_ULTIMA_ACCENSIONE = controls.check3;
    commit.hideOptionsButton = index == 1;
    return commit;
}

AdvancedControls loadAdvancedControls(ProjectDatabase& database, ProgramState& state,
                                      const AdvancedOptionsContext& context) {
    const PointTable* userModule = nullptr;
    // Only a RELE user reads its module: the code is stored in state first, then the module is
    // read, and its point table supplies the AND boxes.
    if (context.TIPO_UTILIZZATORE == u"RELE") {
        state.module.CODICE_MODULO = context.CODICE_UTILIZZATORE;
        ModuleStore(database, state).LEGGI_MODULO(context.CODICE_UTILIZZATORE);
        userModule = &state.module.TABELLA_PUNTI_MODULO;
    }
    return CARICA_OPZIONI_AVANZATE(state.link, state.pendingLink, context, userModule);
}

SourceChoice chooseSourceInProject(ProjectDatabase& database, ProgramState& state, qint64 key, bool serviceMode) {
    const SourceChoice choice = chooseSource(key, state.pendingLink, serviceMode);
    if (choice.bridge) {
        // Only a bridge choice runs CONTROLLA_PRESENZA_TWB, with the modules' ULTIMO_PROGRESSIVO.
        CONTROLLA_PRESENZA_TWB(database, state.modules.ULTIMO_PROGRESSIVO);
    }
    return choice;
}

} // namespace quendel
