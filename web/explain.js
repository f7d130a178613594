// SPDX-License-Identifier: MIT
// The page's Explain section: a password taken apart, as the codec gives it (Codec.explain and
// Codec.explainRecord in velmar.js), drawn as a table with a row for each digit: the password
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
const styled = new Promise(resolve => {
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

// A text with its placeholders (%1, %2...) filled, in one pass, as velmar.js fills them.
const format = (text, ...values) => text.replace(/%(\d)/g, (whole, n) => (n >= 1 && n <= values.length ? String(values[n - 1]) : whole));

// The section's words in the page's language, with the page's own (words: velmar.js's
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
function table(explanation, codec, words) {
    const { positions, scheme } = explanation;
    const read = scheme !== null;
    const header = (text, scope) => Object.assign(make('th', '', text), { scope });
    const headings = [words.explainPosition, words.explainPassword];
    if (read)
        headings.push(words.explainKey, words.explainRaw, words.explainBits(codec.bitValues.join(' ')));
    const head = make('thead', '', make('tr', '', ...headings.map(text => header(text, 'col'))));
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
function lines(explanation, codec, words) {
    const { scheme, encoderScheme, positions, fields, record, refusal, typed } = explanation;
    const out = [];
    const line = (text, className = '') => out.push(make('p', className, text));
    if (scheme !== null) {
        const tenth = positions[positions.length - 1];
        line(typed ? words.explainSchemeOfDigit(scheme, positions.length, tenth.password, tenth.key, tenth.raw)
            : words.explainSchemeOfRecord(scheme, record.circuit, record.losses, codec.schemeCount));
        line(words.explainSum);
    }
    if (explanation.fieldsRead) {
        if (typed && encoderScheme !== scheme)
            line(words.explainEncoderScheme(encoderScheme));
        out.push(make('ul', 'fields', ...codec.fieldNames.map((name, f) => make('li', `f${f}`, `${words.codec(name)} ${fields[f]}`))));
        line(words.explainChecksum(codec.checksumBase, explanation.digitSum, explanation.checksumExpected));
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
export async function showExplanation(container, explanation, codec, pageWords) {
    await styled;
    if (explanation === null) {
        container.replaceChildren();
        return;
    }
    const words = sectionWords(pageWords);
    container.replaceChildren(table(explanation, codec, words), ...lines(explanation, codec, words));
}
