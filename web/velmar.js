// SPDX-License-Identifier: MIT
// Velmar's web page: the codec's WebAssembly module behind the page's controls. The page shows
// the password and verdict of the record chosen, decodes a typed password as the window's
// Decode button does, and lists the valid passwords one change away from a refused one.
//
// Codec wraps the module's C interface (codecapi.h) and is all the page knows of the format;
// Node's tests load it the same way.

const noText = 0;

export const DecodePassword = 0;     // the Decode button's reading
export const DecodePasswordBits = 1; // File > Decode's reading

export class Codec {
    #exports;
    #utf8 = new TextDecoder();
    #bytes = new TextEncoder();

    // source: the module's bytes, or a response (or its promise) from fetching it.
    static async load(source) {
        let instantiated;
        if (source instanceof ArrayBuffer || ArrayBuffer.isView(source)) {
            instantiated = await WebAssembly.instantiate(source, {});
        } else {
            const response = await source;
            if (!response.ok)
                throw new Error(`${response.url}: ${response.status} ${response.statusText}`);
            // Compiling while the module downloads needs the server to say application/wasm,
            // which some static hosts do not.
            instantiated = response.headers.get('Content-Type')?.startsWith('application/wasm')
                ? await WebAssembly.instantiateStreaming(response, {})
                : await WebAssembly.instantiate(await response.arrayBuffer(), {});
        }
        instantiated.instance.exports._initialize();
        return new Codec(instantiated.instance.exports);
    }

    constructor(exports) {
        this.#exports = exports;
        this.title = this.#text(exports.velmar_title());
        this.version = this.#text(exports.velmar_version());
        this.titleWithVersion = this.#text(exports.velmar_title_with_version());
        this.refusalText = this.#text(exports.velmar_refusal_text());
        this.nothingToRepairText = this.#text(exports.velmar_nothing_to_repair_text());
        this.circuitNames = Array.from({ length: exports.velmar_circuit_count() },
            (_, circuit) => this.#text(exports.velmar_circuit_name(circuit)));
        this.maxWins = exports.velmar_max_wins();
        this.maxLosses = exports.velmar_max_losses();
        this.maxKos = exports.velmar_max_kos();
        this.passwordBoxLimit = exports.velmar_password_box_limit();
    }

    // Views of the module's input and output buffers, made anew when its memory has grown,
    // which replaces the memory's buffer.
    #memory = null;
    #inputView;
    #outputView;

    #views() {
        const e = this.#exports;
        if (this.#memory !== e.memory.buffer) {
            this.#memory = e.memory.buffer;
            this.#inputView = new Uint8Array(this.#memory, e.velmar_input(), e.velmar_input_capacity());
            this.#outputView = new Uint8Array(this.#memory, e.velmar_output());
        }
    }

    // The answer the module left in its output buffer.
    #text(length) {
        if (length === noText)
            return '';
        this.#views();
        return this.#utf8.decode(this.#outputView.subarray(0, length));
    }

    // Writes text into the module's input buffer; returns its length in bytes there.
    #input(text) {
        this.#views();
        return this.#bytes.encodeInto(text, this.#inputView).written;
    }

    static #record(packed) {
        if (packed < 0)
            return null;
        return { circuit: packed & 0xff, wins: (packed >> 8) & 0xff, losses: (packed >> 16) & 0xff, kos: packed >>> 24 };
    }

    // "000 000 0000"; '' for a record outside the ranges.
    encode(circuit, wins, losses, kos) {
        return this.#text(this.#exports.velmar_encode(circuit, wins, losses, kos));
    }

    status(wins, kos) {
        return this.#text(this.#exports.velmar_status(wins, kos));
    }

    // The record the password box's text stands for, or null when the decoder refuses it.
    decode(text, decoder = DecodePassword) {
        return Codec.#record(this.#exports.velmar_decode(decoder, this.#input(text)));
    }

    // The valid passwords one change away, each { password, record, change }, in ascending
    // order; null when the text is not 9 to 11 digits (blanks aside).
    repair(text, decoder = DecodePassword) {
        const e = this.#exports;
        const count = e.velmar_repair(decoder, this.#input(text));
        if (count < 0)
            return null;
        return Array.from({ length: count }, (_, i) => ({
            password: this.#text(e.velmar_repair_password(i)),
            record: Codec.#record(e.velmar_repair_record(i)),
            change: this.#text(e.velmar_repair_change(i)),
        }));
    }
}

// The page ------------------------------------------------------------------------------------

const element = id => document.getElementById(id);
const isDigit = c => c >= '0' && c <= '9';
const digitsOf = text => Array.from(text).filter(isDigit).join('');

function fillNumbers(select, max) {
    for (let n = 0; n <= max; ++n)
        select.add(new Option(String(n), String(n)));
}

class Page {
    constructor(codec) {
        this.codec = codec;
        this.status = element('lblStatus');
        this.password = element('txtPW');
        this.wins = element('cboWins');
        this.losses = element('cboLoss');
        this.kos = element('cboKO');
        this.circuits = codec.circuitNames.map((name, circuit) => {
            const option = document.createElement('input');
            Object.assign(option, { type: 'radio', name: 'optTitle', id: `optTitle${circuit}`, value: String(circuit) });
            const label = document.createElement('label');
            label.append(option, ` ${name}`);
            element('optTitles').append(label);
            return option;
        });
        fillNumbers(this.wins, codec.maxWins);
        fillNumbers(this.losses, codec.maxLosses);
        fillNumbers(this.kos, codec.maxKos);
        this.password.maxLength = codec.passwordBoxLimit;

        document.title = codec.titleWithVersion;
        element('lblTitle').textContent = codec.titleWithVersion;
        element('lblAboutTitle').textContent = codec.titleWithVersion;
        const email = element('mnuEmail');
        email.href += `?subject=${encodeURIComponent(`${codec.title} ${codec.version}`)}`;

        element('frmRecord').addEventListener('change', () => this.encode());
        element('frmDecode').addEventListener('submit', event => {
            event.preventDefault();
            this.decode();
        });
        element('mnuReset').addEventListener('click', () => this.reset());
        this.filterTyping();
        this.reset();
    }

