/*
 * Reads and rewrites the fixed-width `riserva3` record and its 18-character working copy by
 * position. Short values are first padded with "0" on the right, so that every field stays at its
 * offset.
 */
#include "store/module_parameters.h"

namespace quendel::module_parameters {

namespace {

constexpr int firstParameter = 8; // index of character 9

// Only pads: with `length` 4, "12" gives "1200", and a text of `length` or more comes back whole.
QString padded(const QString& text, qsizetype length) {
    return text.size() >= length ? text : text + QString(length - text.size(), u'0');
}

} // namespace

QString emptyRecord() {
    return QString(recordLength, u'0');
}

QString workingCopy(const QString& riserva3) {
    return padded(riserva3.mid(firstParameter, parameterLength), parameterLength);
}

QString withWorkingCopy(const QString& riserva3, const QString& parameters) {
    QString record = padded(riserva3, recordLength);
    // `parameters` is cut to 18 characters before padding, so a long value cannot reach character
    // 27 onward.
    record.replace(firstParameter, parameterLength, padded(parameters.left(parameterLength), parameterLength));
    return record;
}

QString field(const QString& parameters, int field) {
    // Field 2 is index 3, that is characters 4 to 6.
    return padded(parameters, parameterLength).mid(3 * (field - 1), 3);
}

QString withField(const QString& parameters, int field, const QString& value) {
    QString copy = padded(parameters, parameterLength);
    // rightJustified with truncation: "5" becomes "005", and "1234" keeps its first three, "123".
    copy.replace(3 * (field - 1), 3, value.rightJustified(3, u'0', true));
    return copy;
}

bool outputTick(const QString& riserva3, int output) {
    // A record shorter than `output` characters gives "" from mid(), so false.
    return riserva3.mid(output - 1, 1) == u"1";
}

QString withOutputTick(const QString& riserva3, int output, bool ticked) {
    QString record = padded(riserva3, recordLength);
    record[output - 1] = ticked ? u'1' : u'0';
    return record;
}

bool usesVariableRadioCode(const QString& parameters) {
    return parameters.mid(9, 1) == u"1";
}

QString withVariableRadioCode(const QString& parameters, bool variable) {
    QString copy = padded(parameters, parameterLength);
    copy[9] = variable ? u'1' : u'0';
    return copy;
}

} // namespace quendel::module_parameters
