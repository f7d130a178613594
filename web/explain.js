// SPDX-License-Identifier: MIT
// The page's Explain section: a password taken apart, as the codec gives it through the
// section's own module (explain.wasm, Explainer below), drawn as a table with a row for each digit: the password
// digit, the scheme's key digit, the raw digit, and the field bit each of the raw digit's bits
// carries, coloured by its field and with its value written beside its label. Then the scheme
// and why, the fields and the checksum's sum, and for a refused password the check that
// refused it. Loaded only when a reader opens the section, with its stylesheet (explain.css)
// and its words in every language, so that the first view carries none of them.

// The section's words in each language ({ page, codec } by language), which the build puts
// here (site.mjs).
const sectionTexts = {} /* {{sectionTexts}} */;

// The stylesheet, from the address index.html names with its version; the section is drawn
// once it has loaded (or failed to).
const styled = typeof document === 'undefined' ? Promise.resolve() : new Promise(resolve => {
    const address = document.getElementById('grpExplain')?.dataset.style;
    if (!address) {
        resolve();
        return;
    }
    const link = Object.assign(document.createElement('link'), { rel: 'stylesheet', href: new URL(address, document.baseURI).href });
    link.onload = link.onerror = () => resolve();
    document.head.append(link);
});

const make = (tag, className, ...children) => {
    const e = document.createElement(tag);
    if (className)
        e.className = className;
    e.append(...children);
    return e;
};

// A text with its placeholders (%1, %2...) filled, in one pass, as words.js fills them.
const format = (text, ...values) => text.replace(/%(\d)/g, (whole, n) => (n >= 1 && n <= values.length ? String(values[n - 1]) : whole));

// The Explain section's module (explain.wasm, codecapi.h), on the page's Module class
// (codec.js), which the page hands over: what it is read with (the fields by name, the
// password's digits, the value of each of a raw digit's bits, the schemes, what the checksum
// takes the digit sum from, every wording of a refusal), and a password taken apart, the
// password box's text as the Decode button reads it or a record's own password:
// { typed, password (grouped), scheme (null when the tenth digit names none), encoderScheme,
// positions: [{ password, key, raw, bits: [{ value, field, label, set }] }], fieldsRead,
// fields: [values by fieldNames], digitSum, checksumRead, checksumExpected, record (null when
// refused), refusal: null or { check, wording, values } }; key, raw and bits are null without a
// scheme, and a bit that is always 0 has field -1 and label ''. null for a record outside the
// ranges.
export function explainerClass(Module) {
    return class Explainer extends Module {
        constructor(exports) {
            super(exports);
            this.fieldNames = this.texts(field => exports.velmar_field_name(field));
            this.passwordLength = exports.velmar_password_length();
            this.bitValues = [0, 1, 2].map(column => exports.velmar_bit_value(column));
            this.schemeCount = exports.velmar_scheme_count();
            this.checksumBase = exports.velmar_checksum_base();
            this.refusalWordings = this.texts(number => exports.velmar_refusal_wording(number));
        }

        explain(text) {
            return this.#explanation(this.exports.velmar_explain_password(this.input(text)), true);
        }

        explainRecord({ circuit, wins, losses, kos }) {
            return this.#explanation(this.exports.velmar_explain_record(circuit, wins, losses, kos), false);
        }

        #explanation(check, typed) {
            const e = this.exports;
            if (check < 0)
                return null;
            const scheme = e.velmar_explain_scheme();
            const read = scheme >= 0;
            return {
                typed,
                password: this.text(e.velmar_explain_grouped()),
                scheme: read ? scheme : null,
                encoderScheme: e.velmar_explain_encoder_scheme(),
                positions: Array.from({ length: this.passwordLength }, (_, i) => ({
                    password: e.velmar_explain_digit(i, 0),
                    key: read ? e.velmar_explain_digit(i, 1) : null,
                    raw: read ? e.velmar_explain_digit(i, 2) : null,
                    bits: read ? this.bitValues.map((value, column) => ({
                        value,
                        field: e.velmar_explain_bit_field(i, column),
                        label: this.text(e.velmar_explain_bit_label(i, column)),
                        set: e.velmar_explain_bit_set(i, column) !== 0,
                    })) : null,
                })),
                // Whether the Decode button got as far as the fields: past a raw digit above 7
                // it reads no further.
                fieldsRead: e.velmar_explain_fields_read() !== 0,
                fields: this.fieldNames.map((_, field) => e.velmar_explain_field(field)),
                digitSum: e.velmar_explain_digit_sum(),
                checksumRead: e.velmar_explain_checksum_read(),
                checksumExpected: e.velmar_explain_checksum_expected(),
                record: Module.record(e.velmar_explain_result()),
                refusal: check === 0 ? null : {
                    check,
                    wording: this.text(e.velmar_explain_refusal_wording()),
                    values: [0, 1, 2].map(value => e.velmar_explain_refusal_value(value)),
                },
            };
        }
    };
}