    get record() {
        const circuit = this.circuits.findIndex(option => option.checked);
        return { circuit, wins: this.wins.selectedIndex, losses: this.losses.selectedIndex, kos: this.kos.selectedIndex };
    }

    // Only what changes is set: a screen reader presents every change of a list's selection.
    select({ circuit, wins, losses, kos }) {
        this.circuits[circuit].checked = true;
        for (const [list, value] of [[this.wins, wins], [this.losses, losses], [this.kos, kos]]) {
            if (list.selectedIndex !== value)
                list.selectedIndex = value;
        }
        this.encode();
    }

    reset() {
        this.select({ circuit: 0, wins: 0, losses: 0, kos: 0 });
    }

    // The chosen record's password and verdict, as the window shows them after every change.
    encode() {
        const { circuit, wins, losses, kos } = this.record;
        this.password.value = this.codec.encode(circuit, wins, losses, kos);
        this.say(this.codec.status(wins, kos));
        this.showRepairs(null);
    }

    decode() {
        const text = this.password.value;
        const record = this.codec.decode(text);
        if (record) {
            this.select(record);
            return;
        }
        this.say(this.codec.refusalText, true);
        this.showRepairs(this.codec.repair(text) ?? []);
    }

    // The status line; a refusal that repeats the one shown is said again, so that a screen
    // reader announces it once more: the line is emptied first and filled a moment later.
    say(text, refused = false) {
        this.status.classList.toggle('refused', refused);
        clearTimeout(this.sayLater);
        if (!refused || this.status.textContent !== text) {
            this.status.textContent = text;
            return;
        }
        this.status.textContent = '';
        this.sayLater = setTimeout(() => { this.status.textContent = text; }, 100);
    }

    // repairs: null hides the list; an empty array says that nothing is one change away.
    showRepairs(repairs) {
        const group = element('grpRepair');
        const list = element('lstRepair');
        group.hidden = repairs === null;
        list.replaceChildren();
        if (repairs === null)
            return;
        element('lblRepair').textContent = repairs.length === 0 ? this.codec.nothingToRepairText
            : repairs.length === 1 ? 'One valid password is one change away:'
            : `${repairs.length} valid passwords are one change away:`;
        for (const { password, record, change } of repairs) {
            const button = document.createElement('button');
            button.type = 'button';
            const { circuit, wins, losses, kos } = record;
            const recordText = `${this.codec.circuitNames[circuit]}, wins ${wins}, losses ${losses}, KOs ${kos}`;
            const part = (className, textContent) => Object.assign(document.createElement('span'), { className, textContent });
            button.append(part('password', password), ' ', part('record', recordText), part('change', change));
            // Read as one sentence; the layout breaks the line before the change instead.
            button.setAttribute('aria-label', `${password}, ${recordText}, ${change}`);
            // The button goes with the list: the focus moves first to the box that shows the
            // password applied, so that it never falls to the page, from where a screen reader
            // would follow the lists' changing selections instead.
            button.addEventListener('click', () => {
                this.password.focus();
                this.select(record);
            });
            const item = document.createElement('li');
            item.append(button);
            list.append(item);
        }
    }

    // Typed characters reach the box only when they are digits, as in the window; editing
    // keys, pasting and dropping are not filtered.
    filterTyping() {
        const box = this.password;
        box.addEventListener('beforeinput', event => {
            if (event.inputType !== 'insertText' || event.data === null)
                return;
            const kept = digitsOf(event.data);
            if (kept === event.data)
                return;
            event.preventDefault();
            if (kept)
                box.setRangeText(kept, box.selectionStart, box.selectionEnd, 'end');
        });
        // An input method's composition cannot be refused while it runs; what it commits is
        // filtered when it ends.
        let before = null;
        box.addEventListener('compositionstart', () => {
            before = { value: box.value, start: box.selectionStart, end: box.selectionEnd };
        });
        box.addEventListener('compositionend', event => {
            if (before === null || digitsOf(event.data ?? '') === (event.data ?? ''))
                return;
            const kept = digitsOf(event.data);
            box.value = before.value.slice(0, before.start) + kept + before.value.slice(before.end);
            box.setSelectionRange(before.start + kept.length, before.start + kept.length);
            before = null;
        });
    }
}

async function startPage() {
    const status = element('lblStatus');
    try {
        const codec = await Codec.load(fetch(new URL('velmar.wasm', import.meta.url)));
        new Page(codec);
    } catch (error) {
        status.textContent = `The page could not start: ${error.message}`;
        status.classList.add('refused');
        return;
    }
    // The files are kept for use offline once the page has loaded, so that keeping them does
    // not hold up its first view.
    if ('serviceWorker' in navigator) {
        const register = () => navigator.serviceWorker.register(new URL('sw.js', import.meta.url)).catch(() => {});
        if (document.readyState === 'complete')
            register();
        else
            addEventListener('load', register, { once: true });
    }
}

if (typeof document !== 'undefined' && document.getElementById('frmVelmar'))
    startPage();
