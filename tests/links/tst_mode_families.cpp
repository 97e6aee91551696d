/*
 * Tests that PREPARA_MODI_OPERATIVI turns a command-to-user pairing into a mode family and a list
 * of visible options, and that option captions follow the chosen language except for some that
 * stay in Italian. Each data row gives a Pair. offer() copies the Pair into a ModePair and runs
 * PREPARA_MODI_OPERATIVI on it. familiesAndOptions then compares the family and the visible option
 * numbers with what the row expects.
 */
#include "common/state/interface_state.h"
#include "links/mode_families.h"
#include "texts/interface_texts.h"

#include <QTest>

using namespace quendel;

namespace {

// Each field has a default, so a row names only what differs from a plain INPUT command driving a
// RELE user in mode I0 with no consent.
struct Pair {
    const char* letter;
    const char* tipologia = "INPUT";
    const char* user = "RELE";
    bool special = false;
    bool messages = false;
    bool group = false;
    const char* userMode = "I0";
    const char* consent = "";
};

// The fields are read as UTF-8, so literals such as "relè" in other tests keep their accent.
ModeOffer offer(const Pair& p) {
    ModePair pair;
    pair.LETTERA_MODO_COMANDO = QString::fromUtf8(p.letter);
    pair.TIPOLOGIA_COMANDO = QString::fromUtf8(p.tipologia);
    pair.TIPO_UTILIZZATORE = QString::fromUtf8(p.user);
    pair.USCITA_SPECIALE = p.special;
    pair.messaggi = p.messages;
    pair.gruppo = p.group;
    pair.MODO_UTILIZZATORE = QString::fromUtf8(p.userMode);
    pair.CONSENSO_UTILIZZATORE = QString::fromUtf8(p.consent);
    return PREPARA_MODI_OPERATIVI(pair);
}

} // namespace

// QTest::addColumn<Pair> and QFETCH(Pair, …) need Pair registered as a metatype, outside the
// anonymous namespace's scope.
Q_DECLARE_METATYPE(Pair)

class TestModeFamilies : public QObject {
    Q_OBJECT
private slots:
    void familiesAndOptions_data();
    void familiesAndOptions();
    void captionsFollowTheLanguageExceptLiterals();
};