// The section's words in the page's language, with the page's own (words: words.js's
// wordsIn) for what the section shares with the rest of the page.
function sectionWords(words) {
    const english = sectionTexts.en ?? { page: {}, codec: {} };
    const { page, codec } = sectionTexts[globalThis.velmarPage?.language] ?? english;
    const text = id => page[id] ?? english.page[id] ?? id;
    const formatted = id => (...values) => format(text(id), ...values);
    return {
        codec: english => codec[english] ?? words.codec(english),
        record: words.record,
        explainCaption: formatted('explainCaption'),
        explainPosition: text('explainPosition'),
        explainPassword: text('explainPassword'),
        explainKey: text('explainKey'),
        explainRaw: text('explainRaw'),
        explainBits: formatted('explainBits'),
        explainAlwaysZero: formatted('explainAlwaysZero'),
        explainSchemeOfRecord: formatted('explainSchemeOfRecord'),
        explainSchemeOfDigit: formatted('explainSchemeOfDigit'),
        explainEncoderScheme: formatted('explainEncoderScheme'),
        explainSum: text('explainSum'),
        explainChecksum: formatted('explainChecksum'),
        explainChecksumRead: formatted('explainChecksumRead'),
    };
}

// A text of the codec's as a sentence of the page's.
const sentence = text => text.charAt(0).toUpperCase() + text.slice(1) + (/[.!?:\u3002\uff01\uff1f]$/.test(text) ? '' : '.');

// "C4=1": a bit's label and value, coloured by its field (f0 to f4, by the codec's number),
// filled when set. A bit that is always 0 shows a dash, a sign to the eye; a screen reader
// hears what it means.
function bitChip({ field, label, set }, words) {
    const value = set ? 1 : 0;
    if (field >= 0)
        return make('span', `bit f${field}${set ? ' set' : ''}`, `${label}=${value}`);
    const sign = make('span', '', `\u2013=${value}`);
    sign.setAttribute('aria-hidden', 'true');
    return make('span', `bit none${set ? ' set' : ''}`, sign, make('span', 'unseen', words.explainAlwaysZero(value)));
}

// The table: one row a digit, its header the digit's place; columns for the password digit,
// the key digit, the raw digit and the bits it carries.
function table(explanation, explainer, words) {
    const { positions, scheme } = explanation;
    const read = scheme !== null;
    const header = (text, scope) => Object.assign(make('th', '', text), { scope });
    const headings = [words.explainPosition, words.explainPassword];
    if (read)
        headings.push(words.explainKey, words.explainRaw, words.explainBits(explainer.bitValues.join(' ')));
    // (Each column's heading in a span of its own, which can stand on end where a cell cannot.)
    const head = make('thead', '', make('tr', '', ...headings.map(text => header(make('span', '', text), 'col'))));
    const body = make('tbody', '', ...positions.map((p, i) => {
        const cells = [header(String(i + 1), 'row'), make('td', 'digit', String(p.password))];
        if (read) {
            cells.push(make('td', 'digit', String(p.key)), make('td', 'digit', String(p.raw)),
                make('td', 'bits', ...p.bits.map(bit => bitChip(bit, words))));
        }
        return make('tr', '', ...cells);
    }));
    return make('table', '', make('caption', '', words.explainCaption(explanation.password)), head, body);
}

// The lines under the table: the scheme and why, the key's sum, the fields, the checksum, and
// the record with its verdict, or the check that refused the password.
function lines(explanation, explainer, codec, words) {
    const { scheme, encoderScheme, positions, fields, record, refusal, typed } = explanation;
    const out = [];
    const line = (text, className = '') => out.push(make('p', className, text));
    if (scheme !== null) {
        const tenth = positions[positions.length - 1];
        line(typed ? words.explainSchemeOfDigit(scheme, positions.length, tenth.password, tenth.key, tenth.raw)
            : words.explainSchemeOfRecord(scheme, record.circuit, record.losses, explainer.schemeCount));
        line(words.explainSum);
    }
    if (explanation.fieldsRead) {
        if (typed && encoderScheme !== scheme)
            line(words.explainEncoderScheme(encoderScheme));
        out.push(make('ul', 'fields', ...explainer.fieldNames.map((name, f) => make('li', `f${f}`, `${words.codec(name)} ${fields[f]}`))));
        line(words.explainChecksum(explainer.checksumBase, explanation.digitSum, explanation.checksumExpected));
        if (typed)
            line(words.explainChecksumRead(explanation.checksumRead));
    }
    if (refusal)
        line(sentence(format(words.codec(refusal.wording), ...refusal.values)), 'refused');
    else
        line(`${words.record(words.codec(codec.circuitNames[record.circuit]), record)}. ${words.codec(codec.status(record.wins, record.kos))}`, 'verdict');
    return out;
}

// Shows the explanation in place of what the section showed before.
export async function showExplanation(container, explanation, explainer, codec, pageWords) {
    await styled;
    if (explanation === null) {
        container.replaceChildren();
        return;
    }
    const words = sectionWords(pageWords);
    container.replaceChildren(table(explanation, explainer, words), ...lines(explanation, explainer, codec, words));
}