void TestModeFamilies::familiesAndOptions_data() {
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QList<int>>("options");
    using L = QList<int>;

    QTest::newRow("push-button to a relay") << Pair{.letter = "P"} << "MONOSTABILE" << L{1, 2, 3, 4, 5, 6};
    // Compared with the row above, a special output loses options 2 and 6, leaving {1, 3, 4, 5}.
    QTest::newRow("push-button to a flag: no toggles") << Pair{.letter = "P", .special = true} << "MONOSTABILE" << L{1, 3, 4, 5};
    QTest::newRow("radio button to messages: no toggles") << Pair{.letter = "R", .messages = true} << "MONOSTABILE" << L{1, 3, 4, 5};
    QTest::newRow("safety push-button") << Pair{.letter = "p"} << "MONOSTABILE" << L{1, 3, 4, 5};
    QTest::newRow("switch to messages") << Pair{.letter = "I", .messages = true} << "BISTABILE" << L{1, 3, 4, 5, 6, 7};
    QTest::newRow("door-phone input to a relay") << Pair{.letter = "z"} << "BISTABILE" << L{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("presence command") << Pair{.letter = "EP", .tipologia = "PRESENZA"} << "EVENTO_PRESENZA" << L{1, 2};
    QTest::newRow("held button, held entry") << Pair{.letter = "T"} << "TENUTO_TANTO" << L{1, 2, 3, 4, 5};
    QTest::newRow("held button, plain entry") << Pair{.letter = "t"} << "TENUTO_POCO" << L{1, 2, 3};
    QTest::newRow("impulses to a flag") << Pair{.letter = "N", .special = true} << "IMPULSI" << L{1, 2};
    QTest::newRow("badge to a flag") << Pair{.letter = "card", .special = true} << "CARD" << L{1, 3, 4, 5, 6, 7};
    // A VCITOF user overrides the push-button's usual family: it becomes BISTABILE with option 1
    // alone.
    QTest::newRow("push-button to a door-phone page") << Pair{.letter = "P", .user = "VCITOF"} << "BISTABILE" << L{1};
    QTest::newRow("push-button to a VARIATORE output") << Pair{.letter = "P", .userMode = "IV"} << "MONOSTABILE" << L{1};
    // Only option 4 stays visible here; captionsFollowTheLanguageExceptLiterals reads this same
    // option by index 4.
    QTest::newRow("held button to a VARIATORE output") << Pair{.letter = "T", .userMode = "IV"} << "TENUTO_TANTO" << L{4};
    QTest::newRow("analog to RGB") << Pair{.letter = "A", .user = "RGB"} << "3B" << L{1, 2};
    QTest::newRow("dimmer button to a dimmer") << Pair{.letter = "V", .user = "DIMMER"} << "3B" << L{1};
    QTest::newRow("analog to a relay") << Pair{.letter = "A"} << "3A" << L{1, 2};
    QTest::newRow("analog to a relay group") << Pair{.letter = "A", .group = true} << "3A" << L{1};
    QTest::newRow("analog to an indicator") << Pair{.letter = "A", .user = "SPIA"} << "3D" << L{1, 2};
    QTest::newRow("analog to a bus light") << Pair{.letter = "A", .user = "B_LUCE"} << "3E" << L{1};
    QTest::newRow("analog to a modulator") << Pair{.letter = "V", .user = "MODULATORE"} << "3C" << L{1};
    QTest::newRow("temperature probe") << Pair{.letter = "X"} << "6" << L{1, 2, 3, 4, 5};
    QTest::newRow("temperature probe to a group") << Pair{.letter = "J", .group = true} << "6" << L{1, 3, 5};
    QTest::newRow("light sensor") << Pair{.letter = "L"} << "7E" << L{1, 2};
    QTest::newRow("light regulator") << Pair{.letter = "K"} << "7G" << L{1};
    // A group target can leave a family with no option shown at all, unlike the single option of
    // the row above.
    QTest::newRow("light regulator to a group") << Pair{.letter = "K", .group = true} << "7G" << L{};
    QTest::newRow("current sensor to a group") << Pair{.letter = "b", .group = true} << "CORRENTE" << L{1, 3};
    QTest::newRow("ON event to a dimmer with emergency")
        << Pair{.letter = "E", .tipologia = "EVENTO", .user = "DIMMER", .consent = "CONSENTE_COMANDI"} << "EVENTO" << L{1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("ON event to a flag") << Pair{.letter = "E", .tipologia = "EVENTO", .special = true} << "EVENTO" << L{1, 2, 3, 4, 6, 7};
    QTest::newRow("group event to a flag") << Pair{.letter = "ES", .tipologia = "EVENTO", .special = true} << "ASSOCIAZIONI" << L{1, 2, 3, 5, 6, 7};
    // No family: FAMIGLIA_MODI keeps the previous pair's value.
    QTest::newRow("limit switch") << Pair{.letter = "F"} << "" << L{};
    QTest::newRow("analog event") << Pair{.letter = "EA", .tipologia = "EVENTO"} << "" << L{};
    QTest::newRow("analog to a regulator") << Pair{.letter = "A", .user = "REGOLATORE"} << "" << L{};
    // Even a pair with no family of its own gets BISTABILE {1} when its user is a door-phone page.
    QTest::newRow("limit switch to a door-phone page") << Pair{.letter = "F", .user = "VCITOF"} << "BISTABILE" << L{1};
}

void TestModeFamilies::familiesAndOptions() {
    QFETCH(Pair, pair);
    QFETCH(QString, family);
    QFETCH(QList<int>, options);
    const ModeOffer o = offer(pair);
    // value_or(QString()) lets a missing family match the "" rows instead of failing on an empty
    // optional.
    QCOMPARE(o.family.value_or(QString()), family);
    QCOMPARE(o.visibleOptions(), options);
}

// INDICE_TESTI must be set before InterfaceTexts is built from the state. The expected strings
// include trailing spaces, because QCOMPARE checks the text exactly.
void TestModeFamilies::captionsFollowTheLanguageExceptLiterals() {
    InterfaceState state;
    state.INDICE_TESTI = QStringLiteral("1");
    InterfaceTexts texts(state);
    texts.setLanguage(Language::Spanish);

    const ModeOffer button = offer({.letter = "P"});
    QCOMPARE(button.options[1].caption.text(texts), QString("Pulsador tipo timbre"));
    const ModeOffer event = offer({.letter = "E", .tipologia = "EVENTO"});
    // Under Spanish, these event captions are still expected in Italian, while the button caption
    // above is translated.
    QCOMPARE(event.options[1].caption.text(texts), QString("Segue lo stato del relè"));
    QCOMPARE(event.options[2].caption.text(texts), QString("Solo accende "));
    texts.setLanguage(Language::Italian);
    QCOMPARE(offer({.letter = "T", .userMode = "IV"}).options[4].caption.text(texts), QString("Tenuto tipo campanello "));
    // Index 1 of a safety push-button driving a door-phone page takes a caption of its own instead
    // of the usual push-button one.
    QCOMPARE(offer({.letter = "p", .user = "VCITOF"}).options[1].caption.text(texts), QString("Visualizza messaggio a schermo"));
}

QTEST_GUILESS_MAIN(TestModeFamilies)
#include "tst_mode_families.moc"
